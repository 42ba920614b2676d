/*
 * Checks what the mistake finder says about wrong Hungarian answers: possessive forms of nouns and
 * infinitives of verbs. The _data slots derive answers from the fixture tables or list them by
 * hand; the slot of the same name then fetches a row, calls the finder and compares kinds, spans
 * or sentences. checkMistake is shared by the two tests built from the tables, while the
 * hand-written rows compare whole sentences. Where a row has a language, a Language object changes
 * the application's translators for that row, so it must exist before the finder is called.
 */
#include "core/drill/drill_state.h"
#include "core/drill/word_tables.h"
#include "core/feedback/infinitive_mistakes.h"
#include "core/feedback/noun_mistakes.h"
#include "support/grammar_fixture.h"
#include "support/word_fixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>
#include <memory>

// The kinds of mistake of a wrong answer, over the whole noun table (every
// noun, every person) and the 74 verbs. Each kind's typical wrong form is
// built here from the word fixture, apart from the program's rules: the
// fixture's stem, form and second forms, and the grammar of the lesson.
class TstMistakes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its rows by name: nounKinds_data() runs first and nounKinds() then
    // runs once for each row it added. Renaming one of a pair without the other breaks the link.
    void nounKinds_data();
    void nounKinds();
    void acceptedNouns_data();
    void acceptedNouns();
    void verbKinds_data();
    void verbKinds();
    void acceptedInfinitives();
    void explained_data();
    void explained();
    void takenApart_data();
    void takenApart();
};

// Lets a MistakeKind travel through QVariant-based test columns, alone or in a QList. It has to
// stand outside the anonymous namespace and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(MistakeKind)

namespace {

// Indexed from 0, while the finder counts persons from 1, so person 1 is PersonNames[0].
const char* const PersonNames[3] = {"1st person", "2nd person", "3rd person"};

// Where the span is not stated exactly: the letters outside it stand as they
// do in the right form, so that typing over it can give that form.
constexpr int AnyRightSpan = -1;

// The first vowel of the word with its accent mark taken off or put on:
// "bútor" gives "butor", "ablak" gives "áblak"; -1 where it has no vowel.
int toggleFirstAccent(QString& word)
{
    // The two strings run in parallel: the letter at a position in one is the partner of the
    // letter at the same position in the other, ö with ő and ü with ű. Both must keep the same
    // order and length. Capital vowels are in neither string and are passed over.
    const QString plain = QStringLiteral("aeiouöü");
    const QString marked = QStringLiteral("áéíóúőű");
    for (int i = 0; i < word.size(); ++i) {
        const int p = int(plain.indexOf(word.at(i)));
        const int m = int(marked.indexOf(word.at(i)));
        // One letter replaces one letter, so the word keeps its size and the index returned can
        // serve directly as the start of a span of length 1.
        if (p >= 0) {
            word[i] = marked.at(p);
            return i;
        }
        if (m >= 0) {
            word[i] = plain.at(m);
            return i;
        }
    }
    return -1;
}

// One wrong answer with what must be found in it. The span counts letters of the wrong answer, not
// of the right form; length 0 marks a gap where something is left out, as in "ablakm" at 5,
// between k and m.
struct Typical
{
    QString answer;
    MistakeKind kind;
    int start;
    int length;
};

// The interface's languages: the texts of every one hold no accepted answer.
const char* const Languages[] = {"en", "de", "hu"};

// Puts the program's translation of the language in place for the row, and
// takes it away again at the end.
class Language
{
public:
    // English is the language of the source texts, so it needs no translator. For another code a
    // failed load drops the translator again, which is how loaded() can tell the test that the row
    // would otherwise run in the wrong language.
    explicit Language(const QString& code)
    {
        if (code == QLatin1String("en"))
            return;
        m_translator = std::make_unique<QTranslator>();
        if (m_translator->load(QStringLiteral(":/i18n/zimbo_%1.qm").arg(code)))
            QCoreApplication::installTranslator(m_translator.get());
        else
            m_translator.reset();
    }
    // Runs also when a QVERIFY or QCOMPARE leaves the test slot early, so a failed German row does
    // not leave its texts in place for the next row.
    ~Language()
    {
        if (m_translator)
            QCoreApplication::removeTranslator(m_translator.get());
    }
    // True for English without a translator; for other languages only when the file was loaded and
    // installed. Tests ask this before they trust any sentence.
    bool loaded(const QString& code) const { return code == QLatin1String("en") || m_translator; }

private:
    std::unique_ptr<QTranslator> m_translator;
};

// Expects the given kind as the first one found, with at most one more beside it. The checks
// return from this helper only, not from the slot that calls it, so it should stay the last step
// of its callers.
void checkMistake(const Mistakes& found, const QString& answer, MistakeKind kind, int start,
                  int length, const QStringList& accepted, const QString& right)
{
    // Comes first because found.front() below needs at least one element.
    QVERIFY2(!found.isEmpty(), "no kind found");
    QVERIFY(found.size() <= 2);
    const auto it = std::find_if(found.begin(), found.end(),
                                 [kind](const Mistake& mistake) { return mistake.kind == kind; });
    QVERIFY2(it != found.end(), "the kind is not among those found");
    // Being among the kinds found is not enough; it must lead. Once this passes, the iterator
    // points at the first mistake, since find_if stops at the first match, so the span checked
    // below is that of the leading mistake.
    QCOMPARE(found.front().kind, kind);
    // For the right form "ablakom" and the answer "ablakod", a span of start 6 and length 1 leaves
    // "ablako" before it and nothing after it, and both fit the right form.
    if (start == AnyRightSpan) {
        QVERIFY(it->length >= 0 && it->start + it->length <= answer.size());
        QVERIFY(right.startsWith(answer.left(it->start)));
        QVERIFY(right.endsWith(answer.mid(it->start + it->length)));
        // Keeps the two outer parts from overlapping in the right form. With "autóóm" for "autóm",
        // an empty span at 4 leaves "autó" and "óm": each fits its end, but together they are 6
        // letters against 5, so no typing in the gap could give the right form.
        QVERIFY(it->start + (answer.size() - it->start - it->length) <= right.size());
    } else {
        QCOMPARE(it->start, start);
        QCOMPARE(it->length, length);
    }
    // A second mistake is held to the same rule as the first: its sentence may not give the answer
    // away. The search ignores case and also matches inside longer words.
    for (const Mistake& mistake : found) {
        QVERIFY(!mistake.text.isEmpty());
        for (const QString& form : accepted)
            QVERIFY2(!mistake.text.contains(form, Qt::CaseInsensitive), qPrintable(mistake.text));
    }
}

} // namespace

