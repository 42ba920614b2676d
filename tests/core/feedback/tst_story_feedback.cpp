/*
 * Checks that a learner's wrong answer in the rewriting story with akar is explained by the right
 * kinds of mistake, at the right letters and in the right words. Hand-written rows pin whole
 * sentences, while a second test builds wrong answers by rule from the accepted ones. In both, the
 * text goes through StorySession's tidying first and then to classifyStoryAnswer, and the
 * explanations may not contain an accepted answer. Two further tests turn this round: accepted
 * answers must draw no mistake, and a wrong infinitive must draw the same sentences as
 * infinitiveMistakes gives directly.
 */
#include "core/common/answer.h"
#include "core/feedback/infinitive_mistakes.h"
#include "core/feedback/story_feedback.h"
#include "core/rewrite/rewrite_state.h"
#include "core/rewrite/story_session.h"

#include <QRegularExpression>
#include <QTest>
#include <map>

// Lets a QList of this enum travel as a test data column, which Qt stores by metatype. The macro
// has to stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(MistakeKind)

namespace {

// Unscoped on purpose of use: the rows write int(ThirdPerson), because a value streamed into a
// data row must have exactly the type of its column, here int.
enum Teller
{
    ThirdPerson,
    FirstPerson
};

StoryPerson personOf(int teller)
{
    // Any number other than FirstPerson counts as the third person, so a wrong number in a row
    // would not be noticed here.
    return teller == FirstPerson ? StoryPerson::First : StoryPerson::Third;
}

// The answer with the letters of a mistake in brackets, or a bar where the
// caret stands: "korán [akarok] felkelni", "korán |felkelni".
QString marked(const QString& answer, const Mistake& mistake)
{
    // A length of 0 means that something is missing at that point. In "korán akr felkelni" a start
    // of 8 gives "korán ak|r felkelni".
    if (mistake.length == 0)
        return answer.left(mistake.start) + u'|' + answer.mid(mistake.start);
    // left() and mid() cut a range that runs past the end instead of failing, so a bad position
    // shows as a text that differs from the expected one, not as a crash.
    return answer.left(mistake.start) + u'[' + answer.mid(mistake.start, mistake.length) + u']' +
           answer.mid(mistake.start + mistake.length);
}

// Keeps the order of the mistakes. The callers compare whole lists, so a right set of kinds in the
// wrong order fails too.
QList<MistakeKind> kindsOf(const Mistakes& mistakes)
{
    QList<MistakeKind> kinds;
    for (const Mistake& m : mistakes)
        kinds.append(m.kind);
    return kinds;
}

// Every answer either story accepts, the other good orders with them.
QStringList acceptedAnswers()
{
    // Both tellings are collected, since a hint given in the third-person story must not give away
    // the first-person answer either. The list is built anew on each call.
    QStringList answers;
    for (const StorySentence& sentence : story()) {
        for (const ToldSentence* told : {&sentence.third, &sentence.first})
            answers += QStringList{told->answer} + told->alsoGood;
    }
    return answers;
}

// The box's text as Next tidies it at the sentence.
QString tidiedAt(int teller, int sentence, const QString& typed)
{
    // Only the sentence and the person are set; the rest of the state keeps its defaults. The
    // tidied text matters for the expected marks: "akar telefonálni" at sentence 10 comes back as
    // "Akar telefonálni", while "korán" at sentence 0 stays small.
    RewriteState state;
    state.sentence = sentence;
    state.person = personOf(teller);
    return StorySession(state).tidy(typed).text;
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with _data first to
// fill its rows. Renaming one of a pair without the other leaves the test without its data.
class TstStoryFeedback : public QObject
{
    Q_OBJECT

private slots:
    void storyAnswers_data();
    void storyAnswers();
    void acceptedAnswersAreNoMistake_data();
    void acceptedAnswersAreNoMistake();
    void everySentenceByFamily_data();
    void everySentenceByFamily();
    void infinitiveKindsInTheDrillsOrder_data();
    void infinitiveKindsInTheDrillsOrder();
};

// A table per family of wrong answer, with every sentence said in full. The
// drill's own sentences on an infinitive (the -ik, the vowel before -ni, the
// irregular verbs) are its classifier's; the rows check that they are said
// of the story's verb ("~" and a piece of the sentence).
void TstStoryFeedback::storyAnswers_data()
{
    // The values of a row are streamed in the order of these columns, and the QFETCH names in
    // storyAnswers() must match the names given here.
    QTest::addColumn<int>("teller");
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("typed");
    // An empty list means that the classifier is expected to stay silent about the answer,
    // although the answer is wrong.
    QTest::addColumn<QList<MistakeKind>>("kinds");
    // The tidied answer, one code per accented letter, with the first
    // mistake's letters marked.
    QTest::addColumn<QString>("where");
    // Holds one entry per mistake, in the order of the kinds, so both lists of a row must have the
    // same length.
    QTest::addColumn<QStringList>("says");
    using K = MistakeKind;

    // akar missing, or in another person than the phrase's verb.
    QTest::addRow("akar missing") << int(ThirdPerson) << 0 << "korán felkelni"
                                  << QList<K>{K::AkarMissing} << "korán |felkelni"
                                  << QStringList{
                                         "A form of akar (want) is missing: the story is rewritten "
                                         "with akar and the verb in the infinitive."};
    // Two mistakes, but the mark belongs to the first alone. The bar is at 5, right after "korán"
    // and before the blank, whereas in the row above it stands at 6, after the blank.
    QTest::addRow("the phrase as shown")
        << int(ThirdPerson) << 0 << "korán kel fel" << QList<K>{K::AkarMissing, K::NotInfinitive}
        << "korán| kel fel"
        << QStringList{"A form of akar (want) is missing: the story is rewritten with akar and the "
                       "verb in the infinitive.",
                       "After akar the verb stands in the infinitive, with -ni: “kel fel” is not "
                       "the infinitive."};
    // The caret can stand at the very end: the word has 10 letters and the bar is at 10, which the
    // range check in storyAnswers() has to allow.
    QTest::addRow("the first-person phrase as shown")
        << int(FirstPerson) << 8 << "hazamegyek" << QList<K>{K::AkarMissing, K::NotInfinitive}
        << "hazamegyek|"
        << QStringList{"A form of akar (want) is missing: the story is rewritten with akar and the "
                       "verb in the infinitive.",
                       "After akar the verb stands in the infinitive, with -ni: “hazamegyek” is "
                       "not the infinitive."};
    // The mark covers the form of akar and nothing else: start 14, after "három levelet ", and
    // length 6.
    QTest::addRow("akarok in the third-person story")
        << int(ThirdPerson) << 2 << "három levelet akarok írni" << QList<K>{K::AkarPerson}
        << "három levelet [akarok] írni"
        << QStringList{"“akarok” is the form of akar for I (1st person), but the verb of the "
                       "phrase, “ír”, is the form for he or she (3rd person): akar takes the "
                       "person of the phrase's verb."};
    // The person asked for comes from the telling, not from the sentence number: the same sentence
    // 0 takes "akar" in the third-person story.
    QTest::addRow("akar in the first-person story")
        << int(FirstPerson) << 0 << "korán akar felkelni" << QList<K>{K::AkarPerson}
        << "korán [akar] felkelni"
        << QStringList{"“akar” is the form of akar for he or she (3rd person), but the verb of the "
                       "phrase, “kelek fel”, is the form for I (1st person): akar takes the person "
                       "of the phrase's verb."};
    // Typed with a small letter but marked with a capital one, because the tidying gives this
    // sentence its capital. So no capital mistake is expected beside the person.
    QTest::addRow("akar for the two of them, the person from mennek")
        << int(ThirdPerson) << 11 << "együtt akar moziba menni" << QList<K>{K::AkarPerson}
        << "Együtt [akar] moziba menni"
        << QStringList{"“akar” is the form of akar for he or she (3rd person), but the verb of the "
                       "phrase, “mennek”, is the form for they (3rd person plural): akar takes the "
                       "person of the phrase's verb."};
    QTest::addRow("akarnak in the first-person story")
        << int(FirstPerson) << 11 << "Együtt akarnak moziba menni" << QList<K>{K::AkarPerson}
        << "Együtt [akarnak] moziba menni"
        << QStringList{"“akarnak” is the form of akar for they (3rd person plural), but the verb "
                       "of the phrase, “megyünk”, is the form for we (1st person plural): akar "
                       "takes the person of the phrase's verb."};
    // Here the prefix stands before akar and the rest of the infinitive after it. As this is an
    // accepted order, the person is the one mistake and the order is not touched.
    QTest::addRow("akar in the first person, the other good order")
        << int(FirstPerson) << 0 << "korán fel akar kelni" << QList<K>{K::AkarPerson}
        << "korán fel [akar] kelni"
        << QStringList{"“akar” is the form of akar for he or she (3rd person), but the verb of the "
                       "phrase, “kelek fel”, is the form for I (1st person): akar takes the person "
                       "of the phrase's verb."};
    QTest::addRow("akarok in the third person, the other good order")
        << int(ThirdPerson) << 0 << "korán fel akarok kelni" << QList<K>{K::AkarPerson}
        << "korán fel [akarok] kelni"
        << QStringList{"“akarok” is the form of akar for I (1st person), but the verb of the "
                       "phrase, “kel fel”, is the form for he or she (3rd person): akar takes the "
                       "person of the phrase's verb."};

    // Other forms of akar: named as what they are, with the form asked.
    QTest::addRow("akarja, definite")
        << int(ThirdPerson) << 2 << "három levelet akarja írni" << QList<K>{K::AkarForm}
        << "három levelet [akarja] írni"
        << QStringList{"“akarja” is a definite form of akar, used with a definite object (as in "
                       "“wants it”); the "
                       "story asks for its present indefinite form for he or she (3rd person)."};
    // The form is in the right person and still wrong, so the kind is AkarForm and not AkarPerson,
    // and the sentence asks for the indefinite form.
    QTest::addRow("akarom, definite, first person")
        << int(FirstPerson) << 5 << "egy szendvicset akarom enni" << QList<K>{K::AkarForm}
        << "egy szendvicset [akarom] enni"
        << QStringList{
               "“akarom” is a definite form of akar, used with a definite object (as in "
               "“wants it”); the story asks for its present indefinite form for I (1st person)."};
    // A past form gets a sentence of its own that asks for the present, without the word
    // indefinite that the definite forms get.
    QTest::addRow("akart, past") << int(ThirdPerson) << 2 << "három levelet akart írni"
                                 << QList<K>{K::AkarForm} << "három levelet [akart] írni"
                                 << QStringList{
                                        "“akart” is the past tense of akar (“wanted”); the story "
                                        "asks for its present form for he or she (3rd person)."};
    QTest::addRow("akartam, past, first person")
        << int(FirstPerson) << 9 << "nem akartam otthon maradni" << QList<K>{K::AkarForm}
        << "nem [akartam] otthon maradni"
        << QStringList{"“akartam” is the past tense of akar (“wanted”); the story asks for its "
                       "present form for I (1st person)."};
    QTest::addRow("akarnék, conditional")
        << int(FirstPerson) << 0 << "korán akarnék felkelni" << QList<K>{K::AkarForm}
        << "korán [akarnék] felkelni"
        << QStringList{"“akarnék” is the conditional of akar (“would like”); the story asks for "
                       "its present form for I (1st person)."};
    // This form is wrong twice over, as it is conditional and also not the form for they. One
    // mistake is expected: the sentence names the conditional and puts the person into what it
    // asks for.
    QTest::addRow("akarna, conditional, for they")
        << int(ThirdPerson) << 11 << "Együtt akarna moziba menni" << QList<K>{K::AkarForm}
        << "Együtt [akarna] moziba menni"
        << QStringList{"“akarna” is the conditional of akar (“would like”); the story asks for its "
                       "present form for they (3rd person plural)."};
    // The word ends in -ni like the verb the phrase needs, yet it must be taken as a form of akar,
    // not as a second infinitive or a word too many.
    QTest::addRow("akarni, its infinitive")
        << int(ThirdPerson) << 0 << "korán akarni felkelni" << QList<K>{K::AkarForm}
        << "korán [akarni] felkelni"
        << QStringList{"“akarni” is the infinitive of akar itself; the story asks for its present "
                       "form for he or she (3rd person)."};

    // The right form of akar in another place.
    QTest::addRow("akar before the object, a letter wrong too")
        << int(ThirdPerson) << 2 << "akar három levelet írnii"
        << QList<K>{K::WordOrder, K::Misspelling} << "[akar] három levelet írnii"
        << QStringList{"“akar” is the right form of akar; it comes right after “levelet”.",
                       "“írnii” is “írni” with a letter too many."};

    // akar misspelt or joined to a word: not missing.
    QTest::addRow("akr") << int(ThirdPerson) << 0 << "korán akr felkelni"
                         << QList<K>{K::Misspelling} << "korán ak|r felkelni"
                         << QStringList{"“akr” is “akar” with a letter missing."};
    // Either k could be the extra one; the second is marked, at 8, where the typed word first
    // departs from "akar".
    QTest::addRow("akkar") << int(ThirdPerson) << 0 << "korán akkar felkelni"
                           << QList<K>{K::Misspelling} << "korán ak[k]ar felkelni"
                           << QStringList{"“akkar” is “akar” with a letter too many."};
    // The word is both misspelt and after the infinitive, but the spelling alone is expected. The
    // mark is the last r, at 19.
    QTest::addRow("akarr after the infinitive")
        << int(ThirdPerson) << 0 << "korán felkelni akarr" << QList<K>{K::Misspelling}
        << "korán felkelni akar[r]" << QStringList{"“akarr” is “akar” with a letter too many."};
    // The prefix and akar are both there in one word, so neither counts as missing, and the mark
    // takes in the whole word.
    QTest::addRow("leakar")
        << int(ThirdPerson) << 3 << "leakar menni" << QList<K>{K::WordsJoined} << "[leakar] menni"
        << QStringList{"“leakar” is two words written as one: “le” and “akar” stand apart."};
    // The same joining on the other side of akar. The sentence names the two halves in the order
    // in which they stand.
    QTest::addRow("akarmenni")
        << int(ThirdPerson) << 3 << "le akarmenni" << QList<K>{K::WordsJoined} << "le [akarmenni]"
        << QStringList{"“akarmenni” is two words written as one: “akar” and “menni” stand apart."};

    // The lesson's rule on the prefix: before akar, the infinitive after it.
    QTest::addRow("lemenni akar")
        << int(ThirdPerson) << 3 << "lemenni akar" << QList<K>{K::PrefixPlace} << "[lemenni] akar"
        << QStringList{"In a plain sentence the infinitive does not come before akar: the prefix "
                       "“le” stands before akar, and “menni” after it."};
    // The mirror of the row before: the infinitive is on the right side of akar but still holds
    // its prefix. The mark is again the whole infinitive, while the sentence explains the prefix
    // alone.
    QTest::addRow("akar lemenni") << int(ThirdPerson) << 3 << "akar lemenni"
                                  << QList<K>{K::PrefixPlace} << "akar [lemenni]"
                                  << QStringList{
                                         "In a plain sentence the prefix “le” stands on its own "
                                         "before akar, and the infinitive “menni” after it."};
    // Runs the prefix rule with a longer prefix and another person, so that the text is seen to
    // take both parts from the answer and not from fixed words.
    QTest::addRow("hazamenni akarok")
        << int(FirstPerson) << 8 << "hazamenni akarok" << QList<K>{K::PrefixPlace}
        << "[hazamenni] akarok"
        << QStringList{"In a plain sentence the infinitive does not come before akar: the prefix "
                       "“haza” stands before akar, and “menni” after it."};
    QTest::addRow("akar hazamenni")
        << int(ThirdPerson) << 8 << "akar hazamenni" << QList<K>{K::PrefixPlace}
        << "akar [hazamenni]"
        << QStringList{"In a plain sentence the prefix “haza” stands on its own before akar, and "
                       "the infinitive “menni” after it."};

    // The verb after akar not in the infinitive.
    QTest::addRow("akar felkel") << int(ThirdPerson) << 0 << "korán akar felkel"
                                 << QList<K>{K::NotInfinitive} << "korán akar [felkel]"
                                 << QStringList{"After akar the verb stands in the infinitive, "
                                                "with -ni: “felkel” is not the infinitive."};
    // A verb split from its prefix is treated as one thing: the mark starts at 11, has length 7
    // and includes the blank between "kel" and "fel".
    QTest::addRow("akar kel fel") << int(ThirdPerson) << 0 << "korán akar kel fel"
                                  << QList<K>{K::NotInfinitive} << "korán akar [kel fel]"
                                  << QStringList{"After akar the verb stands in the infinitive, "
                                                 "with -ni: “kel fel” is not the infinitive."};
    // The prefix already stands where it should, so only "megy" is marked and quoted.
    QTest::addRow("le akar megy") << int(ThirdPerson) << 3 << "le akar megy"
                                  << QList<K>{K::NotInfinitive} << "le akar [megy]"
                                  << QStringList{"After akar the verb stands in the infinitive, "
                                                 "with -ni: “megy” is not the infinitive."};
    // Compare "akar lemenni" above, which is a mistake of the prefix's place. With a conjugated
    // verb the missing infinitive comes first and the missing prefix is a second mistake of its
    // own.
    QTest::addRow("akar lemegy, the prefix not apart")
        << int(ThirdPerson) << 3 << "akar lemegy" << QList<K>{K::NotInfinitive, K::WordMissing}
        << "akar [lemegy]"
        << QStringList{"After akar the verb stands in the infinitive, with -ni: “lemegy” is not "
                       "the infinitive.",
                       "“le” of “lemegy” is missing here: before akar, it stands on its own."};
    QTest::addRow("akarok eszem") << int(FirstPerson) << 5 << "egy szendvicset akarok eszem"
                                  << QList<K>{K::NotInfinitive} << "egy szendvicset akarok [eszem]"
                                  << QStringList{"After akar the verb stands in the infinitive, "
                                                 "with -ni: “eszem” is not the infinitive."};
    // The verb stands before akar here, and the general sentence about the infinitive still
    // applies. It quotes the tidied word, hence the capital T.
    QTest::addRow("telefonál akar")
        << int(ThirdPerson) << 10 << "telefonál akar" << QList<K>{K::NotInfinitive}
        << "[Telefonál] akar"
        << QStringList{"After akar the verb stands in the infinitive, with -ni: “Telefonál” is not "
                       "the infinitive."};
    // In this order the prefix before akar is right, so the sentence speaks of "kel" and not of
    // "fel" or "felkel".
    QTest::addRow("fel akar kel, the other good order")
        << int(ThirdPerson) << 0 << "korán fel akar kel" << QList<K>{K::NotInfinitive}
        << "korán fel akar [kel]"
        << QStringList{"After akar the verb stands in the infinitive, with -ni: “kel” is not the "
                       "infinitive."};
    // "bent" is a separate word that may stand before akar too, and it must not be drawn into the
    // mistake on the verb.
    QTest::addRow("bent akar marad, the other good order")
        << int(ThirdPerson) << 7 << "5 óráig bent akar marad" << QList<K>{K::NotInfinitive}
        << "5 óráig bent akar [marad]"
        << QStringList{"After akar the verb stands in the infinitive, with -ni: “marad” is not the "
                       "infinitive."};

    // The infinitive itself wrong: what the drill says of the verb, or a letter.
    QTest::addRow("irregular infinitive made by the rule")
        << int(ThirdPerson) << 5 << "egy szendvicset akar eszni" << QList<K>{K::IrregularInfinitive}
        << "egy szendvicset akar e[sz]ni" << QStringList{"~eszik"};
    // The mark covers what lies between the shared beginning and the shared end of both words:
    // "megyni" and "menni" share "me" and "ni", which leaves "gy" at 12 with length 2. The same
    // rule gives "sz" for "eszni".
    QTest::addRow("irregular, first person")
        << int(FirstPerson) << 3 << "le akarok megyni" << QList<K>{K::IrregularInfinitive}
        << "le akarok me[gy]ni" << QStringList{"~megy"};
    // Against "érkezni" the shared parts are "érkez" and "ni", so the letters left over are "ik",
    // at 30.
    QTest::addRow("-ik kept") << int(ThirdPerson) << 1 << "pontosan akar az irodába érkezikni"
                              << QList<K>{K::IkKept} << "Pontosan akar az irodába érkez[ik]ni"
                              << QStringList{"~érkezik"};
    // Against "maradni" one letter is left over, the "a" at 25 between "marad" and "ni".
    QTest::addRow("a vowel before -ni")
        << int(FirstPerson) << 7 << "5 óráig akarok bent maradani"
        << QList<K>{K::InfinitiveLinkingVowel} << "5 óráig akarok bent marad[a]ni"
        << QStringList{"~marad"};
    // The caret stands after the n that was typed, at 11, since that far the word agrees with
    // "menni".
    QTest::addRow("a single n") << int(ThirdPerson) << 3 << "le akar meni"
                                << QList<K>{K::Misspelling} << "le akar men|i"
                                << QStringList{"“meni” is “menni” with a letter missing."};
    QTest::addRow("a letter too many in the infinitive")
        << int(ThirdPerson) << 0 << "korán akar felkelnii" << QList<K>{K::Misspelling}
        << "korán akar felkelni[i]"
        << QStringList{"“felkelnii” is “felkelni” with a letter too many."};
    // Just one letter more than "menni", as in the row before, but the extra letter is a personal
    // ending. That reading must win over a slip of the pen.
    QTest::addRow("the infinitive with a personal ending")
        << int(ThirdPerson) << 3 << "le akar mennie" << QList<K>{K::NotInfinitive}
        << "le akar [mennie]"
        << QStringList{"“mennie” is the infinitive with a personal ending, as it stands after "
                       "kell; after akar the infinitive takes no ending: it ends in -ni."};
    // In the first person the ending replaces the last i, so the word is not simply the infinitive
    // with something added. The whole word is marked in both rows.
    QTest::addRow("the infinitive with a personal ending, first person")
        << int(FirstPerson) << 3 << "le akarok mennem" << QList<K>{K::NotInfinitive}
        << "le akarok [mennem]"
        << QStringList{"“mennem” is the infinitive with a personal ending, as it stands after "
                       "kell; after akar the infinitive takes no ending: it ends in -ni."};
    // The other verb is named by its dictionary form "iszik", while the verb of this phrase is
    // quoted as the phrase has it.
    QTest::addRow("another verb's infinitive")
        << int(ThirdPerson) << 5 << "egy szendvicset akar inni" << QList<K>{K::OtherVerb}
        << "egy szendvicset akar [inni]"
        << QStringList{"“inni” is the infinitive of iszik, another verb; the verb of this phrase "
                       "is “eszik”."};
    // In the first person the quoted verb of the phrase is "iszom", so it follows the telling, but
    // the other verb still stands as "eszik".
    QTest::addRow("another verb's infinitive, first person")
        << int(FirstPerson) << 6 << "egy kólát akarok enni" << QList<K>{K::OtherVerb}
        << "egy kólát akarok [enni]"
        << QStringList{"“enni” is the infinitive of eszik, another verb; the verb of this phrase "
                       "is “iszom”."};
    // "menni" is also "enni" with a letter in front. Being a real infinitive of another verb, it
    // must not be reported as a misspelling.
    QTest::addRow("another verb's infinitive, one letter apart")
        << int(ThirdPerson) << 5 << "egy szendvicset akar menni" << QList<K>{K::OtherVerb}
        << "egy szendvicset akar [menni]"
        << QStringList{"“menni” is the infinitive of megy, another verb; the verb of this phrase "
                       "is “eszik”."};

    // A word of the phrase changed.
    QTest::addRow("a noun's form changed")
        << int(ThirdPerson) << 2 << "három levél akar írni" << QList<K>{K::PhraseWordChanged}
        << "három [levél] akar írni"
        << QStringList{"“levél” is changed: the words of the phrase other than its verb stay as "
                       "the phrase has them, here “levelet”."};
    // The typed word is more than a letter away from "irodába" and has another ending, so the kind
    // is a changed word. The sentence gives the word asked for, which by itself is not an accepted
    // answer.
    QTest::addRow("a word's ending changed")
        << int(ThirdPerson) << 1 << "Pontosan akar az irodban érkezni"
        << QList<K>{K::PhraseWordChanged} << "Pontosan akar az [irodban] érkezni"
        << QStringList{"“irodban” is changed: the words of the phrase other than its verb stay as "
                       "the phrase has them, here “irodába”."};
    // The counterpart to the two rows above: one letter too many is still the same word, so it is
    // a misspelling and only that letter is marked, at 13.
    QTest::addRow("a letter too many in a word of the phrase")
        << int(ThirdPerson) << 2 << "három levelett akar írni" << QList<K>{K::Misspelling}
        << "három levelet[t] akar írni"
        << QStringList{"“levelett” is “levelet” with a letter too many."};

    // The right words in another order.
    QTest::addRow("akar first, capital by the tidy-up")
        << int(ThirdPerson) << 10 << "akar telefonálni" << QList<K>{K::WordOrder}
        << "[Akar] telefonálni"
        << QStringList{"The words are right, but the story asks for them in its own order; "
                       "another order can be good Hungarian too. Look at “Akar”."};
    // The prefix stands alone here but on the wrong side of akar. That is a matter of order,
    // unlike "akar lemenni", where the prefix is still joined to the verb.
    QTest::addRow("prefix after akar")
        << int(FirstPerson) << 3 << "akarok le menni" << QList<K>{K::WordOrder}
        << "[akarok] le menni"
        << QStringList{"The words are right, but the story asks for them in its own order; "
                       "another order can be good Hungarian too. Look at “akarok”."};
    // With all the words right, the general sentence is used. In the row where "írnii" is wrong as
    // well, the sentence says instead where akar belongs.
    QTest::addRow("akar before the object")
        << int(ThirdPerson) << 2 << "három akar levelet írni" << QList<K>{K::WordOrder}
        << "három [akar] levelet írni"
        << QStringList{"The words are right, but the story asks for them in its own order; "
                       "another order can be good Hungarian too. Look at “akar”."};
    // The words are those of the second accepted order, split prefix included, so nothing is
    // missing or too many; the first word out of place is marked.
    QTest::addRow("the other good order, words moved")
        << int(ThirdPerson) << 0 << "fel akar korán kelni" << QList<K>{K::WordOrder}
        << "[fel] akar korán kelni"
        << QStringList{"The words are right, but the story asks for them in its own order; "
                       "another order can be good Hungarian too. Look at “fel”."};

    // A word missing, one too many or typed twice.
    QTest::addRow("words of the phrase missing")
        << int(ThirdPerson) << 1 << "Pontosan akar érkezni" << QList<K>{K::WordMissing}
        << "Pontosan akar |érkezni" << QStringList{"“az irodába” from the phrase is missing here."};
    // A caret at 0 is valid: the missing prefix belongs in front of everything. The sentence also
    // names the verb that the prefix was taken from.
    QTest::addRow("the prefix missing")
        << int(ThirdPerson) << 8 << "akar menni" << QList<K>{K::WordMissing} << "|akar menni"
        << QStringList{"“haza” of “hazamegy” is missing here: before akar, it stands on its own."};
    // The caret is at 10, the length of the text. The sentence describes the missing word without
    // writing it out.
    QTest::addRow("the infinitive missing")
        << int(ThirdPerson) << 0 << "korán akar" << QList<K>{K::WordMissing} << "korán akar|"
        << QStringList{"The verb is missing here: akar goes with the verb of the phrase in the "
                       "infinitive, with -ni."};
    QTest::addRow("a word too many")
        << int(ThirdPerson) << 0 << "korán akar nagyon felkelni" << QList<K>{K::WordExtra}
        << "korán akar [nagyon] felkelni"
        << QStringList{"“nagyon” is a word too many: the rewritten phrase has no such word."};
    // Neighbouring extra words make one mistake with a plural sentence: "ma sem" is one range from
    // 11 with length 6, not two ranges.
    QTest::addRow("two words too many")
        << int(FirstPerson) << 9 << "nem akarok ma sem otthon maradni" << QList<K>{K::WordExtra}
        << "nem akarok [ma sem] otthon maradni"
        << QStringList{
               "“ma sem”: these words are too many; the rewritten phrase has no such words."};
    // Extra words that repeat the text before the gap get their own explanation, and the capital M
    // and E in them draw no mistake of capitals.
    QTest::addRow("the lead-in typed too")
        << int(ThirdPerson) << 0 << "Ma reggel Edit korán akar felkelni" << QList<K>{K::WordExtra}
        << "[Ma reggel Edit] korán akar felkelni"
        << QStringList{
               "“Ma reggel Edit” stands already before the gap: type only the rewritten phrase."};
    // The full stop is a mistake apart from the words, and it comes second. The mark for the words
    // therefore ends before it.
    QTest::addRow("the closing typed too")
        << int(ThirdPerson) << 3 << "le akar menni a büfébe."
        << QList<K>{K::WordExtra, K::PunctuationGiven} << "le akar menni [a büfébe]."
        << QStringList{
               "“a büfébe” is already in the closing after the gap: type only the rewritten "
               "phrase.",
               "The closing after the gap gives the sentence its punctuation: leave out the “.”."};
    // Of two equal words the second is marked, at 11, since the first is where the phrase has it.
    QTest::addRow("akar typed twice")
        << int(ThirdPerson) << 0 << "korán akar akar felkelni" << QList<K>{K::WordExtra}
        << "korán akar [akar] felkelni"
        << QStringList{"“akar” is typed twice: the phrase has it once."};
    // The repeated word is the last one here, so the mark reaches the end of the text: start 24,
    // length 4.
    QTest::addRow("the infinitive typed twice")
        << int(ThirdPerson) << 2 << "három levelet akar írni írni" << QList<K>{K::WordExtra}
        << "három levelet akar írni [írni]"
        << QStringList{"“írni” is typed twice: the phrase has it once."};

    // Punctuation, capitals and the length of a vowel.
    QTest::addRow("full stop")
        << int(ThirdPerson) << 0 << "korán akar felkelni." << QList<K>{K::PunctuationGiven}
        << "korán akar felkelni[.]"
        << QStringList{
               "The closing after the gap gives the sentence its punctuation: leave out the “.”."};
    // A comma at the end is treated like a full stop, because the closing already supplies the
    // punctuation there; the comma inside the phrase further down gets a different sentence.
    QTest::addRow("comma")
        << int(FirstPerson) << 4 << "Nem akarok ebédelni," << QList<K>{K::PunctuationGiven}
        << "Nem akarok ebédelni[,]"
        << QStringList{
               "The closing after the gap gives the sentence its punctuation: leave out the “,”."};
    // The sign is found behind the second accepted order as well, so that order is not reported as
    // a mistake on top.
    QTest::addRow("exclamation mark after the other good order")
        << int(ThirdPerson) << 0 << "korán fel akar kelni!" << QList<K>{K::PunctuationGiven}
        << "korán fel akar kelni[!]"
        << QStringList{
               "The closing after the gap gives the sentence its punctuation: leave out the “!”."};
    QTest::addRow("comma inside the phrase")
        << int(ThirdPerson) << 1 << "Pontosan akar az irodába, érkezni"
        << QList<K>{K::PunctuationGiven} << "Pontosan akar az irodába[,] érkezni"
        << QStringList{"The rewritten phrase has no “,” in it: leave it out."};
    // The comma is taken off before the word is judged: "Pontosan," is not a changed word, and
    // only the sign at 8 is marked.
    QTest::addRow("comma after the first word")
        << int(ThirdPerson) << 1 << "Pontosan, akar az irodába érkezni"
        << QList<K>{K::PunctuationGiven} << "Pontosan[,] akar az irodába érkezni"
        << QStringList{"The rewritten phrase has no “,” in it: leave it out."};
    // The gap of this sentence follows "Ma reggel Edit", so the phrase goes on in small letters.
    // The tidying leaves the typed capital alone and the classifier has to name it.
    QTest::addRow("capital where the sentence goes on")
        << int(ThirdPerson) << 0 << "Korán akar felkelni" << QList<K>{K::Capital}
        << "[K]orán akar felkelni"
        << QStringList{"The word has no capital letter here: write K as a small letter."};
    // Only the letter is marked, at 17, not the word, and the capital at the start of the same
    // answer is right.
    QTest::addRow("capital inside the phrase")
        << int(ThirdPerson) << 1 << "Pontosan akar az Irodába érkezni" << QList<K>{K::Capital}
        << "Pontosan akar az [I]rodába érkezni"
        << QStringList{"The word has no capital letter here: write I as a small letter."};
    // Fixes the order of two small mistakes: the capital comes before the punctuation, so the mark
    // is on the H.
    QTest::addRow("capital and full stop")
        << int(FirstPerson) << 2 << "Három levelet akarok írni."
        << QList<K>{K::Capital, K::PunctuationGiven} << "[H]árom levelet akarok írni."
        << QStringList{
               "The word has no capital letter here: write H as a small letter.",
               "The closing after the gap gives the sentence its punctuation: leave out the “.”."};
    QTest::addRow("short vowel")
        << int(ThirdPerson) << 0 << "koran akar felkelni" << QList<K>{K::VowelLength}
        << "kor[a]n akar felkelni"
        << QStringList{"Here the word has á, not a: in Hungarian they are different letters."};
    // The accent is too many this time. The word must still be known as akar, or the answer would
    // be reported as having no form of it.
    QTest::addRow("long vowel in akar")
        << int(ThirdPerson) << 0 << "korán ákar felkelni" << QList<K>{K::VowelLength}
        << "korán [á]kar felkelni"
        << QStringList{"Here the word has a, not á: in Hungarian they are different letters."};
    QTest::addRow("short vowel in the infinitive")
        << int(FirstPerson) << 2 << "három levelet akarok irni" << QList<K>{K::VowelLength}
        << "három levelet akarok [i]rni"
        << QStringList{"Here the word has í, not i: in Hungarian they are different letters."};
    // The o and its accent arrive as two code points, which together are a correct ó. Counted in
    // composed letters the wrong a is at 4; in the pasted text it would be at 5.
    QTest::addRow("accent pasted apart")
        << int(ThirdPerson) << 7 << "5 o\u0301raig akar bent maradni" << QList<K>{K::VowelLength}
        << "5 ór[a]ig akar bent maradni"
        << QStringList{"Here the word has á, not a: in Hungarian they are different letters."};

    // Answers that fit no kind: today's message alone.
    QTest::addRow("nothing typed")
        << int(ThirdPerson) << 4 << "" << QList<K>{} << "" << QStringList();
    // The text is 211 characters long, of which 200 are one made-up word. The classifier must give
    // up on it and not report an extra word.
    QTest::addRow("a paste far longer than the phrase")
        << int(ThirdPerson) << 0 << "korán akar " + QString(200, u'x') << QList<K>{} << ""
        << QStringList();
    // Every word is right and typed twice in a row as a phrase. It is expected to draw nothing,
    // unlike a single repeated word, which is explained.
    QTest::addRow("the answer twice")
        << int(ThirdPerson) << 0 << "korán akar felkelni korán akar felkelni" << QList<K>{} << ""
        << QStringList();
}

// Each row, tidied as Next tidies it, is wrong and classified as its kinds,
// most useful first, with the first one's letters where the learner must look
// and each sentence as said; no text holds an answer that either story
// accepts.
void TstStoryFeedback::storyAnswers()
{
    QFETCH(int, teller);
    QFETCH(int, sentence);
    QFETCH(QString, typed);
    QFETCH(QList<MistakeKind>, kinds);
    QFETCH(QString, where);
    QFETCH(QStringList, says);

    const QString tidied = tidiedAt(teller, sentence, typed);
    // The accepted answer is taken from the story itself, so the check below follows the story if
    // its text changes.
    const ToldSentence& told = toldSentence(sentence, personOf(teller));
    // Guards the table: if the tidying turned a typed text into an accepted answer, the row would
    // prove nothing about mistakes.
    QVERIFY(tidied != told.answer && !told.alsoGood.contains(tidied));
    const Mistakes mistakes =
        classifyStoryAnswer(story()[std::size_t(sentence)], personOf(teller), tidied);

    QCOMPARE(kindsOf(mistakes), kinds);
    // Has to come before the loop, which reads mistakes by the index of says. QCOMPARE leaves the
    // function on a failure, so the loop cannot run past the end.
    QCOMPARE(mistakes.size(), says.size());
    for (qsizetype i = 0; i < says.size(); ++i) {
        const QString& said = says.at(i);
        // "~eszik" asks that "eszik" occurs somewhere in the sentence. The full wording is left to
        // the drill, so that a change there does not break these rows.
        if (said.startsWith(u'~'))
            QVERIFY2(mistakes.at(i).text.contains(said.mid(1)), qPrintable(mistakes.at(i).text));
        else
            QCOMPARE(mistakes.at(i).text, said);
    }
    // Rows without a kind end here; constFirst() below needs at least one mistake.
    if (mistakes.isEmpty())
        return;
    // Positions are counted in composed letters, so the tidied text is composed before it is cut.
    // Without this a letter with a separate accent would shift the marks after it by one.
    const QString letters = tidied.normalized(QString::NormalizationForm_C);
    QCOMPARE(marked(letters, mistakes.constFirst()), where);
    for (const Mistake& m : mistakes) {
        // A caret at the end of the text passes, since start may equal the size when length is 0.
        // This runs for all mistakes, while the marked text above covers just the first.
        QVERIFY(m.start >= 0 && m.length >= 0 && m.start + m.length <= letters.size());
        // Compared without regard to case, so that an accepted answer with a capital at its start
        // is also found inside a sentence in small letters.
        for (const QString& accepted : acceptedAnswers())
            QVERIFY2(!m.text.contains(accepted, Qt::CaseInsensitive), qPrintable(m.text));
    }
}

void TstStoryFeedback::acceptedAnswersAreNoMistake_data()
{
    // These rows are made from the story and not written by hand, so a new sentence or another
    // accepted order is covered without a change here.
    QTest::addColumn<int>("teller");
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("accepted");
    for (int i = 0; i < SentenceCount; ++i) {
        for (const int teller : {int(ThirdPerson), int(FirstPerson)}) {
            const ToldSentence& told = toldSentence(i, personOf(teller));
            // The answer itself names the row, so a failure shows at once which one it is.
            // addRow() takes a format string, hence the "%s" before the text.
            for (const QString& accepted : QStringList{told.answer} + told.alsoGood)
                QTest::addRow("%s", qPrintable(accepted)) << teller << i << accepted;
        }
    }
}

// Every accepted answer, as typed with blanks and a small first letter and
// tidied, is still right and is no mistake of any kind.
void TstStoryFeedback::acceptedAnswersAreNoMistake()
{
    QFETCH(int, teller);
    QFETCH(int, sentence);
    QFETCH(QString, accepted);
    // Puts a blank in front, makes the first letter small and doubles the blanks between words:
    // "Együtt akarnak moziba menni" becomes " együtt  akarnak  moziba  menni".
    const QString typed =
        u' ' + accepted.left(1).toLower() + QString(accepted.mid(1)).replace(u' ', "  ");
    const QString tidied = tidiedAt(teller, sentence, typed);
    // Shows that the tidied text would be accepted, so the silence of the classifier below is
    // about a right answer.
    QCOMPARE(typedAnswer(tidied), accepted);
    const StorySentence& both = story()[std::size_t(sentence)];
    QVERIFY(classifyStoryAnswer(both, personOf(teller), tidied).isEmpty());
    // The raw text goes in as well: the classifier must accept the extra blanks and the small
    // first letter without help from the tidying.
    QVERIFY(classifyStoryAnswer(both, personOf(teller), typed).isEmpty());
}

namespace {

// The facts of the fixture, apart from the classifier's: the forms of akar
// by the person of the story's telling, and the infinitives of the story.
struct AkarFacts
{
    // The form that the accepted answer uses, and so the right one for that sentence and telling.
    QString present;
    QStringList otherPresent; // the other persons' present forms
    QStringList notPresent;   // definite, past, conditional, infinitive
};

// Expects one of the four forms that have an entry in the map below; any other text, "akarsz"
// included, makes at() throw std::out_of_range.
AkarFacts akarFacts(const QString& present)
{
    // The six present indefinite forms. Taking out the right one leaves five wrong ones, for
    // "akar" these are akarok, akarsz, akarunk, akartok and akarnak.
    const QStringList all = {"akarok", "akarsz", "akar", "akarunk", "akartok", "akarnak"};
    // The first three forms of each list are in the same person as their key, so only the kind of
    // form is wrong with them. The infinitive "akarni" has no person and is in every list.
    const std::map<QString, QStringList> notPresent = {
        {"akar", {"akarja", "akart", "akarna", "akarni"}},
        {"akarok", {"akarom", "akartam", "akarnék", "akarni"}},
        {"akarnak", {"akarják", "akartak", "akarnának", "akarni"}},
        {"akarunk", {"akarjuk", "akartunk", "akarnánk", "akarni"}},
    };
    QStringList others = all;
    others.removeAll(present);
    return {present, others, notPresent.at(present)};
}

// Written in small letters, so a word of an answer has to be made small before it is looked up.
// "felkelni" stands with its prefix, while for "le akar menni" the word to find is plain "menni".
const QStringList StoryInfinitives = {"felkelni", "érkezni", "írni",    "menni",      "ebédelni",
                                      "enni",     "inni",    "maradni", "telefonálni"};

// A wrong answer made from the story's answer, and the kind of mistake
// that must come first for it.
struct Made
{
    // The text before tidying; the test tidies it as it would a learner's answer.
    QString typed;
    MistakeKind kind;
    QString says; // what the first sentence must name to be true of this answer
};

} // namespace

// The names are also the keys by which everySentenceByFamily() chooses what to build, so they must
// agree letter for letter. A name without a branch there builds nothing and fails on the count at
// the end.
void TstStoryFeedback::everySentenceByFamily_data()
{
    QTest::addColumn<QString>("family");
    for (const char* family :
         {"akar in another person", "another form of akar", "akar misspelt",
          "akar joined to the word before", "a single n or a letter doubled in the infinitive",
          "the infinitive with a personal ending", "another verb's infinitive",
          "a word typed twice", "a comma inside the phrase"})
        QTest::addRow("%s", family) << QString::fromLatin1(family);
}

// Each family of wrong answer, made from every sentence of both tellings by
// the fixture's own facts, gets its kind first, its letters inside the
// answer and no sentence that gives an accepted answer away; the counts per
// family are printed.
void TstStoryFeedback::everySentenceByFamily()
{
    QFETCH(QString, family);
    int made = 0;
    for (int i = 0; i < SentenceCount; ++i) {
        for (const int teller : {int(ThirdPerson), int(FirstPerson)}) {
            const ToldSentence& told = toldSentence(i, personOf(teller));
            const QStringList words = told.answer.split(u' ');
            // Finds the form of akar by its first four letters, which all four forms used by the
            // story share. The search has no end check, so it relies on each answer having such a
            // word in small letters.
            qsizetype akar = 0;
            while (!words.at(akar).startsWith(QLatin1String("akar")))
                ++akar;
            // The infinitive may open the sentence with a capital, so the word is made small for
            // the lookup. An answer whose infinitive is not in StoryInfinitives would send the
            // search past the end.
            qsizetype infinitive = 0;
            while (!StoryInfinitives.contains(words.at(infinitive).toLower()))
                ++infinitive;
            const AkarFacts facts = akarFacts(words.at(akar));
            // Works on a copy, so words stays as the accepted answer for the next case. On "korán
            // akar felkelni", with(1, "akarok") gives "korán akarok felkelni".
            const auto with = [&words](qsizetype at, const QString& word) {
                QStringList changed = words;
                changed[at] = word;
                return changed.join(u' ');
            };
            QList<Made> cases;
            using K = MistakeKind;
            if (family == QLatin1String("akar in another person")) {
                // Five cases per sentence. The explanation has to name the verb as this telling
                // conjugates it, because that is where the person comes from.
                for (const QString& form : facts.otherPresent)
                    cases.append(
                        {with(akar, form), K::AkarPerson,
                         QStringLiteral("the verb of the phrase, “%1”").arg(told.conjugatedVerb)});
            } else if (family == QLatin1String("another form of akar")) {
                // Four cases per sentence. The typed form must be quoted, so a general remark on
                // akar would not pass.
                for (const QString& form : facts.notPresent)
                    cases.append({with(akar, form), K::AkarForm, u'“' + form + u'”'});
            } else if (family == QLatin1String("akar misspelt")) {
                // Both slips are made at the same place for each person: "akar" gives "akr" and
                // "akkar", "akarok" gives "akrok" and "akkarok".
                const QString& a = facts.present;
                const QString meant = u'“' + a + u'”';
                cases.append({with(akar, a.left(2) + a.mid(3)), K::Misspelling, meant}); // akr
                cases.append({with(akar, a.left(2) + a.mid(1)), K::Misspelling, meant}); // akkar
            } else if (family == QLatin1String("akar joined to the word before")) {
                QStringList joined = words;
                // The right side is evaluated first, so the form of akar is out of the list before
                // it is added to its neighbour: "le", "akar", "menni" become "leakar", "menni".
                // This needs a word before akar.
                joined[akar - 1] += joined.takeAt(akar);
                cases.append({joined.join(u' '), K::WordsJoined,
                              QStringLiteral("“%1” and “%2” stand apart")
                                  .arg(words.at(akar - 1), words.at(akar))});
            } else if (family ==
                       QLatin1String("a single n or a letter doubled in the infinitive")) {
                const QString& inf = words.at(infinitive);
                // The index of the n in the final -ni. For "menni" it is 3.
                const qsizetype n = inf.size() - 2;
                const QString meant = u'“' + inf + u'”';
                // Only infinitives with a double n can lose one: "menni" has n at 2 and 3 and
                // gives "men" + "i" = "meni". "felkelni" has l before its n and gets no such case.
                if (inf.at(n - 1) == u'n')
                    cases.append(
                        {with(infinitive, inf.left(n) + inf.mid(n + 1)), K::Misspelling, meant});
                // Applies to every infinitive, so the family has at least one case per sentence:
                // "menni" gives "mennii".
                cases.append({with(infinitive, inf + u'i'), K::Misspelling, meant});
            } else if (family == QLatin1String("the infinitive with a personal ending")) {
                const QString& inf = words.at(infinitive);
                const bool back = !inf.contains(QRegularExpression(QStringLiteral("[eéií]")));
                const QString typed = inf + (back ? u'a' : u'e');
                cases.append(
                    {with(infinitive, typed), K::NotInfinitive,
                     QStringLiteral("“%1” is the infinitive with a personal ending").arg(typed)});
            } else if (family == QLatin1String("another verb's infinitive")) {
                for (const QString& other : StoryInfinitives) {
                    // The verb's own infinitive would rebuild the accepted answer, so it is left
                    // out and eight others remain.
                    if (other == words.at(infinitive).toLower())
                        continue;
                    // When the infinitive opens the phrase, its replacement gets a capital too, so
                    // that the verb is the only thing changed.
                    const QString typed =
                        infinitive == 0 ? other.left(1).toUpper() + other.mid(1) : other;
                    cases.append({with(infinitive, typed), K::OtherVerb,
                                  QStringLiteral("the verb of this phrase is “%1”")
                                      .arg(told.conjugatedVerb)});
                }
            } else if (family == QLatin1String("a word typed twice")) {
                // Each word in turn is doubled in place: "korán korán akar felkelni", then "korán
                // akar akar felkelni", and so on. For the last word the insertion is at the end of
                // the list.
                for (qsizetype w = 0; w < words.size(); ++w) {
                    QStringList twice = words;
                    twice.insert(w + 1, words.at(w));
                    cases.append({twice.join(u' '), K::WordExtra,
                                  QStringLiteral("“%1” is typed twice").arg(words.at(w))});
                }
            } else if (family == QLatin1String("a comma inside the phrase")) {
                // Stops before the last word, since a comma after it would be at the end of the
                // phrase and gets the sentence about the closing instead.
                for (qsizetype w = 0; w + 1 < words.size(); ++w)
                    cases.append({with(w, words.at(w) + u','), K::PunctuationGiven,
                                  QStringLiteral("no “,” in it")});
            }
            for (const Made& c : std::as_const(cases)) {
                // Counted before the checks, so the printed number is that of the answers built,
                // not of the explanations received.
                ++made;
                const QString tidied = tidiedAt(teller, i, c.typed);
                const Mistakes mistakes =
                    classifyStoryAnswer(story()[std::size_t(i)], personOf(teller), tidied);
                // Comes before constFirst(), which needs a mistake to be there. The typed text is
                // the message, because the row's name gives only the family.
                QVERIFY2(!mistakes.isEmpty(), qPrintable(c.typed));
                // The kind alone is not enough: the text must also name the right word for this
                // answer. Later mistakes in the list are allowed and are checked only for their
                // range and for giving nothing away.
                QVERIFY2(mistakes.constFirst().kind == c.kind &&
                             mistakes.constFirst().text.contains(c.says),
                         qPrintable(c.typed + QStringLiteral(": ") + mistakes.constFirst().text));
                for (const Mistake& m : mistakes) {
                    QVERIFY(m.start >= 0 && m.start + m.length <= tidied.size());
                    for (const QString& accepted : acceptedAnswers())
                        QVERIFY2(!m.text.contains(accepted, Qt::CaseInsensitive),
                                 qPrintable(m.text));
                }
            }
        }
    }
    // Without this, a family name that matches no branch would pass with nothing tested.
    QVERIFY(made > 0);
    // Reached only when all cases passed, since a failed check leaves the function at once.
    qInfo("%s: %d answers, every one explained", qPrintable(family), made);
}

void TstStoryFeedback::infinitiveKindsInTheDrillsOrder_data()
{
    // No column for the telling: the test uses the third person throughout, because the infinitive
    // does not depend on the person.
    QTest::addColumn<int>("sentence");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("infinitive"); // the last word typed
    // Wrong infinitives of irregular verbs, built on a conjugated form: the right ones are "enni",
    // "inni" and "menni".
    QTest::addRow("eszikni") << 5 << "egy szendvicset akar eszikni"
                             << "eszikni";
    QTest::addRow("iszikni") << 6 << "egy kólát akar iszikni"
                             << "iszikni";
    QTest::addRow("megyni") << 3 << "le akar megyni"
                            << "megyni";
}

// What the story says of a wrong infinitive is what the drill says of it, in
// the drill's order: one order for both.
void TstStoryFeedback::infinitiveKindsInTheDrillsOrder()
{
    QFETCH(int, sentence);
    QFETCH(QString, typed);
    QFETCH(QString, infinitive);
    // Taken before a local variable named story is declared below; from that point on the name
    // hides the function.
    const StorySentence& both = story()[std::size_t(sentence)];
    // The story's infinitive, and the typed one: the last words of these.
    QCOMPARE(typed.split(u' ').constLast(), infinitive);
    // The accepted third-person answers used here end in the infinitive, so "egy szendvicset akar
    // enni" gives "enni". A row for a sentence that ends otherwise would hand the drill a wrong
    // word.
    const QString right = toldSentence(sentence, StoryPerson::Third).answer.split(u' ').constLast();
    const Mistakes drill = infinitiveMistakes(both.verb, right, infinitive);
    // If the drill said nothing, two empty lists would compare as equal and the test would prove
    // nothing.
    QVERIFY(!drill.isEmpty());
    const Mistakes story = classifyStoryAnswer(both, StoryPerson::Third, typed);
    // The story passes on at most the first two of the drill's mistakes. If the drill finds one,
    // the story must have exactly that one.
    QCOMPARE(kindsOf(story), kindsOf(drill).mid(0, 2));
    // The lists of kinds are equal by now, so the story has no more entries than the drill and the
    // index k is valid in both.
    for (qsizetype k = 0; k < story.size(); ++k)
        QCOMPARE(story.at(k).text, drill.at(k).text);
}

// Makes a main() with a core application and no graphical one, so the test runs without a display.
// The include after it brings in the meta-object code that Q_OBJECT needs for a class defined in a
// .cpp file.
QTEST_GUILESS_MAIN(TstStoryFeedback)
#include "tst_story_feedback.moc"
