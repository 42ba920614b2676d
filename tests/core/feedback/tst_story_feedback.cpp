#include "core/feedback/story_feedback.h"
#include "core/rewrite/rewrite_run.h"
#include "core/rewrite/rewrite_state.h"

#include <QTest>

Q_DECLARE_METATYPE(MistakeKind)

namespace {

enum Story
{
    ThirdPerson,
    FirstPerson
};

// A run of the story in the variant, at the sentence.
struct StoryAt
{
    RewriteState state;
    RewriteRun run{state};

    StoryAt(Story story, int sentence)
    {
        run.fillStory();
        if (story == FirstPerson)
            run.extend();
        run.start();
        state.idx = sentence;
    }
};

// The answer with the letters of a mistake in brackets, or a bar where the
// caret stands: "korán [akarok] felkelni", "korán |felkelni".
QString marked(const QString& answer, const Mistake& mistake)
{
    if (mistake.length == 0)
        return answer.left(mistake.start) + u'|' + answer.mid(mistake.start);
    return answer.left(mistake.start) + u'[' + answer.mid(mistake.start, mistake.length) + u']' +
           answer.mid(mistake.start + mistake.length);
}

QList<MistakeKind> kindsOf(const Mistakes& mistakes)
{
    QList<MistakeKind> kinds;
    for (const Mistake& m : mistakes)
        kinds.append(m.kind);
    return kinds;
}

// Every answer either story accepts.
QStringList acceptedAnswers()
{
    StoryAt first(FirstPerson, 0);
    QStringList answers;
    for (int i = 0; i < RewriteState::SentenceCount; ++i) {
        answers.append(first.state.answers[std::size_t(i)]);
        answers.append(first.state.answers2[std::size_t(i)]);
    }
    return answers;
}

} // namespace

class TstStoryFeedback : public QObject
{
    Q_OBJECT

private slots:
    void storyAnswers_data();
    void storyAnswers();
    void acceptedAnswersAreNoMistake_data();
    void acceptedAnswersAreNoMistake();
};