void TstMistakes::nounKinds_data()
{
    // The values streamed into each row below must follow the order of these columns, and
    // nounKinds() fetches them by these names.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<MistakeKind>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("accepted");

    const QList<NounRow> table = nounTable();
    // A table of the wrong length stops here, before any row is made, so a shortened table cannot
    // pass by testing less. The cast gives both sides the type that size() returns.
    QCOMPARE(table.size(), qsizetype(DrillState::NounCount));
    for (const NounRow& row : table) {
        QCOMPARE_GE(row.index, 0);
        for (int person = 1; person <= 3; ++person) {
            const int p = person - 1;
            const QString& right = row.forms[p];
            const QString& stem = row.stems[p];
            // The suffix is cut off by length, which is right only if the form really begins with
            // the stem: "gyomrom" with the stem "gyomr" leaves "om".
            QVERIFY(right.startsWith(stem));
            const QString suffix = right.mid(stem.size());
            // The main form has to stay first: nounKinds() takes accepted.front() as the right
            // form that spans are measured against. A second form is added after it.
            QStringList accepted = {right};
            if (!row.alsoAccepted[p].isEmpty())
                accepted.append(row.alsoAccepted[p]);

            QList<Typical> typical;
            // The same noun's forms for the two other persons. Where the words differ depends on
            // the noun, so the span is only checked for fitting the right form.
            for (int other = 0; other < 3; ++other) {
                if (other != p)
                    typical.append({row.forms[other], MistakeKind::OtherPerson, AnyRightSpan, 0});
            }
            // The dictionary form where the noun has a stem of its own, and
            // in the 3rd person the stem of persons 1 and 2 (hidja).
            if (stem != lengthened(row.noun))
                typical.append(
                    {lengthened(row.noun) + suffix, MistakeKind::OwnStem, AnyRightSpan, 0});
            // For híd the 3rd person stem is the noun itself and persons 1 and 2 have "hid", so
            // "hid" + "ja" is the wrong form. The comparison with the noun leaves out words like
            // ajtó, whose 3rd person has a stem of its own; for them the dictionary form above is
            // the mistake.
            if (person == 3 && row.stems[0] != stem && stem == row.noun)
                typical.append({row.stems[0] + suffix, MistakeKind::OwnStem, AnyRightSpan, 0});
            // The stem differs from the noun only by its lengthened last vowel. For szoba in the
            // 1st person the stem is "szobá", the wrong form "szobam", and the span the short a at
            // 5 - 1 = 4.
            if (stem == lengthened(row.noun) && stem != row.noun)
                typical.append({row.noun + suffix, MistakeKind::FinalVowelLength,
                                int(row.noun.size()) - 1, 1});
            // In these persons the suffix is an optional linking vowel and one closing consonant:
            // "om" splits into "o" and "m", while the "m" of autó leaves the vowel empty.
            if (person < 3) {
                const QString vowel = suffix.chopped(1);
                const QString ending = suffix.right(1);
                // Only a form with a linking vowel can lose it. ablak gives "ablakm" with an empty
                // span at 5, where the vowel belongs.
                if (!vowel.isEmpty())
                    typical.append({stem + ending, MistakeKind::LinkingVowel, int(stem.size()), 0});
                // Tries the four linking vowels except the right one, each marked as one wrong
                // letter after the stem. A noun without a linking vowel gets all four, such as
                // "autóom". A vowel that makes an accepted second form is dropped further down.
                for (const QString other : {"o", "a", "e", "ö"}) {
                    if (other != vowel)
                        typical.append({stem + other + ending, MistakeKind::LinkingVowel,
                                        int(stem.size()), 1});
                }
            } else if (suffix.startsWith(u'j')) {
                // The form has j, so the mistake is to leave it out: "bankja" becomes "banka",
                // with an empty span at 4.
                typical.append(
                    {stem + suffix.mid(1), MistakeKind::ThirdPersonEnding, int(stem.size()), 0});
            } else {
                // The form has no j, so the mistake is to put one in: "ablaka" becomes "ablakja",
                // with the j at 5 as the span.
                typical.append(
                    {stem + u'j' + suffix, MistakeKind::ThirdPersonEnding, int(stem.size()), 1});
            }
            QString accent = right;
            const int at = toggleFirstAccent(accent);
            // A changed accent can produce an answer that already stands for another kind. "hidam"
            // becomes "hídam", which was added above as OwnStem; adding it again as VowelLength
            // would make two rows demand different first kinds for the same answer.
            const bool other =
                std::any_of(typical.begin(), typical.end(),
                            [&accent](const Typical& t) { return t.answer == accent; });
            if (at >= 0 && !other)
                typical.append({accent, MistakeKind::VowelLength, at, 1});
            // Only the first letter changes, so "Ablakom" has the span 0 to 1. The form must not
            // be empty here.
            QString capital = right;
            capital[0] = capital[0].toUpper();
            typical.append({capital, MistakeKind::Capital, 0, 1});

            // The index is part of the name so that rows of nouns spelled alike could still be
            // told apart in the test output.
            const QString name = QStringLiteral("%1 (%2), %3")
                                     .arg(row.noun)
                                     .arg(row.index)
                                     .arg(QLatin1String(PersonNames[p]));
            // Some forms built as wrong are right for a noun with two accepted forms: fotel takes
            // o or e, so its "fotelem" is skipped here instead of being expected as a mistake.
            for (const Typical& t : typical) {
                if (accepted.contains(t.answer))
                    continue;
                // The same answer is tested once in each language, because the sentences, and with
                // them the chance of giving away an accepted form, differ by language.
                for (const char* language : Languages) {
                    QTest::addRow("%s, %s: %s", language, qPrintable(name), qPrintable(t.answer))
                        << QString::fromLatin1(language) << row.index << person << t.answer
                        << t.kind << t.start << t.length << accepted;
                }
            }
        }
    }
}

