/*
 * Checks the story table sentence by sentence, and then the function that builds a rewritten line.
 * One data-driven test pins the text of both persons against literals written out here, and loops
 * over all sentences check rules that tie the fields together: verb forms, letter codes, capitals
 * and accepted word orders. The line builder is tested on sentences made up on the spot, apart
 * from the table. The class has no data members, so no test depends on another having run.
 */
#include "core/rewrite/story.h"

#include <QTest>
#include <algorithm>

// The story in both persons, one value per sentence.
class TstStory : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs the slots by name: sentences_data() fills a table and sentences() then runs once
    // for each of its rows. Renaming one without the other breaks the pair.
    void sentences_data();
    void sentences();
    void tellingsDifferOnlyInTheirPerson();
    void storyLettersAreSingleCodes();
    void sentenceBeginnings();
    void otherGoodOrders_data();
    void otherGoodOrders();

    void rewrittenLine_data();
    void rewrittenLine();
};

void TstStory::sentences_data()
{
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("leadIn");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("phrase2");
    QTest::addColumn<QString>("answer2");
    QTest::addColumn<QString>("closing");
    // The return type is spelled out because plain auto would drop the reference, and QTestData
    // cannot be copied. The index is already streamed in, so each call below goes on with the
    // lead-in. Six columns share the type QString, so two texts swapped in a row are caught only
    // by the comparisons.
    const auto row = [](int i) -> QTestData& { return QTest::addRow("sentence %d", i) << i; };
    row(0) << "Ma reggel Edit"
           << "korán kel fel"
           << "korán akar felkelni"
           << "korán kelek fel"
           << "korán akarok felkelni"
           << ".";
    row(1) << ""
           << "pontosan érkezik az irodába"
           << "Pontosan akar az irodába érkezni"
           << "pontosan érkezem az irodába"
           << "Pontosan akarok az irodába érkezni"
           << ".";
    row(2) << "Délelőtt"
           << "három levelet ír"
           << "három levelet akar írni"
           << "három levelet írok"
           << "három levelet akarok írni"
           << ".";
    // The prefix of "lemegy" comes apart and stands before akar: "le akar menni". The place
    // belongs to the closing, so it is no part of the answer.
    row(3) << "Délben"
           << "lemegy"
           << "le akar menni"
           << "lemegyek"
           << "le akarok menni"
           << "a büfébe.";
    row(4) << ""
           << "nem ebédel"
           << "Nem akar ebédelni"
           << "nem ebédelek"
           << "Nem akarok ebédelni"
           << ",";
    // Sentences 4 to 6 read as one: 4 and 5 close with a comma, so 5 and 6 go on with "csak" and
    // "és" and their answers keep a small first letter.
    row(5) << "csak"
           << "egy szendvicset eszik"
           << "egy szendvicset akar enni"
           << "egy szendvicset eszem"
           << "egy szendvicset akarok enni"
           << ",";
    row(6) << "és"
           << "egy kólát iszik"
           << "egy kólát akar inni"
           << "egy kólát iszom"
           << "egy kólát akarok inni"
           << ".";
    row(7) << "Délután"
           << "5 óráig marad bent"
           << "5 óráig akar bent maradni"
           << "5 óráig maradok bent"
           << "5 óráig akarok bent maradni"
           << "az irodában.";
    row(8) << "Azután"
           << "hazamegy"
           << "haza akar menni"
           << "hazamegyek"
           << "haza akarok menni"
           << ".";
    row(9) << "Este"
           << "nem marad otthon"
           << "nem akar otthon maradni"
           << "nem maradok otthon"
           << "nem akarok otthon maradni"
           << ".";
    // The one row whose infinitive stands before akar.
    row(10) << ""
            << "telefonál"
            << "Telefonálni akar"
            << "telefonálok"
            << "Telefonálni akarok"
            << "a barátnőjének.";
    row(11) << ""
            << "együtt mennek moziba"
            << "Együtt akarnak moziba menni"
            << "együtt megyünk moziba"
            << "Együtt akarunk moziba menni"
            << ".";
}