void TstStoryFeedback::storyAnswers_data()
{
    QTest::addColumn<int>("story");
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<MistakeKind>>("kinds");
    // The tidied answer, one code per accented letter, with the first
    // mistake's letters marked.
    QTest::addColumn<QString>("where");
    // A piece of the first mistake's text.
    QTest::addColumn<QString>("says");
    using K = MistakeKind;
    const QList<K> none;

    // akar missing, or in another person than the story's.
    QTest::addRow("akar missing") << int(ThirdPerson) << 0 << "korán felkelni"
                                  << QList<K>{K::AkarMissing} << "korán |felkelni"
                                  << "akar";
    QTest::addRow("the phrase as shown")
        << int(ThirdPerson) << 0 << "korán kel fel" << QList<K>{K::AkarMissing, K::NotInfinitive}
        << "korán| kel fel"
        << "akar";
    QTest::addRow("the first-person phrase as shown")
        << int(FirstPerson) << 8 << "hazamegyek" << QList<K>{K::AkarMissing, K::NotInfinitive}
        << "hazamegyek|"
        << "akar";
    QTest::addRow("akarok in the third-person story")
        << int(ThirdPerson) << 2 << "három levelet akarok írni" << QList<K>{K::AkarPerson}
        << "három levelet [akarok] írni"
        << "for I (1st person), but this sentence of the "
           "story needs the form for he or she (3rd person)";
    QTest::addRow("akar in the first-person story")
        << int(FirstPerson) << 0 << "korán akar felkelni" << QList<K>{K::AkarPerson}
        << "korán [akar] felkelni"
        << "the form for I (1st person)";
    QTest::addRow("akar for the two of them")
        << int(ThirdPerson) << 11 << "együtt akar moziba menni" << QList<K>{K::AkarPerson}
        << "Együtt [akar] moziba menni"
        << "the form for they (3rd person plural)";
    QTest::addRow("akarnak in the first-person story")
        << int(FirstPerson) << 11 << "Együtt akarnak moziba menni" << QList<K>{K::AkarPerson}
        << "Együtt [akarnak] moziba menni"
        << "we (1st person plural)";

    // The verb after akar not in the infinitive.
    QTest::addRow("akar felkel") << int(ThirdPerson) << 0 << "korán akar felkel"
                                 << QList<K>{K::NotInfinitive} << "korán akar [felkel]"
                                 << "“felkel” is not the infinitive";
    QTest::addRow("akar kel fel") << int(ThirdPerson) << 0 << "korán akar kel fel"
                                  << QList<K>{K::NotInfinitive} << "korán akar [kel fel]"
                                  << "“kel fel” is not the infinitive";
    QTest::addRow("le akar megy") << int(ThirdPerson) << 3 << "le akar megy"
                                  << QList<K>{K::NotInfinitive} << "le akar [megy]"
                                  << "-ni";
    QTest::addRow("akar lemegy, the prefix not apart")
        << int(ThirdPerson) << 3 << "akar lemegy" << QList<K>{K::NotInfinitive, K::WordMissing}
        << "akar [lemegy]"
        << "“lemegy” is not the infinitive";
    QTest::addRow("akarok eszem") << int(FirstPerson) << 5 << "egy szendvicset akarok eszem"
                                  << QList<K>{K::NotInfinitive} << "egy szendvicset akarok [eszem]"
                                  << "“eszem”";
    QTest::addRow("telefonál akar") << int(ThirdPerson) << 10 << "telefonál akar"
                                    << QList<K>{K::NotInfinitive} << "[Telefonál] akar"
                                    << "“Telefonál”";

    // The infinitive itself wrong: what the drill says of the verb.
    QTest::addRow("irregular infinitive made by the rule")
        << int(ThirdPerson) << 5 << "egy szendvicset akar eszni" << QList<K>{K::IrregularInfinitive}
        << "egy szendvicset akar e[sz]ni"
        << "eszik is irregular";
    QTest::addRow("irregular, first person")
        << int(FirstPerson) << 3 << "le akarok megyni" << QList<K>{K::IrregularInfinitive}
        << "le akarok me[gy]ni"
        << "megy is irregular";
    QTest::addRow("-ik kept") << int(ThirdPerson) << 1 << "pontosan akar az irodába érkezikni"
                              << QList<K>{K::IkKept} << "Pontosan akar az irodába érkez[ik]ni"
                              << "leave out the -ik";
    QTest::addRow("a vowel before -ni")
        << int(FirstPerson) << 7 << "5 óráig akarok bent maradani"
        << QList<K>{K::InfinitiveLinkingVowel} << "5 óráig akarok bent marad[a]ni"
        << "just -ni";

    // The right words in another order.
    QTest::addRow("infinitive before its object")
        << int(ThirdPerson) << 1 << "Pontosan akar érkezni az irodába" << QList<K>{K::WordOrder}
        << "Pontosan akar [érkezni] az irodába"
        << "the order of its phrase";
    QTest::addRow("akar first, capital by the tidy-up")
        << int(ThirdPerson) << 10 << "akar telefonálni" << QList<K>{K::WordOrder}
        << "[Akar] telefonálni"
        << "Look at “Akar”";
    QTest::addRow("prefix after akar") << int(FirstPerson) << 3 << "akarok le menni"
                                       << QList<K>{K::WordOrder} << "[akarok] le menni"
                                       << "The words are right";

    // A word missing or one too many.
    QTest::addRow("words of the phrase missing")
        << int(ThirdPerson) << 1 << "Pontosan akar érkezni" << QList<K>{K::WordMissing}
        << "Pontosan akar |érkezni"
        << "“az irodába” from the phrase is missing";
    QTest::addRow("the prefix missing")
        << int(ThirdPerson) << 8 << "akar menni" << QList<K>{K::WordMissing} << "|akar menni"
        << "“haza” of “hazamegy”";
    QTest::addRow("the infinitive missing")
        << int(ThirdPerson) << 0 << "korán akar" << QList<K>{K::WordMissing} << "korán akar|"
        << "The verb is missing";
    QTest::addRow("a word too many") << int(ThirdPerson) << 0 << "korán akar nagyon felkelni"
                                     << QList<K>{K::WordExtra} << "korán akar [nagyon] felkelni"
                                     << "“nagyon” is a word too many";
    QTest::addRow("two words too many")
        << int(FirstPerson) << 9 << "nem akarok ma sem otthon maradni" << QList<K>{K::WordExtra}
        << "nem akarok [ma sem] otthon maradni"
        << "“ma sem”: these words";
    QTest::addRow("the lead-in typed too")
        << int(ThirdPerson) << 0 << "Ma reggel Edit korán akar felkelni" << QList<K>{K::WordExtra}
        << "[Ma reggel Edit] korán akar felkelni"
        << "before the gap";
    QTest::addRow("the closing typed too")
        << int(ThirdPerson) << 3 << "le akar menni a büfébe."
        << QList<K>{K::WordExtra, K::PunctuationGiven} << "le akar menni [a büfébe]."
        << "already in the closing";

    // Punctuation, capitals and the length of a vowel.
    QTest::addRow("full stop") << int(ThirdPerson) << 0 << "korán akar felkelni."
                               << QList<K>{K::PunctuationGiven} << "korán akar felkelni[.]"
                               << "leave out the “.”";
    QTest::addRow("comma") << int(FirstPerson) << 4 << "Nem akarok ebédelni,"
                           << QList<K>{K::PunctuationGiven} << "Nem akarok ebédelni[,]"
                           << "leave out the “,”";
    QTest::addRow("capital where the sentence goes on")
        << int(ThirdPerson) << 0 << "Korán akar felkelni" << QList<K>{K::Capital}
        << "[K]orán akar felkelni"
        << "write K as a small letter";
    QTest::addRow("capital inside the phrase")
        << int(ThirdPerson) << 1 << "Pontosan akar az Irodába érkezni" << QList<K>{K::Capital}
        << "Pontosan akar az [I]rodába érkezni"
        << "write I as a small letter";
    QTest::addRow("capital and full stop")
        << int(FirstPerson) << 2 << "Három levelet akarok írni."
        << QList<K>{K::Capital, K::PunctuationGiven} << "[H]árom levelet akarok írni."
        << "capital";
    QTest::addRow("short vowel") << int(ThirdPerson) << 0 << "koran akar felkelni"
                                 << QList<K>{K::VowelLength} << "kor[a]n akar felkelni"
                                 << "has á, not a";
    QTest::addRow("long vowel in akar") << int(ThirdPerson) << 0 << "korán ákar felkelni"
                                        << QList<K>{K::VowelLength} << "korán [á]kar felkelni"
                                        << "has a, not á";
    QTest::addRow("short vowel in the infinitive")
        << int(FirstPerson) << 2 << "három levelet akarok irni" << QList<K>{K::VowelLength}
        << "három levelet akarok [i]rni"
        << "has í, not i";
    QTest::addRow("accent pasted apart")
        << int(ThirdPerson) << 7 << "5 o\u0301raig akar bent maradni" << QList<K>{K::VowelLength}
        << "5 ór[a]ig akar bent maradni"
        << "has á, not a";

    // Answers that fit no kind: today's message alone.
    QTest::addRow("nothing typed") << int(ThirdPerson) << 4 << "" << none << ""
                                   << "";
    QTest::addRow("a word changed")
        << int(ThirdPerson) << 1 << "Pontosan akar az irodban érkezni" << none << ""
        << "";
    QTest::addRow("infinitive one letter off")
        << int(ThirdPerson) << 0 << "korán akar felkelnii" << QList<K>{K::LetterExtra}
        << "korán akar felkelni[i]"
        << "One letter too many here: i.";
    QTest::addRow("a paste far longer than the phrase")
        << int(ThirdPerson) << 0 << "korán akar " + QString(200, u'x') << none << ""
        << "";
    // The extra words would be the answer itself: nothing is said.
    QTest::addRow("the answer twice")
        << int(ThirdPerson) << 0 << "korán akar felkelni korán akar felkelni" << none << ""
        << "";
}