// The translation object stays alive to the end of the slot, so the mistakes are both found and
// read with the row's language in place.
void TstMistakes::nounKinds()
{
    QFETCH(QString, language);
    const Language translation(language);
    QVERIFY(translation.loaded(language));
    QFETCH(int, index);
    QFETCH(int, person);
    QFETCH(QString, answer);
    QFETCH(MistakeKind, kind);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QStringList, accepted);
    checkMistake(nounMistakes(index, person, answer), answer, kind, start, length, accepted,
                 accepted.front());
}

void TstMistakes::acceptedNouns_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("answer");
    for (const NounRow& row : nounTable()) {
        for (int p = 0; p < 3; ++p) {
            // The second form is empty where a noun has none, and an empty answer is not an
            // accepted one, so it makes no row.
            for (const QString& answer : {row.forms[p], row.alsoAccepted[p]}) {
                if (!answer.isEmpty())
                    QTest::addRow("%s (%d), %s", qPrintable(answer), row.index, PersonNames[p])
                        << row.index << p + 1 << answer;
            }
        }
    }
}

void TstMistakes::acceptedNouns()
{
    QFETCH(int, index);
    QFETCH(int, person);
    QFETCH(QString, answer);
    // An accepted answer must give no mistake at all, and this holds for second forms as much as
    // for main forms. Comparing the size shows how many were found when it fails.
    QCOMPARE(nounMistakes(index, person, answer).size(), 0);
}

void TstMistakes::verbKinds_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<MistakeKind>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("accepted");

    const QList<VerbRow> table = verbTable();
    QCOMPARE(table.size(), qsizetype(DrillState::VerbCount));
    for (const VerbRow& row : table) {
        QCOMPARE_GE(row.index, 0);
        // The stem is what -ni or its vowel is added to: dolgozik loses its last two letters and
        // gives "dolgoz", while tanul stays whole.
        const bool ik = row.verb.endsWith(QStringLiteral("ik"));
        const QString stem = ik ? row.verb.chopped(2) : row.verb;
        const QString& right = row.infinitive;
        // The fixture's infinitive itself decides the class of the verb. "dolgoz" + "ni" is plain,
        // "tanít" + "ani" has a vowel, and eszik is neither, since "eszni" is not "enni", so it
        // counts as irregular. The first two cannot both hold, as their lengths differ.
        const bool plain = right == stem + QStringLiteral("ni");
        const bool withVowel =
            right == stem + QStringLiteral("ani") || right == stem + QStringLiteral("eni");
        const int stemSize = int(stem.size());

        QList<Typical> typical;
        if (plain || withVowel) {
            // "dolgozikni" has its leftover ik at 6, right after the stem. Irregular -ik verbs get
            // no such row: for "eszikni" the irregular infinitive is named first and IkKept
            // second, and checkMistake wants the expected kind in front.
            if (ik)
                typical.append({row.verb + QStringLiteral("ni"), MistakeKind::IkKept, stemSize, 2});
            // Turns the rule round: a verb that needs the vowel loses it, "tanítni" with a gap at
            // 5, and a plain one gets an e too many, "dolgozeni" with the e at 6.
            if (withVowel)
                typical.append({stem + QStringLiteral("ni"), MistakeKind::InfinitiveLinkingVowel,
                                stemSize, 0});
            else
                typical.append({stem + QStringLiteral("eni"), MistakeKind::InfinitiveLinkingVowel,
                                stemSize, 1});
        } else {
            // The infinitive the rule would give, such as "eszni" or "megyni". Which letters are
            // wrong differs from verb to verb, so the span is not fixed.
            typical.append(
                {stem + QStringLiteral("ni"), MistakeKind::IrregularInfinitive, AnyRightSpan, 0});
        }
        // The dictionary form of a Hungarian verb is itself its present tense for he or she, so
        // typing it unchanged counts as a conjugated form.
        typical.append({row.verb, MistakeKind::ConjugatedForm, AnyRightSpan, 0});
        QString accent = right;
        const int at = toggleFirstAccent(accent);
        // "tanítani" becomes "tánítani" with the span at 1. An infinitive without a lower-case
        // vowel would simply give no such row.
        if (at >= 0)
            typical.append({accent, MistakeKind::VowelLength, at, 1});
        QString capital = right;
        capital[0] = capital[0].toUpper();
        typical.append({capital, MistakeKind::Capital, 0, 1});

        for (const Typical& t : typical) {
            for (const char* language : Languages) {
                QTest::addRow("%s, %s (%d): %s", language, qPrintable(row.verb), row.index,
                              qPrintable(t.answer))
                    << QString::fromLatin1(language) << row.index << t.answer << t.kind << t.start
                    << t.length << QStringList{right};
            }
        }
    }
}