void TstStory::sentences()
{
    QFETCH(int, sentence);
    const StorySentence& both = story()[std::size_t(sentence)];
    const ToldSentence& third = toldSentence(sentence, StoryPerson::Third);
    const ToldSentence& first = toldSentence(sentence, StoryPerson::First);
    // Addresses are compared, not texts: toldSentence() must hand out the entry inside story()'s
    // table, and a copy with equal text would fail.
    QCOMPARE(&third, &both.third);
    QCOMPARE(&first, &both.first);
    QTEST(third.phrase, "phrase");
    QTEST(third.answer, "answer");
    QTEST(first.phrase, "phrase2");
    QTEST(first.answer, "answer2");
    // The first person names neither Edit nor her friend in the third person.
    QFETCH(QString, leadIn);
    QFETCH(QString, closing);
    QCOMPARE(third.leadIn, leadIn);
    QCOMPARE(third.closing, closing);
    // A row carries one lead-in and one closing, those of the third person. The first person must
    // repeat them except at sentence 0, which drops "Edit", and at sentence 10, whose closing has
    // its own ending.
    QCOMPARE(first.leadIn, sentence == 0 ? QStringLiteral("Ma reggel") : leadIn);
    QCOMPARE(first.closing, sentence == 10 ? QStringLiteral("a bar\u00e1tn\u0151mnek.") : closing);
}

// The verb of each sentence is the one both tellings conjugate and rewrite:
// the phrase shows its conjugated form, the answer holds akar in the same
// person; and the words of the lead-in and closing are the same but where
// the story names Edit and her friend.
void TstStory::tellingsDifferOnlyInTheirPerson()
{
    const QStringList thirdAkar = {QStringLiteral("akar"), QStringLiteral("akarnak")};
    const QStringList firstAkar = {QStringLiteral("akarok"), QStringLiteral("akarunk")};
    for (int i = 0; i < SentenceCount; ++i) {
        const StorySentence& sentence = story()[std::size_t(i)];
        QVERIFY(!sentence.verb.isEmpty());
        for (const ToldSentence* told : {&sentence.third, &sentence.first}) {
            QVERIFY2(told->phrase.contains(told->conjugatedVerb), qPrintable(told->phrase));
            // Whole words are compared because "akar" is also the beginning of "akarok", "akarunk"
            // and "akarnak"; a substring search would accept the wrong person.
            const QStringList words = told->answer.split(u' ');
            const QStringList& akar = told == &sentence.third ? thirdAkar : firstAkar;
            // Exactly one match is wanted, so an answer without akar fails as well as one that has
            // it twice.
            QCOMPARE(std::count_if(words.begin(), words.end(),
                                   [&](const QString& w) { return akar.contains(w); }),
                     1);
        }
        // Only the last sentence is told of two people: they, we.
        QCOMPARE(sentence.third.answer.contains(QStringLiteral("akarnak")), i == 11);
        QCOMPARE(sentence.first.answer.contains(QStringLiteral("akarunk")), i == 11);
    }
}

void TstStory::storyLettersAreSingleCodes()
{
    // Each accented letter is one code, so that a letter typed through the key
    // remapping compares equal: "ő" is U+0151, never "o" and a combining mark.
    for (const StorySentence& sentence : story()) {
        for (const ToldSentence* told : {&sentence.third, &sentence.first}) {
            QStringList entries = {told->leadIn, told->phrase, told->answer, told->closing};
            // The other orders are matched against typed text too, so they keep the same rules.
            entries += told->alsoGood;
            for (const QString& entry : std::as_const(entries)) {
                QCOMPARE(entry.normalized(QString::NormalizationForm_C), entry);
                // rewrittenLine() puts its own blanks between the parts, so a blank at the end of
                // an entry would be doubled in the line. An empty lead-in passes.
                QCOMPARE(entry.trimmed(), entry);
                // StorySession::tidy() makes several blanks one, so a tidied answer could never
                // equal an entry holding two.
                QVERIFY2(!entry.contains(QStringLiteral("  ")), qPrintable(entry));
            }
        }
    }
    QVERIFY(toldSentence(2, StoryPerson::Third).leadIn.contains(QChar(0x0151)));
    QCOMPARE(toldSentence(10, StoryPerson::Third).closing,
             QStringLiteral("a bar\u00e1tn\u0151j\u00e9nek."));
}

void TstStory::sentenceBeginnings()
{
    // Exactly the sentences without a lead-in begin with the phrase: 1, 4, 10
    // and 11. Their answers, and the other good orders, start with a capital,
    // the phrases shown with a small letter.
    const QList<int> beginning = {1, 4, 10, 11};
    for (int i = 0; i < SentenceCount; ++i) {
        for (const StoryPerson person : {StoryPerson::Third, StoryPerson::First}) {
            const ToldSentence& told = toldSentence(i, person);
            QCOMPARE(told.beginsSentence(), beginning.contains(i));
            // The digit is for sentence 7, "5 óráig marad bent": a digit is neither lower nor
            // upper case, so the capital check below holds for its answer as well.
            QVERIFY(told.phrase.at(0).isLower() || told.phrase.at(0).isDigit());
            QCOMPARE(told.answer.at(0).isUpper(), told.beginsSentence());
            for (const QString& order : told.alsoGood)
                QCOMPARE(order.at(0).isUpper(), told.beginsSentence());
        }
    }
}