// Each row, tidied as Next tidies it, is classified as its kinds, most useful
// first, with the first one's letters where the learner must look; no text
// holds an answer that either story accepts.
void TstStoryFeedback::storyAnswers()
{
    QFETCH(int, story);
    QFETCH(int, sentence);
    QFETCH(QString, typed);
    QFETCH(QList<MistakeKind>, kinds);
    QFETCH(QString, where);
    QFETCH(QString, says);

    StoryAt at(Story(story), sentence);
    const QString tidied = at.run.tidy(typed).text;
    QVERIFY(!at.run.check(tidied).right);
    const Mistakes mistakes = at.run.explain(tidied);

    QCOMPARE(kindsOf(mistakes), kinds);
    if (mistakes.isEmpty())
        return;
    const QString letters = tidied.normalized(QString::NormalizationForm_C);
    QCOMPARE(marked(letters, mistakes.constFirst()), where);
    QVERIFY2(mistakes.constFirst().text.contains(says), qPrintable(mistakes.constFirst().text));
    for (const Mistake& m : mistakes) {
        QVERIFY(m.start >= 0 && m.length >= 0 && m.start + m.length <= letters.size());
        for (const QString& accepted : acceptedAnswers())
            QVERIFY2(!m.text.contains(accepted, Qt::CaseInsensitive), qPrintable(m.text));
    }
}

void TstStoryFeedback::acceptedAnswersAreNoMistake_data()
{
    QTest::addColumn<int>("story");
    QTest::addColumn<int>("sentence");
    for (int i = 0; i < RewriteState::SentenceCount; ++i) {
        QTest::addRow("third person, sentence %d", i) << int(ThirdPerson) << i;
        QTest::addRow("first person, sentence %d", i) << int(FirstPerson) << i;
    }
}

// Every accepted answer, as typed with blanks and a small first letter and
// tidied, is still right and is no mistake of any kind.
void TstStoryFeedback::acceptedAnswersAreNoMistake()
{
    QFETCH(int, story);
    QFETCH(int, sentence);
    StoryAt at(Story(story), sentence);
    const QString expected = at.run.expectedAnswer();
    const QString typed = u' ' + expected.left(1).toLower() + expected.mid(1).replace(u' ', "  ");

    const QString tidied = at.run.tidy(typed).text;
    QVERIFY(at.run.explain(tidied).isEmpty());
    QVERIFY(at.run.explain(expected).isEmpty());
    QVERIFY(at.run.check(tidied).right);
}

QTEST_GUILESS_MAIN(TstStoryFeedback)
#include "tst_story_feedback.moc"