void TstMistakes::verbKinds()
{
    QFETCH(QString, language);
    const Language translation(language);
    QVERIFY(translation.loaded(language));
    QFETCH(int, index);
    QFETCH(QString, answer);
    QFETCH(MistakeKind, kind);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QStringList, accepted);
    // The row carries just the index, and the verb and infinitive are looked up by it, while the
    // wrong answer was built from the fixture's words. The fixture's index must therefore name the
    // same verb in both places.
    const Mistakes found = infinitiveMistakes(verbAt(index), infinitiveAt(index), answer);
    checkMistake(found, answer, kind, start, length, accepted, accepted.front());
}

// Has no rows of its own: the loop runs in one go and the first verb that fails ends the slot.
void TstMistakes::acceptedInfinitives()
{
    for (const VerbRow& row : verbTable())
        QCOMPARE(infinitiveMistakes(row.verb, row.infinitive, row.infinitive).size(), 0);
    // A verb the table does not hold is found by nothing.
    QCOMPARE(verbOfInfinitive(QStringLiteral("aludni")), QString());
    // An infinitive that opens a sentence has a capital, and the lookup must still find its verb,
    // given back in small letters.
    QCOMPARE(verbOfInfinitive(QStringLiteral("Felkelni")), QStringLiteral("felkel"));
}