void TstStory::otherGoodOrders_data()
{
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QStringList>("third");
    QTest::addColumn<QStringList>("first");
    const QStringList none;
    QTest::addRow("korán not stressed, the prefix before akar")
        << 0 << QStringList{"kor\u00e1n fel akar kelni"}
        << QStringList{"kor\u00e1n fel akarok kelni"};
    QTest::addRow("the place after the infinitive")
        << 1 << QStringList{"Pontosan akar \u00e9rkezni az irod\u00e1ba"}
        << QStringList{"Pontosan akarok \u00e9rkezni az irod\u00e1ba"};
    QTest::addRow("5 óráig not stressed, bent before akar")
        << 7 << QStringList{"5 \u00f3r\u00e1ig bent akar maradni"}
        << QStringList{"5 \u00f3r\u00e1ig bent akarok maradni"};
    QTest::addRow("együtt not stressed, moziba before akar")
        << 11 << QStringList{"Egy\u00fctt moziba akarnak menni"}
        << QStringList{"Egy\u00fctt moziba akarunk menni"};
    // With the four rows above, 0, 1, 7 and 11, this covers all twelve sentences. An order added
    // to the story for one of these eight fails until it gets a row of its own.
    for (const int i : {2, 3, 4, 5, 6, 8, 9, 10})
        QTest::addRow("sentence %d: the story's order only", i) << i << none << none;
}

// The other orders accepted, sentence by sentence: each holds the answer's
// letters, only in another order of its words or with the prefix apart.
void TstStory::otherGoodOrders()
{
    QFETCH(int, sentence);
    QTEST(toldSentence(sentence, StoryPerson::Third).alsoGood, "third");
    QTEST(toldSentence(sentence, StoryPerson::First).alsoGood, "first");
    // Takes its text by value, since it sorts the copy. Without blanks, "korán akar felkelni" and
    // "korán fel akar kelni" give the same sorted letters. Case counts: "P" and "p" differ, so a
    // reordering that moved the capital to another word would fail.
    const auto letters = [](QString text) {
        text.remove(u' ');
        std::sort(text.begin(), text.end());
        return text;
    };
    for (const StoryPerson person : {StoryPerson::Third, StoryPerson::First}) {
        const ToldSentence& told = toldSentence(sentence, person);
        for (const QString& order : told.alsoGood) {
            // StorySession reports the story's answer as Right and another order as AlsoGood; an
            // entry equal to the answer would blur the two.
            QVERIFY(order != told.answer);
            QCOMPARE(letters(order), letters(told.answer));
        }
    }
}

void TstStory::rewrittenLine_data()
{
    QTest::addColumn<QString>("leadIn");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("line");
    QTest::addRow("full stop follows directly") << "Ma reggel Edit"
                                                << "kor\u00e1n akar felkelni"
                                                << "."
                                                << "Ma reggel Edit kor\u00e1n akar felkelni.\r\n";
    QTest::addRow("comma follows directly") << "csak"
                                            << "egy szendvicset akar enni"
                                            << ","
                                            << "csak egy szendvicset akar enni,\r\n";
    QTest::addRow("words after a blank") << "D\u00e9lben"
                                         << "le akar menni"
                                         << "a b\u00fcf\u00e9be."
                                         << "D\u00e9lben le akar menni a b\u00fcf\u00e9be.\r\n";
    // The blank after the lead-in is put in even when the lead-in is empty, so the line starts
    // with one.
    QTest::addRow("empty lead-in leaves a blank") << ""
                                                  << "Nem akar eb\u00e9delni"
                                                  << ","
                                                  << " Nem akar eb\u00e9delni,\r\n";
    // The closing is compared as a whole, not by its first character: ".." is not ".", so it gets
    // a blank before it as words do.
    QTest::addRow("only exactly a full stop") << "x"
                                              << "y"
                                              << ".."
                                              << "x y ..\r\n";
}

void TstStory::rewrittenLine()
{
    QFETCH(QString, leadIn);
    QFETCH(QString, phrase);
    QFETCH(QString, closing);
    ToldSentence sentence;
    sentence.leadIn = leadIn;
    // The column named phrase fills answer, because the line is built from the rewritten words.
    // The sentence's own phrase stays empty and must not show up in the line.
    sentence.answer = phrase;
    sentence.closing = closing;
    // The leading :: reaches the free function; inside the class the bare name finds this test
    // slot, which takes no argument.
    QTEST(::rewrittenLine(sentence), "line");
}

// No application object is created, as nothing here needs an event loop. The moc include below
// must stay: Q_OBJECT is used in a .cpp file, and without it the meta-object code would be missing
// at link time.
QTEST_APPLESS_MAIN(TstStory)
#include "tst_story.moc"