// The sentences the learner reads, for the kinds of the lesson's own
// examples, and answers that fit no kind.
void TstMistakes::explained_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("index"); // a noun's; -1 for a verb
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<QString>("answer");
    // The kinds in the order in which they must be found; the next column holds their sentences in
    // the same order, joined by one space.
    QTest::addColumn<QList<MistakeKind>>("kinds");
    QTest::addColumn<QString>("text");

    using K = MistakeKind;
    // Both helpers below hold this variable by reference, so assigning a new code later switches
    // the language of the rows added after it. It also starts the row name, which keeps "en:
    // kertom" and "de: kertom" apart.
    QString language = QStringLiteral("en");
    auto noun = [&language](const char* name, int index, int person, const char* answer,
                            QList<MistakeKind> kinds, const char* text) {
        QTest::addRow("%s: %s", qPrintable(language), name)
            << language << index << person << QString() << QString() << QString::fromUtf8(answer)
            << kinds << QString::fromUtf8(text);
    };
    // Index -1 and person 0 only fill the noun's columns; the negative index is what sends the row
    // to infinitiveMistakes.
    auto verb = [&language](const char* name, const char* verb, const char* infinitive,
                            const char* answer, QList<MistakeKind> kinds, const char* text) {
        QTest::addRow("%s: %s", qPrintable(language), name)
            << language << -1 << 0 << QString::fromUtf8(verb) << QString::fromUtf8(infinitive)
            << QString::fromUtf8(answer) << kinds << QString::fromUtf8(text);
    };
    // Another person, the linking vowel with each reason that decides it.
    noun("ablakod for the 1st person", 0, 1, "ablakod", {K::OtherPerson},
         "That is the 2nd person (your). The 1st person (my) is asked.");
    noun("ablakam", 0, 1, "ablakam", {K::LinkingVowel},
         "ablak has back vowels (a, o, u), so the vowel between the stem and -m is o.");
    // Two things are wrong at once: -d belongs to the 2nd person, and a is not ablak's vowel. The
    // second sentence speaks of -d, the ending that was typed, not of the -m that is asked.
    noun("ablakad for the 1st person", 0, 1, "ablakad", {K::OtherPerson, K::LinkingVowel},
         "That is the ending of the 2nd person (your). The 1st person (my) is asked. ablak has "
         "back vowels (a, o, u), so the vowel between the stem and -d is o.");
    noun("kertom", 44, 1, "kertom", {K::LinkingVowel},
         "The vowels of kert are front vowels and the last of them is unrounded (e, é, i, í), so "
         "the vowel between the stem and -m is e.");
    noun("szemöm: unrounded, not only front", 41, 1, "szemöm", {K::LinkingVowel},
         "The vowels of szem are front vowels and the last of them is unrounded (e, é, i, í), so "
         "the vowel between the stem and -m is e.");
    noun("tükrem", 46, 2, "tükred", {K::LinkingVowel},
         "The vowels of tükör are front vowels and the last of them is rounded (ö, ő, ü, ű), so "
         "the vowel between the stem and -d is ö.");
    // The same noun gets two different sentences. ö is what a rounded front vowel would lead one
    // to expect, so it is named and ruled out; for the o of the next row only the right vowel is
    // given.
    noun("fülöm: e as a property of the word", 33, 1, "fülöm", {K::LinkingVowel},
         "fül is one of the words that take e, not ö, between the stem and -m.");
    noun("fülom", 33, 1, "fülom", {K::LinkingVowel}, "fül takes e between the stem and -m.");
    noun("házom", 84, 1, "házom", {K::LinkingVowel},
         "ház is one of the words that take a, not o, between the stem and -m.");
    noun("hidem: a, and nothing said of o", 29, 1, "hidem", {K::LinkingVowel},
         "híd takes a between the stem and -m.");
    // telefon mixes front and back vowels, so no harmony rule is offered as a reason and the
    // sentence states just the vowel.
    noun("telefonem: mixed vowels", 20, 1, "telefonem", {K::LinkingVowel},
         "telefon takes o between the stem and -m.");
    noun("fotelam: both vowels accepted", 15, 1, "fotelam", {K::LinkingVowel},
         "fotel takes o or e between the stem and -m.");
    noun("pulóverom, where the vowels and the table disagree", 101, 1, "pulóverom",
         {K::LinkingVowel}, "pulóver takes e between the stem and -m.");
    noun("autóom", 47, 1, "autóom", {K::LinkingVowel},
         "autó ends in a vowel, so -m follows it directly, with no vowel between.");
    // A wrong vowel also written long: the vowel rule once, about the right vowel.
    noun("ablakám", 0, 1, "ablakám", {K::LinkingVowel},
         "ablak has back vowels (a, o, u), so the vowel between the stem and -m is o.");
    noun("házóm", 84, 1, "házóm", {K::LinkingVowel},
         "ház is one of the words that take a, not o, between the stem and -m.");
    noun("tükrém", 46, 1, "tükrém", {K::LinkingVowel},
         "The vowels of tükör are front vowels and the last of them is rounded (ö, ő, ü, ű), so "
         "the vowel between the stem and -m is ö.");
    noun("autóóm", 47, 1, "autóóm", {K::LinkingVowel},
         "autó ends in a vowel, so -m follows it directly, with no vowel between.");

    // The final vowel, the stems of their own, for the persons that have them.
    noun("almam: no, szobam", 55, 1, "szobam", {K::FinalVowelLength},
         "szoba ends in a, which becomes long before an ending: á.");
    // The sentence names -m and -d, unlike the one for szoba, because anya does not lengthen its a
    // in the 3rd person but drops it, as the rows for "anyája" and "anyaja" show.
    noun("anyam: long before -m and -d only", 151, 1, "anyam", {K::FinalVowelLength},
         "anya ends in a, which becomes long before -m and -d: á.");
    noun("gyomorom", 7, 1, "gyomorom", {K::OwnStem},
         "gyomor has a stem of its own before an ending: the o of its last syllable drops out.");
    noun("kanálam", 25, 1, "kanálam", {K::OwnStem},
         "kanál has a stem of its own before an ending: its long á becomes short a.");
    // Here the changed stem holds for two persons only, so the sentence names them; the next row
    // is the reverse, with that stem carried over into the 3rd person.
    noun("hídam", 29, 1, "hídam", {K::OwnStem},
         "híd has a stem of its own in the 1st and 2nd person (my, your): its long í becomes "
         "short i.");
    noun("hidja", 29, 3, "hidja", {K::OwnStem},
         "In the 3rd person (his, her) híd keeps the stem of its dictionary form; only the 1st "
         "and 2nd person change it.");
    noun("ajtója", 48, 3, "ajtója", {K::OwnStem},
         "In the 3rd person (his, her) ajtó has a stem of its own: its last vowel, ó, becomes a.");
    noun("ajtam", 48, 1, "ajtam", {K::OwnStem},
         "ajtó has that stem only in the 3rd person (his, her).");
    // Lengthening the a and keeping it short are the same mistake here, since it should not be
    // there at all, so this row and the next share one sentence.
    noun("anyája", 151, 3, "anyája", {K::OwnStem},
         "In the 3rd person (his, her) anya has a stem of its own: its last vowel, a, drops out.");
    noun("anyaja", 151, 3, "anyaja", {K::OwnStem},
         "In the 3rd person (his, her) anya has a stem of its own: its last vowel, a, drops out.");

    // The 3rd person's ending: j, and its vowel by harmony.
    noun("ablakja", 0, 3, "ablakja", {K::ThirdPersonEnding},
         "ablak takes -a in the 3rd person (his, her), without j.");
    noun("banka", 13, 3, "banka", {K::ThirdPersonEnding},
         "bank takes -ja in the 3rd person (his, her), with j.");
    noun("autóa", 47, 3, "autóa", {K::ThirdPersonEnding},
         "After a vowel the ending of the 3rd person (his, her) is always -ja or -je.");
    // The e comes from the second form's -je, so the vowel is acceptable and only the j is
    // missing. The sentence offers both endings.
    noun("-a for the second form's -je", 15, 3, "fotele", {K::ThirdPersonEnding},
         "fotel takes -ja or -je in the 3rd person (his, her), with j.");
    // One accepted ending has j and the other has none, so the sentence lists them and says
    // nothing general about j.
    noun("viráge: one form with j, one without", 81, 3, "viráge", {K::ThirdPersonEnding},
         "virág takes -ja or -a in the 3rd person (his, her).");
    noun("ablake", 0, 3, "ablake", {K::ThirdPersonEnding},
         "ablak has back vowels (a, o, u), so the ending of the 3rd person (his, her) has a: -a.");
    noun("kertja", 44, 3, "kertja", {K::ThirdPersonEnding},
         "kert has front vowels alone, so the ending of the 3rd person (his, her) has e: -je.");
    // Both the j and the e are wrong, but they make up one ending and are reported once. The
    // sentence about j already names the whole right ending.
    noun("ablakje: j and vowel both, one sentence", 0, 3, "ablakje", {K::ThirdPersonEnding},
         "ablak takes -a in the 3rd person (his, her), without j.");
    // á and é together are still explained by back vowels, whereas telefon, with e and o, gets
    // only its ending in the next row.
    noun("kávéje", 120, 3, "kávéje", {K::ThirdPersonEnding},
         "kávé has back vowels (a, o, u), so the ending of the 3rd person (his, her) has a: "
         "-ja.");
    noun("telefonje: mixed vowels", 20, 3, "telefonje", {K::ThirdPersonEnding},
         "telefon takes -ja in the 3rd person (his, her).");

    // The ending left out: never called the 3rd person.
    noun("ablako", 0, 1, "ablako", {K::EndingMissing},
         "The ending of the 1st person (my) is missing: -m.");
    noun("kerte for the 1st person", 44, 1, "kerte", {K::EndingMissing},
         "The ending of the 1st person (my) is missing: -m.");
    // Only the consonant is named as missing, not the linking vowel that ablak also needs before
    // it.
    noun("the bare noun", 0, 2, "ablak", {K::EndingMissing},
         "The ending of the 2nd person (your) is missing: -d.");
    noun("anya for the 1st person", 151, 1, "anya", {K::EndingMissing},
         "The ending of the 1st person (my) is missing: -m.");
    noun("the bare noun for the 3rd person", 13, 3, "bank", {K::EndingMissing},
         "The ending of the 3rd person (his, her) is missing: -ja.");

    // Spelling, capitals, one letter.
    noun("butorom", 4, 1, "butorom", {K::VowelLength},
         "Here the word has ú, not u: in Hungarian they are different letters.");
    // u and ú differ in length alone, but u and ü are different sounds, which makes this
    // VowelLetter rather than VowelLength. Both changed letters go into one sentence.
    noun("tukrom: other letters, not length", 46, 1, "tukrom", {K::VowelLetter},
         "Here the word has ü, not u, and ö, not o: in Hungarian they are different letters.");
    // Two independent mistakes in one answer: the uncontracted stem comes first and the capital
    // second, and the text is the two sentences joined.
    noun("Gyomorom", 7, 1, "Gyomorom", {K::OwnStem, K::Capital},
         "gyomor has a stem of its own before an ending: the o of its last syllable drops out. "
         "The word has no capital letter here: write G as a small letter.");
    noun("ABLAKOM", 0, 1, "ABLAKOM", {K::Capital},
         "The word is written in capitals: write it in small letters.");
    // "foteled" uses the accepted second vowel e, so the person is the only thing wrong and no
    // linking vowel is reported.
    noun("fotelom's second form in the 2nd person", 15, 1, "foteled", {K::OtherPerson},
         "That is the 2nd person (your). The 1st person (my) is asked.");
    // The answer has to be measured against the second form "pulóverje"; against the main form
    // alone it would show more than a capital.
    noun("a second form with a capital", 101, 3, "Pulóverje", {K::Capital},
         "The word has no capital letter here: write P as a small letter.");
    noun("a letter doubled", 0, 1, "ablakkom", {K::LetterExtra}, "One letter too many here: k.");
    noun("a letter missing", 0, 1, "ablkom", {K::LetterMissing}, "A letter is missing here.");
    // No kind fits, so the result is empty and both the list of kinds and the joined text must be
    // empty too.
    noun("a typo fits no kind", 0, 1, "ablakon", {}, "");

    verb("dolgozikni", "dolgozik", "dolgozni", "dolgozikni", {K::IkKept},
         "dolgozik is an -ik verb: leave out the -ik before -ni.");
    verb("tanítni", "tanít", "tanítani", "tanítni", {K::InfinitiveLinkingVowel},
         "The stem tanít ends in -ít, so a vowel comes before -ni: -ani.");
    verb("küldni", "küld", "küldeni", "küldni", {K::InfinitiveLinkingVowel},
         "The stem küld ends in two consonants, so a vowel comes before -ni: -eni.");
    verb("taníteni", "tanít", "tanítani", "taníteni", {K::InfinitiveLinkingVowel},
         "The stem tanít has a back vowel (a, o, u), so the vowel before -ni is a.");
    verb("segítani", "segít", "segíteni", "segítani", {K::InfinitiveLinkingVowel},
         "The stem segít has front vowels alone, so the vowel before -ni is e.");
    verb("főzeni", "főz", "főzni", "főzeni", {K::InfinitiveLinkingVowel},
         "After the stem főz the ending is just -ni, with no vowel before it.");
    verb("dolgozani: the ending follows the stem", "dolgozik", "dolgozni", "dolgozani",
         {K::InfinitiveLinkingVowel},
         "After the stem dolgoz the ending is just -ni, with no vowel before it.");
    // Taking out the ik still leaves "tetszni", which lacks the vowel of "tetszeni", so one answer
    // carries two mistakes.
    verb("tetszikni", "tetszik", "tetszeni", "tetszikni", {K::IkKept, K::InfinitiveLinkingVowel},
         "tetszik is an -ik verb: leave out the -ik before -ni. The stem tetsz ends in two "
         "consonants, so a vowel comes before -ni: -eni.");
    verb("eszni", "eszik", "enni", "eszni", {K::IrregularInfinitive},
         "eszik is irregular: its infinitive is not made by the rule, and the sz of its stem "
         "changes.");
    verb("eszikni", "eszik", "enni", "eszikni", {K::IrregularInfinitive, K::IkKept},
         "eszik is irregular: its infinitive is not made by the rule, and the sz of its stem "
         "changes. eszik is an -ik verb: leave out the -ik before -ni.");
    verb("megyni", "megy", "menni", "megyni", {K::IrregularInfinitive},
         "megy is irregular: its infinitive is not made by the rule, and the gy of its stem "
         "changes.");
    verb("dohányzni", "dohányzik", "dohányozni", "dohányzni", {K::IrregularInfinitive},
         "dohányzik is irregular: before -ni its stem gets back the vowel it lost.");
    verb("vanni: from the other stem", "van", "lenni", "vanni", {K::IrregularInfinitive},
         "van is irregular: its infinitive comes from its other stem, lesz.");
    // "inni" is a correct infinitive, only of iszik, so it is named as such instead of being
    // treated as a misspelt "enni".
    verb("inni for eszik", "eszik", "enni", "inni", {K::OtherVerbInfinitive},
         "That is the infinitive of iszik, another verb.");
    // The same slip gets different kinds in this row and the next. The stem megy has no n, so the
    // double n belongs to the irregular form; jön ends in n, so "jöni" has merely lost one of two
    // regular letters.
    verb("meni", "megy", "menni", "meni", {K::IrregularInfinitive},
         "The infinitive of megy has a double n: nn.");
    verb("jöni", "jön", "jönni", "jöni", {K::LetterMissing},
         "The stem jön ends in n, and -ni follows it: nn.");
    // Real forms only, each called what it is.
    verb("dolgozom", "dolgozik", "dolgozni", "dolgozom", {K::ConjugatedForm},
         "That is the present tense of dolgozik for I. The infinitive is asked: it has no person "
         "and ends in -ni.");
    verb("olvasol", "olvas", "olvasni", "olvasol", {K::ConjugatedForm},
         "That is the present tense of olvas for you. The infinitive is asked: it has no person "
         "and ends in -ni.");
    // ír is written with í alone yet takes -unk. The form is real, so the sentence just names it.
    verb("írunk: a back-vowel form, nothing to correct", "ír", "írni", "írunk", {K::ConjugatedForm},
         "That is the present tense of ír for we. The infinitive is asked: it has no person and "
         "ends in -ni.");
    verb("mész", "megy", "menni", "mész", {K::ConjugatedForm},
         "That is the present tense of megy for you. The infinitive is asked: it has no person "
         "and ends in -ni.");
    verb("vagyok", "van", "lenni", "vagyok", {K::ConjugatedForm},
         "That is the present tense of van for I. The infinitive is asked: it has no person and "
         "ends in -ni.");
    verb("tanulnak", "tanul", "tanulni", "tanulnak", {K::ConjugatedForm},
         "That is the present tense of tanul for they. The infinitive is asked: it has no person "
         "and ends in -ni.");
    verb("the past", "megy", "menni", "ment", {K::ConjugatedForm},
         "That is the past tense of megy (he or she did). The infinitive is asked: it has no "
         "person and ends in -ni.");
    // It looks like a form for "you", but tanul makes "tanulsz", so claiming a present tense here
    // would teach a form that does not exist.
    verb("a made-up form is not called conjugated", "tanul", "tanulni", "tanulasz", {}, "");
    verb("tanitani", "tanít", "tanítani", "tanitani", {K::VowelLength},
         "Here the word has í, not i: in Hungarian they are different letters.");
    verb("Tanulni", "tanul", "tanulni", "Tanulni", {K::Capital},
         "The word has no capital letter here: write T as a small letter.");
    verb("TANULNI", "tanul", "tanulni", "TANULNI", {K::Capital},
         "The word is written in capitals: write it in small letters.");
    // The case rule follows the right form: where the infinitive begins a sentence, the small
    // letter is the mistake.
    verb("telefonálni where the sentence begins", "telefonál", "Telefonálni", "telefonálni",
         {K::Capital}, "Write t as a capital letter here.");
    // With no verb to reason from, the finder can still compare the answer with the infinitive
    // letter by letter.
    verb("a verb the table does not hold", "", "aludni", "áludni", {K::VowelLength},
         "Here the word has a, not á: in Hungarian they are different letters.");
    verb("a letter doubled", "tanul", "tanulni", "tannulni", {K::LetterExtra},
         "One letter too many here: n.");
    verb("a typo fits no kind", "tanul", "tanulni", "tanulny", {}, "");

    // The same sentences as the learner reads them in German and Hungarian:
    // a noun's reason, both vowels of a second form, a stem of its own, the
    // ending missing, a real form.
    language = QStringLiteral("de");
    noun("kertom", 44, 1, "kertom", {K::LinkingVowel},
         "kert hat nur helle Vokale, und der letzte ist ungerundet (e, é, i, í), darum ist der "
         "Vokal zwischen Stamm und -m ein e.");
    noun("fotelam", 15, 1, "fotelam", {K::LinkingVowel},
         "fotel hat zwischen Stamm und -m ein o oder e.");
    noun("anyája", 151, 3, "anyája", {K::OwnStem},
         "In der 3. Person (sein, ihr) hat anya einen eigenen Stamm: Sein letzter Vokal, a, "
         "fällt weg.");
    noun("kerte", 44, 1, "kerte", {K::EndingMissing}, "Die Endung der 1. Person (mein) fehlt: -m.");
    verb("olvasol", "olvas", "olvasni", "olvasol", {K::ConjugatedForm},
         "Das ist die Präsensform von olvas für „du“. Gefragt ist der Infinitiv: Er hat keine "
         "Person und endet auf -ni.");
    // Takes effect for the rows below through the helpers' reference to the variable.
    language = QStringLiteral("hu");
    noun("kertom", 44, 1, "kertom", {K::LinkingVowel},
         "kert magas hangrendű szó, és az utolsó magánhangzója ajakréses (e, é, i, í), ezért a "
         "tő és a végződés (-m) között e áll.");
    noun("fotelam", 15, 1, "fotelam", {K::LinkingVowel},
         "fotel: a tő és a végződés (-m) között o vagy e áll.");
    noun("anyája", 151, 3, "anyája", {K::OwnStem},
         "Harmadik személyben (az ő ...) anya saját tövet kap: az utolsó magánhangzója (a) "
         "kiesik.");
    noun("kerte", 44, 1, "kerte", {K::EndingMissing},
         "Hiányzik a végződés. A feladat egyes szám 1. személyű (az én ...) alakot kér, ennek "
         "végződése: -m.");
    verb("olvasol", "olvas", "olvasni", "olvasol", {K::ConjugatedForm},
         "Ez az ige (olvas) jelen idejű, egyes szám 2. személyű (te) alakja. A feladat a "
         "főnévi igenevet kéri: ennek nincs személye, és -ni a végződése.");
}

// Stricter than checkMistake: the full list of kinds, its order and the exact wording must match,
// so an additional mistake fails the row even if the first is right.
void TstMistakes::explained()
{
    QFETCH(QString, language);
    const Language translation(language);
    QVERIFY(translation.loaded(language));
    QFETCH(int, index);
    QFETCH(int, person);
    QFETCH(QString, verb);
    QFETCH(QString, infinitive);
    QFETCH(QString, answer);
    QFETCH(QList<MistakeKind>, kinds);
    QFETCH(QString, text);
    // The sign of the index chooses the finder; the columns of the other word class are empty or 0
    // and are not used.
    const Mistakes found = index >= 0 ? nounMistakes(index, person, answer)
                                      : infinitiveMistakes(verb, infinitive, answer);
    QList<MistakeKind> foundKinds;
    QStringList texts;
    for (const Mistake& mistake : found) {
        foundKinds.append(mistake.kind);
        texts.append(mistake.text);
    }
    // Compared before the text, so a row with a wrong kind fails on the kind and the wording is
    // not looked at.
    QCOMPARE(foundKinds, kinds);
    // With nothing found the join gives an empty string, which matches the empty text of the rows
    // that fit no kind.
    QCOMPARE(texts.join(u' '), text);
}

// Rows for the display that splits a right form into stem, vowel and ending. There is no language
// column and the test installs no translation, so "irregular" is expected in English.
void TstMistakes::takenApart_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("verb");
    QTest::addColumn<QString>("infinitive");
    QTest::addColumn<QString>("apart");

    auto noun = [](const char* name, int index, int person, const char* apart) {
        QTest::newRow(name) << index << person << QString() << QString()
                            << QString::fromUtf8(apart);
    };
    // The verb doubles as the row's name, so each verb should be listed once here.
    auto verb = [](const char* verb, const char* infinitive, const char* apart) {
        QTest::newRow(verb) << -1 << 0 << QString::fromUtf8(verb) << QString::fromUtf8(infinitive)
                            << QString::fromUtf8(apart);
    };
    noun("ablak, 1st", 0, 1, "ablak + o + m");
    noun("ablak, 3rd", 0, 3, "ablak + a");
    noun("bank, 3rd", 13, 3, "bank + ja");
    // The arrow appears where the stem differs from the dictionary form, here by the long á. ablak
    // above keeps its form and has none, and neither does híd in the 3rd person, although its
    // other persons change the stem.
    noun("szoba, 1st", 55, 1, "szoba → szobá + m");
    noun("gyomor, 1st", 7, 1, "gyomor → gyomr + o + m");
    noun("híd, 3rd", 29, 3, "híd + ja");
    noun("autó, 2nd", 47, 2, "autó + d");
    verb("tanul", "tanulni", "tanul + ni");
    verb("dolgozik", "dolgozni", "dolgozik → dolgoz + ni");
    verb("tanít", "tanítani", "tanít + a + ni");
    // An irregular infinitive is not split into parts; the whole form stands after the arrow.
    verb("eszik", "enni", "eszik → irregular: enni");
}

void TstMistakes::takenApart()
{
    QFETCH(int, index);
    QFETCH(int, person);
    QFETCH(QString, verb);
    QFETCH(QString, infinitive);
    QFETCH(QString, apart);
    QCOMPARE(index >= 0 ? nounTakenApart(index, person) : infinitiveTakenApart(verb, infinitive),
             apart);
}

// Makes a QCoreApplication without a graphical one, which is enough for installing translators.
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TstMistakes)
#include "tst_mistakes.moc"
