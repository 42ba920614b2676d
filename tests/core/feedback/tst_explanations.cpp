#include "core/drill/drill_state.h"
#include "core/feedback/infinitive_mistakes.h"
#include "core/feedback/noun_mistakes.h"
#include "support/grammar_fixture.h"
#include "support/word_fixture.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>

// Every explanation true: every noun in every person and every verb, with
// each family of wrong answer a learner makes, built from the word fixture
// and the verb forms fixture (never from the classifier's rules). Each
// answer's sentences must each be one the catalogue below knows, and true
// of that item by the catalogue's own facts; the kind must be the family's,
// its letters what to type over, and no sentence may hold an accepted
// answer. The counts per family (explained, unexplained) are printed.
class TstExplanations : public QObject
{
    Q_OBJECT

private slots:
    void families_data();
    void families();
};

Q_DECLARE_METATYPE(MistakeKind)

namespace {

using K = MistakeKind;

const QString Back = QStringLiteral("aáoóuú");
const QString FrontUnrounded = QStringLiteral("eéií");
const QString FrontRounded = QStringLiteral("öőüű");
const QString Vowels = Back + FrontUnrounded + FrontRounded;

QString vowelsOf(const QString& word)
{
    QString vowels;
    for (QChar letter : word) {
        if (Vowels.contains(letter.toLower()))
            vowels.append(letter.toLower());
    }
    return vowels;
}

bool onlyOf(const QString& word, const QString& set)
{
    const QString vowels = vowelsOf(word);
    return !vowels.isEmpty() &&
           std::all_of(vowels.begin(), vowels.end(), [&set](QChar v) { return set.contains(v); });
}

// A back-vowel word: back vowels, and besides them only the neutral i, í
// and é (papír, kávé).
bool isBackWord(const QString& word)
{
    const QString vowels = vowelsOf(word);
    return std::any_of(vowels.begin(), vowels.end(), [](QChar v) { return Back.contains(v); }) &&
           std::all_of(vowels.begin(), vowels.end(), [](QChar v) {
               return Back.contains(v) || QStringLiteral("ié").contains(v) || v == u'í';
           });
}

bool isVowelLetter(QChar letter)
{
    return Vowels.contains(letter.toLower());
}

// The item a wrong answer was typed for, with the facts of both fixtures.
struct Item
{
    NounRow noun;   // index -1 for a verb
    int person = 0; // 1 to 3 for a noun
    VerbRow verb;   // index -1 for a noun
    VerbFormsRow forms;
    QStringList accepted;

    bool isNoun() const { return noun.index >= 0; }
    QString verbStem() const
    {
        return verb.verb.endsWith(QStringLiteral("ik")) ? verb.verb.chopped(2) : verb.verb;
    }
    bool regularVerb() const
    {
        const QString stem = verbStem();
        return verb.infinitive == stem + QStringLiteral("ni") ||
               verb.infinitive == stem + QStringLiteral("ani") ||
               verb.infinitive == stem + QStringLiteral("eni");
    }
    // The accepted forms of a person of the noun.
    QStringList nounForms(int person) const
    {
        QStringList forms = {noun.forms[person - 1]};
        if (!noun.alsoAccepted[person - 1].isEmpty())
            forms.append(noun.alsoAccepted[person - 1]);
        return forms;
    }
};

// A sentence said, with the arguments read out of it.
struct Said
{
    const Item& item;
    const QString& answer;
    const Mistake& mistake;
    QStringList args;
};

// Where the typed letter at "at" stands in an accepted answer: the letter
// there, read from the start or from the end; nothing where neither lines up.
QStringList acceptedLettersAt(const Said& said, int at)
{
    QStringList letters;
    const QString typed = said.answer.toLower();
    for (const QString& form : said.item.accepted) {
        const QString right = form.toLower();
        if (at < right.size() && right.left(at) == typed.left(at))
            letters.append(right.at(at));
        const int fromEnd = int(typed.size()) - at;
        if (fromEnd <= right.size() && right.right(fromEnd - 1) == typed.right(fromEnd - 1))
            letters.append(right.at(right.size() - fromEnd));
    }
    return letters;
}

QString personName(int person)
{
    static const char* const Names[3] = {"1st person (my)", "2nd person (your)",
                                         "3rd person (his, her)"};
    return QCoreApplication::translate("NounMistakes", Names[person - 1]);
}

int personOfEnding(const QString& ending)
{
    if (ending == QStringLiteral("-m"))
        return 1;
    if (ending == QStringLiteral("-d"))
        return 2;
    return 3;
}

// The linking vowels of a person's accepted forms (1st or 2nd person).
QStringList linkingVowels(const Item& item, int person)
{
    QStringList vowels;
    const QString& stem = item.noun.stems[person - 1];
    for (const QString& form : item.nounForms(person))
        vowels.append(form.mid(stem.size()).chopped(1));
    return vowels;
}

QStringList thirdEndings(const Item& item)
{
    QStringList endings;
    for (const QString& form : item.nounForms(3))
        endings.append(u'-' + form.mid(item.noun.stems[2].size()));
    return endings;
}

// "-ja" or "-ja or -je", as a sentence lists the endings.
QString listed(const QStringList& words)
{
    if (words.size() == 1)
        return words.front();
    return QCoreApplication::translate("NounMistakes", "%1 or %2").arg(words[0], words[1]);
}

bool sameOwnStemEverywhere(const Item& item)
{
    return item.noun.stems[0] == item.noun.stems[2] && item.noun.stems[1] == item.noun.stems[2];
}

// The word with the letter at "at" replaced by "by" (removed for an empty one).
QString replaced(const QString& word, int at, const QString& by)
{
    return word.left(at) + by + word.mid(at + 1);
}

bool isStemWith(const QString& noun, const QString& stem, const QString& from, const QString& to)
{
    for (int at = 0; at < noun.size(); ++at) {
        if (noun.mid(at, 1) == from && replaced(noun, at, to) == stem)
            return true;
    }
    return false;
}

QString presentPersonName(int person)
{
    static const char* const Names[6] = {"I", "you", "he or she", "we", "you (plural)", "they"};
    return QCoreApplication::translate("InfinitiveMistakes", Names[person]);
}

bool endsInTwoConsonants(const QString& stem)
{
    static const QStringList digraphs = {
        QStringLiteral("sz"), QStringLiteral("zs"), QStringLiteral("cs"), QStringLiteral("gy"),
        QStringLiteral("ly"), QStringLiteral("ny"), QStringLiteral("ty"), QStringLiteral("dz")};
    QString rest = stem;
    int consonants = 0;
    while (!rest.isEmpty() && !isVowelLetter(rest.back()) && consonants < 2) {
        const auto digraph = std::find_if(digraphs.begin(), digraphs.end(),
                                          [&rest](const QString& d) { return rest.endsWith(d); });
        rest.chop(digraph != digraphs.end() ? 2 : 1);
        ++consonants;
    }
    return consonants >= 2;
}

// The letters without their accent marks: á as a, ő as o.
QString withoutMarks(const QString& word)
{
    QString base;
    for (const QChar c : word.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            base.append(c);
    }
    return base;
}

// One sentence the classifiers may say, with the items it may be said of.
struct Sentence
{
    const char* context;
    const char* source;
    std::function<bool(const Said&)> trueOf;
};

// The catalogue: every sentence, and of which items it is true.
const std::vector<Sentence>& catalogue()
{
    static const std::vector<Sentence> sentences = {
        // Nouns. Another person's form: the ending typed is that person's,
        // and the person asked is the item's.
        // The form typed is that person's form, but for a capital or an
        // accent mark that another sentence names.
        {"NounMistakes", "That is the %1. The %2 is asked.",
         [](const Said& s) {
             const QString typed = withoutMarks(s.answer.toLower());
             for (int other = 1; other <= 3; ++other) {
                 for (const QString& form : s.item.nounForms(other)) {
                     if (withoutMarks(form) == typed)
                         return s.args[1] == personName(s.item.person) && other != s.item.person &&
                                s.args[0] == personName(other);
                 }
             }
             return false;
         }},
        // With a second mistake in it, the form has only the other person's
        // ending: -m, -d, or the 3rd person's -a, -e, -ja, -je.
        {"NounMistakes", "That is the ending of the %1. The %2 is asked.",
         [](const Said& s) {
             const QString typed = s.answer.toLower();
             const int typedPerson = typed.endsWith(u'm') ? 1 : typed.endsWith(u'd') ? 2 : 3;
             return s.args[1] == personName(s.item.person) && s.args[0] != s.args[1] &&
                    s.args[0] == personName(typedPerson) &&
                    !s.item.nounForms(typedPerson).contains(typed);
         }},
        // The linking vowel: the vowel the person's accepted forms have,
        // with the reason that decides it for this word.
        // ablak, boríték: back vowels (i, í, é beside them), and o in the table.
        {"NounMistakes", "%1 has back vowels (a, o, u), so the vowel between the stem and %2 is o.",
         [](const Said& s) {
             return isBackWord(s.item.noun.noun) &&
                    linkingVowels(s.item, personOfEnding(s.args[1])) ==
                        QStringList{QStringLiteral("o")};
         }},
        // kert, szem, szőnyeg: front vowels, the last unrounded, and e in the table.
        {"NounMistakes",
         "The vowels of %1 are front vowels and the last of them is unrounded (e, é, i, í), so "
         "the vowel between the stem and %2 is e.",
         [](const Said& s) {
             const QString vowels = vowelsOf(s.item.noun.noun);
             return onlyOf(s.item.noun.noun, FrontUnrounded + FrontRounded) &&
                    FrontUnrounded.contains(vowels.back()) &&
                    linkingVowels(s.item, personOfEnding(s.args[1])) ==
                        QStringList{QStringLiteral("e")};
         }},
        // tükör, gyümölcs: front vowels, the last rounded, and ö in the table.
        {"NounMistakes",
         "The vowels of %1 are front vowels and the last of them is rounded (ö, ő, ü, ű), so "
         "the vowel between the stem and %2 is ö.",
         [](const Said& s) {
             const QString vowels = vowelsOf(s.item.noun.noun);
             return onlyOf(s.item.noun.noun, FrontUnrounded + FrontRounded) &&
                    FrontRounded.contains(vowels.back()) &&
                    linkingVowels(s.item, personOfEnding(s.args[1])) ==
                        QStringList{QStringLiteral("ö")};
         }},
        // ház, híd: a in the table, and o typed.
        {"NounMistakes", "%1 is one of the words that take a, not o, between the stem and %2.",
         [](const Said& s) {
             const QString typed = s.answer.toLower();
             const QString ending = s.args[1].mid(1);
             return linkingVowels(s.item, personOfEnding(s.args[1])) ==
                        QStringList{QStringLiteral("a")} &&
                    (typed.endsWith(u'o' + ending) || typed.endsWith(u'ó' + ending));
         }},
        // fül, föld, könyv: the last vowel rounded, yet e in the table.
        {"NounMistakes", "%1 is one of the words that take e, not ö, between the stem and %2.",
         [](const Said& s) {
             const QString vowels = vowelsOf(s.item.noun.noun);
             return FrontRounded.contains(vowels.back()) &&
                    linkingVowels(s.item, personOfEnding(s.args[1])) ==
                        QStringList{QStringLiteral("e")};
         }},
        // Any noun: the vowels of its accepted forms (fotel: o or e).
        {"NounMistakes", "%1 takes %2 between the stem and %3.",
         [](const Said& s) {
             return listed(linkingVowels(s.item, personOfEnding(s.args[2]))) == s.args[1];
         }},
        // autó, kávé: no linking vowel after the stem's vowel.
        {"NounMistakes", "%1 ends in a vowel, so %2 follows it directly, with no vowel between.",
         [](const Said& s) {
             const int person = personOfEnding(s.args[1]);
             return person < 3 && isVowelLetter(s.item.noun.stems[person - 1].back()) &&
                    linkingVowels(s.item, person) == QStringList{QString()};
         }},
        // The final a or e lengthened, before every ending or before -m and
        // -d alone.
        // alma, szoba: lengthened in every person.
        {"NounMistakes", "%1 ends in %2, which becomes long before an ending: %3.",
         [](const Said& s) {
             const NounRow& n = s.item.noun;
             return n.noun.endsWith(s.args[1]) && lengthened(s.args[1]) == s.args[2] &&
                    s.args[1] != s.args[2] &&
                    std::all_of(std::begin(n.stems), std::end(n.stems),
                                [&](const QString& stem) { return stem.endsWith(s.args[2]); });
         }},
        // anya: lengthened in the 1st and 2nd person.
        {"NounMistakes", "%1 ends in %2, which becomes long before -m and -d: %3.",
         [](const Said& s) {
             const NounRow& n = s.item.noun;
             return n.noun.endsWith(s.args[1]) && lengthened(s.args[1]) == s.args[2] &&
                    s.args[1] != s.args[2] && n.stems[0].endsWith(s.args[2]) &&
                    n.stems[1].endsWith(s.args[2]);
         }},
        // The stems of their own.
        // gyomor, dolog, terem: one stem of their own in every person, a vowel dropped.
        {"NounMistakes",
         "%1 has a stem of its own before an ending: the %2 of its last syllable drops out.",
         [](const Said& s) {
             return sameOwnStemEverywhere(s.item) &&
                    isStemWith(s.item.noun.noun, s.item.noun.stems[0], s.args[1], QString());
         }},
        // kanál, név, víz: one stem of their own in every person, a long vowel short.
        {"NounMistakes", "%1 has a stem of its own before an ending: its long %2 becomes short %3.",
         [](const Said& s) {
             return sameOwnStemEverywhere(s.item) &&
                    isStemWith(s.item.noun.noun, s.item.noun.stems[0], s.args[1], s.args[2]);
         }},
        // híd, út: short in the 1st and 2nd person, the dictionary stem in the 3rd.
        {"NounMistakes",
         "%1 has a stem of its own in the 1st and 2nd person (my, your): its long %2 becomes "
         "short %3.",
         [](const Said& s) {
             const NounRow& n = s.item.noun;
             return n.stems[0] == n.stems[1] && n.stems[2] == n.noun &&
                    isStemWith(n.noun, n.stems[0], s.args[1], s.args[2]);
         }},
        // híd, út, typed with the short stem in the 3rd person.
        {"NounMistakes",
         "In the 3rd person (his, her) %1 keeps the stem of its dictionary form; only the 1st "
         "and 2nd person change it.",
         [](const Said& s) {
             const NounRow& n = s.item.noun;
             return n.stems[2] == n.noun && n.stems[0] != lengthened(n.noun);
         }},
        // ajtó, idő, anya, typed with the 3rd person's stem in the 1st or 2nd.
        {"NounMistakes", "%1 has that stem only in the 3rd person (his, her).",
         [](const Said& s) {
             const NounRow& n = s.item.noun;
             return n.stems[2] != lengthened(n.noun) && n.stems[0] == lengthened(n.noun);
         }},
        // ajtó (ajta-), idő (ide-).
        {"NounMistakes",
         "In the 3rd person (his, her) %1 has a stem of its own: its last vowel, %2, becomes "
         "%3.",
         [](const Said& s) {
             const NounRow& n = s.item.noun;
             return n.stems[0] == lengthened(n.noun) && n.noun.endsWith(s.args[1]) &&
                    n.stems[2] == n.noun.chopped(1) + s.args[2];
         }},
        // anya (any-).
        {"NounMistakes",
         "In the 3rd person (his, her) %1 has a stem of its own: its last vowel, %2, drops out.",
         [](const Said& s) {
             const NounRow& n = s.item.noun;
             return n.stems[0] == lengthened(n.noun) && n.noun.endsWith(s.args[1]) &&
                    n.stems[2] == n.noun.chopped(1);
         }},
        // The ending of the 3rd person.
        // bank, fotel: j in every accepted form of the 3rd person.
        {"NounMistakes", "%1 takes %2 in the 3rd person (his, her), with j.",
         [](const Said& s) {
             const QStringList endings = thirdEndings(s.item);
             return listed(endings) == s.args[1] &&
                    std::all_of(endings.begin(), endings.end(), [](const QString& e) {
                        return e.startsWith(QStringLiteral("-j"));
                    });
         }},
        // ablak, fül: j in none.
        {"NounMistakes", "%1 takes %2 in the 3rd person (his, her), without j.",
         [](const Said& s) {
             const QStringList endings = thirdEndings(s.item);
             return listed(endings) == s.args[1] &&
                    std::none_of(endings.begin(), endings.end(), [](const QString& e) {
                        return e.startsWith(QStringLiteral("-j"));
                    });
         }},
        // autó, alma, kávé: a 3rd person stem ending in a vowel.
        {"NounMistakes",
         "After a vowel the ending of the 3rd person (his, her) is always -ja or -je.",
         [](const Said& s) { return isVowelLetter(s.item.noun.stems[2].back()); }},
        // ablak, kávé: back vowels, and a in the ending.
        {"NounMistakes",
         "%1 has back vowels (a, o, u), so the ending of the 3rd person (his, her) has a: %2.",
         [](const Said& s) {
             return isBackWord(s.item.noun.noun) && listed(thirdEndings(s.item)) == s.args[1] &&
                    s.args[1].endsWith(u'a');
         }},
        // kert, fül: front vowels alone, and e in the ending.
        {"NounMistakes",
         "%1 has front vowels alone, so the ending of the 3rd person (his, her) has e: %2.",
         [](const Said& s) {
             return onlyOf(s.item.noun.noun, FrontUnrounded + FrontRounded) &&
                    listed(thirdEndings(s.item)) == s.args[1] && s.args[1].endsWith(u'e');
         }},
        // Any noun: the endings of its accepted forms (telefon: -ja).
        {"NounMistakes", "%1 takes %2 in the 3rd person (his, her).",
         [](const Said& s) { return listed(thirdEndings(s.item)) == s.args[1]; }},
        // The ending left out.
        {"NounMistakes", "The ending of the %1 is missing: %2.",
         [](const Said& s) {
             const int p = s.item.person;
             const QString typed = s.answer.toLower();
             if (s.args[0] != personName(p))
                 return false;
             if (p < 3)
                 return s.args[1] == (p == 1 ? QStringLiteral("-m") : QStringLiteral("-d")) &&
                        (!typed.endsWith(s.args[1].mid(1)) || typed == s.item.noun.noun);
             return s.args[1] == listed(thirdEndings(s.item)) &&
                    (typed == s.item.noun.noun || typed == lengthened(s.item.noun.noun) ||
                     typed == s.item.noun.stems[2]);
         }},

        // Spelling: the letter named is the accepted answer's at that place.
        {"SpellingMistakes",
         "Here the word has %1, not %2: in Hungarian they are different letters.",
         [](const Said& s) {
             const int at = s.mistake.start;
             return at < s.answer.size() && s.args[1] == s.answer.at(at).toLower() &&
                    acceptedLettersAt(s, at).contains(s.args[0]);
         }},
        {"SpellingMistakes",
         "Here the word has %1, not %2, and %3, not %4: in Hungarian they are different letters.",
         [](const Said& s) {
             const int first = s.mistake.start;
             const int last = first + s.mistake.length - 1;
             return last < s.answer.size() && s.args[1] == s.answer.at(first).toLower() &&
                    s.args[3] == s.answer.at(last).toLower() &&
                    acceptedLettersAt(s, first).contains(s.args[0]) &&
                    acceptedLettersAt(s, last).contains(s.args[2]);
         }},
        {"SpellingMistakes", "The word has no capital letter here: write %1 as a small letter.",
         [](const Said& s) {
             const int at = s.mistake.start;
             return s.mistake.length == 1 && s.answer.at(at).isUpper() &&
                    s.args[0] == s.answer.at(at) &&
                    acceptedLettersAt(s, at).contains(s.args[0].toLower());
         }},
        {"SpellingMistakes", "Write %1 as a capital letter here.",
         [](const Said& s) {
             const int at = s.mistake.start;
             return s.mistake.length == 1 && s.answer.at(at).isLower() &&
                    s.args[0] == s.answer.at(at) &&
                    std::any_of(
                        s.item.accepted.begin(), s.item.accepted.end(),
                        [at](const QString& a) { return at < a.size() && a.at(at).isUpper(); });
         }},
        {"SpellingMistakes", "The word is written in capitals: write it in small letters.",
         [](const Said& s) {
             return s.answer == s.answer.toUpper() && s.mistake.start == 0 &&
                    s.mistake.length == s.answer.size() &&
                    s.item.accepted.contains(s.answer.toLower());
         }},
        {"SpellingMistakes", "One letter too many here: %1.",
         [](const Said& s) {
             const int at = s.mistake.start;
             return s.mistake.length == 1 && s.args[0] == s.answer.mid(at, 1) &&
                    s.item.accepted.contains(replaced(s.answer, at, QString()));
         }},
        {"SpellingMistakes", "A letter is missing here.",
         [](const Said& s) {
             const int at = s.mistake.start;
             return s.mistake.length == 0 &&
                    std::any_of(s.item.accepted.begin(), s.item.accepted.end(),
                                [&](const QString& a) {
                                    return a.size() == s.answer.size() + 1 &&
                                           a.left(at) == s.answer.left(at) &&
                                           a.mid(at + 1) == s.answer.mid(at);
                                });
         }},

        // Infinitives.
        {"InfinitiveMistakes", "%1 is an -ik verb: leave out the -ik before -ni.",
         [](const Said& s) {
             return s.args[0] == s.item.verb.verb &&
                    s.item.verb.verb.endsWith(QStringLiteral("ik")) &&
                    !s.item.verb.infinitive.contains(s.item.verb.verb);
         }},
        // főz, dolgozik (dolgoz): the infinitive is the stem and -ni.
        {"InfinitiveMistakes", "After the stem %1 the ending is just -ni, with no vowel before it.",
         [](const Said& s) {
             return s.args[0] == s.item.verbStem() &&
                    s.item.verb.infinitive == s.args[0] + QStringLiteral("ni");
         }},
        // tanít, segít, készít.
        {"InfinitiveMistakes", "The stem %1 ends in -ít, so a vowel comes before -ni: %2.",
         [](const Said& s) {
             return s.args[0] == s.item.verbStem() && s.args[0].endsWith(QStringLiteral("ít")) &&
                    s.item.verb.infinitive == s.args[0] + s.args[1].mid(1);
         }},
        // küld, tetszik (tetsz): two sounds, sz counted once.
        {"InfinitiveMistakes",
         "The stem %1 ends in two consonants, so a vowel comes before -ni: %2.",
         [](const Said& s) {
             return s.args[0] == s.item.verbStem() && endsInTwoConsonants(s.args[0]) &&
                    s.item.verb.infinitive == s.args[0] + s.args[1].mid(1);
         }},
        // tanít: a back vowel, and -ani.
        {"InfinitiveMistakes",
         "The stem %1 has a back vowel (a, o, u), so the vowel before -ni is a.",
         [](const Said& s) {
             return s.args[0] == s.item.verbStem() && vowelsOf(s.args[0]).contains(u'a') &&
                    s.item.verb.infinitive == s.args[0] + QStringLiteral("ani");
         }},
        // segít, küld: front vowels alone, and -eni.
        {"InfinitiveMistakes", "The stem %1 has front vowels alone, so the vowel before -ni is e.",
         [](const Said& s) {
             return s.args[0] == s.item.verbStem() &&
                    onlyOf(s.args[0], FrontUnrounded + FrontRounded) &&
                    s.item.verb.infinitive == s.args[0] + QStringLiteral("eni");
         }},
        // eszik, megy, fekszik: the letters at the stem's end change.
        {"InfinitiveMistakes",
         "%1 is irregular: its infinitive is not made by the rule, and the %2 of its stem "
         "changes.",
         [](const Said& s) {
             return s.args[0] == s.item.verb.verb && !s.item.regularVerb() &&
                    s.item.verbStem().endsWith(s.args[1]) &&
                    !s.item.verb.infinitive.contains(s.args[1]) &&
                    s.item.verb.infinitive.startsWith(s.item.verbStem().chopped(s.args[1].size()));
         }},
        {"InfinitiveMistakes", "%1 is irregular: its infinitive comes from its other stem, %2.",
         [](const Said& s) {
             // van has the stem lesz besides (lesz, "will be"): lenni.
             return s.args[0] == s.item.verb.verb && s.args[0] == QStringLiteral("van") &&
                    s.args[1] == QStringLiteral("lesz") &&
                    s.item.verb.infinitive == QStringLiteral("lenni");
         }},
        // dohányzik: dohányoz-.
        {"InfinitiveMistakes", "%1 is irregular: before -ni its stem gets back the vowel it lost.",
         [](const Said& s) {
             const QString stem = s.item.verbStem();
             const QString inf = s.item.verb.infinitive;
             if (s.args[0] != s.item.verb.verb || inf.size() != stem.size() + 3)
                 return false;
             for (int at = 1; at < stem.size(); ++at) {
                 if (isVowelLetter(inf.at(at)) &&
                     stem.left(at) + inf.at(at) + stem.mid(at) + QStringLiteral("ni") == inf)
                     return true;
             }
             return false;
         }},
        // Any verb whose infinitive is not its stem with -ni, -ani or -eni.
        {"InfinitiveMistakes", "%1 is irregular: its infinitive is not made by the rule.",
         [](const Said& s) { return s.args[0] == s.item.verb.verb && !s.item.regularVerb(); }},
        // The typed word is that other verb's infinitive, letter for letter.
        {"InfinitiveMistakes", "That is the infinitive of %1, another verb.",
         [](const Said& s) {
             const QList<VerbRow> verbs = verbTable();
             return s.args[0] != s.item.verb.verb &&
                    std::any_of(verbs.begin(), verbs.end(), [&](const VerbRow& v) {
                        return v.verb == s.args[0] && v.infinitive == s.answer.toLower();
                    });
         }},
        // Any verb with -ani or -eni.
        {"InfinitiveMistakes", "The stem %1 takes %2, with a vowel before -ni.",
         [](const Said& s) {
             return s.args[0] == s.item.verbStem() &&
                    s.item.verb.infinitive == s.args[0] + s.args[1].mid(1) && s.args[1].size() == 4;
         }},
        // jön, pihen: the stem ends in n, and one n is missing.
        {"InfinitiveMistakes", "The stem %1 ends in n, and -ni follows it: nn.",
         [](const Said& s) {
             const int at = s.mistake.start;
             return s.args[0] == s.item.verbStem() && s.args[0].endsWith(u'n') &&
                    s.item.verb.infinitive == s.args[0] + QStringLiteral("ni") &&
                    s.answer.left(at) + u'n' + s.answer.mid(at) == s.item.verb.infinitive;
         }},
        // megy, eszik, van: nn in the infinitive, and one n is missing.
        {"InfinitiveMistakes", "The infinitive of %1 has a double n: nn.",
         [](const Said& s) {
             const int at = s.mistake.start;
             return s.args[0] == s.item.verb.verb &&
                    s.item.verb.infinitive.contains(QStringLiteral("nn")) &&
                    s.answer.left(at) + u'n' + s.answer.mid(at) == s.item.verb.infinitive;
         }},
        // The typed word is that person's form in the verb forms fixture.
        {"InfinitiveMistakes",
         "That is the present tense of %1 for %2. The infinitive is asked: it has no person and "
         "ends in -ni.",
         [](const Said& s) {
             if (s.args[0] != s.item.verb.verb)
                 return false;
             for (int p = 0; p < 6; ++p) {
                 if (s.args[1] == presentPersonName(p) &&
                     s.item.forms.present[p].contains(s.answer.toLower()))
                     return true;
             }
             return false;
         }},
        // The typed word is the past in the verb forms fixture.
        {"InfinitiveMistakes",
         "That is the past tense of %1 (he or she did). The infinitive is asked: it has no "
         "person and ends in -ni.",
         [](const Said& s) {
             return s.args[0] == s.item.verb.verb && s.item.forms.past == s.answer.toLower();
         }},
    };
    return sentences;
}

// A translated sentence as a pattern that reads its arguments back, and
// its longest stretch of plain text, which a sentence it reads must hold.
struct Pattern
{
    QRegularExpression expression;
    QString plain;
};

Pattern patternOf(const Sentence& sentence)
{
    const QString text = QCoreApplication::translate(sentence.context, sentence.source);
    static const QRegularExpression argument(QStringLiteral("%(\\d)"));
    Pattern result;
    QString pattern;
    qsizetype at = 0;
    auto plain = [&](const QString& stretch) {
        pattern += QRegularExpression::escape(stretch);
        if (stretch.size() > result.plain.size())
            result.plain = stretch;
    };
    for (auto it = argument.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        plain(text.mid(at, match.capturedStart() - at));
        pattern += QStringLiteral("(?<a%1>.+?)").arg(match.captured(1));
        at = match.capturedEnd();
    }
    plain(text.mid(at));
    result.expression = QRegularExpression(u'^' + pattern + u'$');
    return result;
}

// The catalogue's patterns in the language installed now.
std::vector<Pattern>& patterns()
{
    static std::vector<Pattern> list;
    return list;
}

// Checks one said sentence against the catalogue; an empty result is true.
QString judge(const Item& item, const QString& answer, const Mistake& mistake)
{
    bool known = false;
    for (std::size_t i = 0; i < catalogue().size(); ++i) {
        const Pattern& pattern = patterns()[i];
        if (!mistake.text.contains(pattern.plain))
            continue;
        const QRegularExpressionMatch match = pattern.expression.match(mistake.text);
        if (!match.hasMatch())
            continue;
        QStringList args;
        for (int n = 1; n <= 9; ++n) {
            const QString arg = match.captured(QStringLiteral("a%1").arg(n));
            if (arg.isNull())
                break;
            args.append(arg);
        }
        // A pattern may read another sentence too (one letter's sentence
        // reads the two letters' one): true if one that reads it holds.
        if (catalogue()[i].trueOf({item, answer, mistake, args}))
            return QString();
        known = true;
    }
    return (known ? QStringLiteral("not true of this item: ")
                  : QStringLiteral("a sentence the catalogue does not know: ")) +
           mistake.text;
}

// The mistakes said must be true, of the family's kind, with its letters.
QString check(const Item& item, const QString& answer, const Mistakes& found,
              const QList<MistakeKind>& kinds)
{
    if (found.size() > 2)
        return QStringLiteral("more than two mistakes");
    for (const Mistake& mistake : found) {
        for (const QString& form : item.accepted) {
            if (mistake.text.contains(form, Qt::CaseInsensitive))
                return QStringLiteral("gives the answer away: ") + mistake.text;
        }
        const QString verdict = judge(item, answer, mistake);
        if (!verdict.isEmpty())
            return verdict;
        if (mistake.start < 0 || mistake.length < 0 ||
            mistake.start + mistake.length > answer.size())
            return QStringLiteral("the letters lie outside the answer");
    }
    // A family of any kind: only the truth of what is said is checked.
    if (kinds.isEmpty())
        return QString();
    if (!kinds.contains(found.front().kind))
        return QStringLiteral("the first kind is not one of the family's: %1")
            .arg(int(found.front().kind));
    // Typing over the letters of the first kind can give an accepted answer:
    // the rest stands as it does there.
    const Mistake& first = found.front();
    const QString before = answer.left(first.start).toLower();
    const QString after = answer.mid(first.start + first.length).toLower();
    const bool fits =
        std::any_of(item.accepted.begin(), item.accepted.end(), [&](const QString& a) {
            const QString right = a.toLower();
            return right.size() >= before.size() + after.size() && right.startsWith(before) &&
                   right.endsWith(after);
        });
    if (!fits)
        return QStringLiteral("the letters are not the ones to type over (%1, %2)")
            .arg(first.start)
            .arg(first.length);
    return QString();
}

struct Count
{
    int explained = 0;
    int unexplained = 0;
    int wrong = 0;
};
std::map<QString, Count>& counts()
{
    static std::map<QString, Count> table;
    return table;
}

struct Case
{
    QString family;
    QString answer;
    QList<MistakeKind> kinds;
    bool operator==(const Case& other) const
    {
        return family == other.family && answer == other.answer;
    }
};

// The first vowel at or after "from" with its accent mark taken off or put
// on, for an accent slip.
QString accentSlip(const QString& word, int from)
{
    static const QString plain = QStringLiteral("aeiouöü");
    static const QString marked = QStringLiteral("áéíóúőű");
    QString slipped = word;
    for (int i = from; i < word.size(); ++i) {
        const int p = int(plain.indexOf(word.at(i)));
        const int m = int(marked.indexOf(word.at(i)));
        if (p >= 0 || m >= 0) {
            slipped[i] = p >= 0 ? marked.at(p) : plain.at(m);
            return slipped;
        }
    }
    return QString();
}

// A letter doubled and a letter left out, at the first consonant after the
// first letter.
void typos(const QString& right, QList<Case>& cases)
{
    for (int i = 1; i < right.size(); ++i) {
        if (!isVowelLetter(right.at(i)) && right.at(i) != right.at(i - 1) &&
            (i + 1 == right.size() || right.at(i + 1) != right.at(i))) {
            cases.append({QStringLiteral("a letter doubled"),
                          right.left(i + 1) + right.mid(i),
                          {K::LetterExtra}});
            // A letter missing at the end may be the ending itself (teá).
            cases.append({QStringLiteral("a letter missing"),
                          right.left(i) + right.mid(i + 1),
                          {K::LetterMissing, K::EndingMissing}});
            return;
        }
    }
}

void spellingCases(const QString& right, QList<Case>& cases)
{
    // An accent slip first, so that its kind is checked: the sweep below
    // makes the same answer again and counts only whether it is true.
    const QString slip = accentSlip(right, 0);
    if (!slip.isEmpty())
        cases.append({QStringLiteral("an accent slip"), slip, {K::VowelLength, K::VowelLetter}});
    // Every vowel in turn written as another vowel or as j: whatever kind
    // is found, what is said must be true.
    static const QString vowels = QStringLiteral("aáeéiíoóöőuúüűj");
    for (int i = 0; i < right.size(); ++i) {
        if (!isVowelLetter(right.at(i)))
            continue;
        for (QChar vowel : vowels) {
            if (vowel != right.at(i))
                cases.append({QStringLiteral("any vowel written as another or as j"),
                              right.left(i) + vowel + right.mid(i + 1),
                              {}});
        }
    }
    QString capital = right;
    capital[0] = capital[0].toUpper();
    cases.append({QStringLiteral("a capital"), capital, {K::Capital}});
    cases.append({QStringLiteral("all capitals"), right.toUpper(), {K::Capital}});
    typos(right, cases);
}

// An answer that two families make belongs to the first (tolla for the 1st
// person is the 3rd person, not a letter missing; hídam is the stem of its
// own, not an accent slip).
QList<Case> firstFamilyOnly(const QList<Case>& cases)
{
    QList<Case> first;
    QStringList seen;
    for (const Case& c : cases) {
        if (!seen.contains(c.answer))
            first.append(c);
        seen.append(c.answer);
    }
    return first;
}

QList<Case> nounCases(const Item& item)
{
    const NounRow& n = item.noun;
    const int p = item.person - 1;
    const QString& right = n.forms[p];
    const QString& stem = n.stems[p];
    const QString suffix = right.mid(stem.size());
    QList<Case> cases;
    for (int other = 0; other < 3; ++other) {
        if (other == p)
            continue;
        for (const QString& form : item.nounForms(other + 1))
            cases.append({QStringLiteral("another person"), form, {K::OtherPerson}});
        // That person's ending on the stem of the person asked, where the
        // two stems differ (anyája for anyám, hidja for hídja): no form of
        // either person.
        if (n.stems[other] != stem) {
            for (const QString& form : item.nounForms(other + 1)) {
                cases.append({QStringLiteral("another person's ending on this stem"),
                              stem + form.mid(n.stems[other].size()),
                              {K::OtherPerson, K::OwnStem}});
            }
        }
    }
    if (item.person < 3) {
        const QString vowel = suffix.chopped(1);
        const QString ending = suffix.right(1);
        if (vowel.isEmpty()) {
            for (const QString added : {"o", "e"})
                cases.append({QStringLiteral("a vowel after a vowel"),
                              stem + added + ending,
                              {K::LinkingVowel}});
        } else {
            cases.append(
                {QStringLiteral("the linking vowel missing"), stem + ending, {K::LinkingVowel}});
            for (const QString other : {"o", "a", "e", "ö"}) {
                if (other != vowel)
                    cases.append({QStringLiteral("another linking vowel"),
                                  stem + other + ending,
                                  {K::LinkingVowel}});
            }
            // Only another vowel written long: ó or ő for o is the right
            // vowel with a slip of its mark.
            static const QStringList longs = {QStringLiteral("ó"), QStringLiteral("á"),
                                              QStringLiteral("é"), QStringLiteral("ő")};
            static const QStringList shorts = {QStringLiteral("o"), QStringLiteral("a"),
                                               QStringLiteral("e"), QStringLiteral("o")};
            for (int l = 0; l < longs.size(); ++l) {
                const QStringList right = linkingVowels(item, item.person);
                if (!right.contains(shorts[l]) &&
                    !(right.contains(QStringLiteral("ö")) && l % 3 == 0))
                    cases.append({QStringLiteral("a wrong linking vowel written long"),
                                  stem + longs[l] + ending,
                                  {K::LinkingVowel}});
            }
            cases.append(
                {QStringLiteral("the ending -m or -d dropped"), stem + vowel, {K::EndingMissing}});
        }
    } else if (suffix.startsWith(u'j')) {
        cases.append({QStringLiteral("-ja for -a or the reverse"),
                      stem + suffix.mid(1),
                      {K::ThirdPersonEnding}});
    } else {
        cases.append({QStringLiteral("-ja for -a or the reverse"),
                      stem + u'j' + suffix,
                      {K::ThirdPersonEnding}});
    }
    if (item.person == 3) {
        // From every accepted form: the vowel of the ending swapped, and the
        // j toggled with it (pulóverja from pulóvere).
        for (const QString& form : item.accepted) {
            const QString swapped = form.chopped(1) + (form.endsWith(u'a') ? u'e' : u'a');
            cases.append(
                {QStringLiteral("the 3rd person by harmony"), swapped, {K::ThirdPersonEnding}});
            const QString ending = form.mid(stem.size());
            const QString toggled = ending.startsWith(u'j') ? ending.mid(1) : u'j' + ending;
            cases.append({QStringLiteral("-ja for -a or the reverse"),
                          stem + toggled,
                          {K::ThirdPersonEnding}});
            cases.append({QStringLiteral("-ja for -e or the reverse"),
                          stem + toggled.chopped(1) + (form.endsWith(u'a') ? u'e' : u'a'),
                          {K::ThirdPersonEnding}});
        }
    }
    if (stem != lengthened(n.noun)) {
        cases.append(
            {QStringLiteral("the stem of its own"), lengthened(n.noun) + suffix, {K::OwnStem}});
        if (lengthened(n.noun) != n.noun)
            cases.append({QStringLiteral("the stem of its own"), n.noun + suffix, {K::OwnStem}});
    }
    if (item.person == 3 && n.stems[0] != stem && stem == n.noun)
        cases.append({QStringLiteral("the stem of its own"), n.stems[0] + suffix, {K::OwnStem}});
    if (stem == lengthened(n.noun) && stem != n.noun)
        cases.append(
            {QStringLiteral("the final vowel short"), n.noun + suffix, {K::FinalVowelLength}});
    cases.append({QStringLiteral("the bare noun"), n.noun, {K::EndingMissing}});
    spellingCases(right, cases);
    return firstFamilyOnly(cases);
}

QList<Case> verbCases(const Item& item)
{
    const VerbRow& v = item.verb;
    const QString stem = item.verbStem();
    const QString& right = v.infinitive;
    QList<Case> cases;
    const bool ik = v.verb.endsWith(QStringLiteral("ik"));
    if (item.regularVerb()) {
        if (ik)
            cases.append({QStringLiteral("-ik kept"), v.verb + QStringLiteral("ni"), {K::IkKept}});
        for (const QString vowel : {"", "a", "e"}) {
            const QString form = stem + vowel + QStringLiteral("ni");
            if (form != right)
                cases.append(
                    {QStringLiteral("the vowel before -ni"), form, {K::InfinitiveLinkingVowel}});
        }
    } else {
        cases.append({QStringLiteral("an irregular infinitive by the rule"),
                      stem + QStringLiteral("ni"),
                      {K::IrregularInfinitive}});
        for (const VerbRow& other : verbTable()) {
            const Item o{{}, 0, other, {}, {}};
            if (!o.regularVerb() && other.infinitive != right &&
                !cases.contains(Case{QStringLiteral("another irregular verb's infinitive"),
                                     other.infinitive,
                                     {K::OtherVerbInfinitive}}))
                cases.append({QStringLiteral("another irregular verb's infinitive"),
                              other.infinitive,
                              {K::OtherVerbInfinitive}});
        }
    }
    const int nn = int(right.indexOf(QStringLiteral("nn")));
    if (nn >= 0)
        cases.append({QStringLiteral("a single n"),
                      right.left(nn) + right.mid(nn + 1),
                      {K::IrregularInfinitive, K::LetterMissing}});
    QStringList seen;
    for (int p = 0; p < 6; ++p) {
        for (const QString& form : item.forms.present[p]) {
            if (!seen.contains(form))
                cases.append({p == 2 ? QStringLiteral("the dictionary form")
                                     : QStringLiteral("a present form"),
                              form,
                              {K::ConjugatedForm}});
            seen.append(form);
        }
    }
    if (!item.forms.past.isEmpty() && !seen.contains(item.forms.past))
        cases.append({QStringLiteral("the past"), item.forms.past, {K::ConjugatedForm}});
    spellingCases(right, cases);
    return firstFamilyOnly(cases);
}

} // namespace

// The interface's languages, each sentence checked in each.
const char* const Languages[] = {"en", "de", "hu"};

void TstExplanations::families_data()
{
    QTest::addColumn<QString>("language");

    for (const char* language : Languages)
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TstExplanations::families()
{
    QFETCH(QString, language);
    std::unique_ptr<QTranslator> translator;
    if (language != QLatin1String("en")) {
        translator = std::make_unique<QTranslator>();
        QVERIFY2(translator->load(QStringLiteral(":/i18n/zimbo_%1.qm").arg(language)),
                 "the translation is not built in");
        QCoreApplication::installTranslator(translator.get());
    }
    counts().clear();
    patterns().clear();
    for (const Sentence& sentence : catalogue())
        patterns().push_back(patternOf(sentence));
    QStringList failures;
    auto run = [&](const Item& item, const QList<Case>& cases, const QString& name) {
        for (const Case& c : cases) {
            // The family of any kind once, in English: the families of a
            // kind say every sentence in each language.
            if (item.accepted.contains(c.answer) || (c.kinds.isEmpty() && translator))
                continue;
            const Mistakes found =
                item.isNoun() ? nounMistakes(item.noun.index, item.person, c.answer)
                              : infinitiveMistakes(item.verb.verb, item.verb.infinitive, c.answer);
            Count& count = counts()[c.family];
            if (found.isEmpty()) {
                ++count.unexplained;
                continue;
            }
            const QString verdict = check(item, c.answer, found, c.kinds);
            if (verdict.isEmpty()) {
                ++count.explained;
            } else {
                ++count.wrong;
                failures.append(
                    QStringLiteral("%1: %2 (%3): %4").arg(name, c.answer, c.family, verdict));
            }
        }
    };

    const QList<NounRow> nouns = nounTable();
    QCOMPARE(nouns.size(), qsizetype(DrillState::NounCount));
    for (const NounRow& row : nouns) {
        for (int person = 1; person <= 3; ++person) {
            Item item{row, person, {}, {}, {}};
            item.accepted = item.nounForms(person);
            run(item, nounCases(item),
                QStringLiteral("%1 (%2), person %3").arg(row.noun).arg(row.index).arg(person));
        }
    }
    const QList<VerbRow> verbs = verbTable();
    QCOMPARE(verbs.size(), qsizetype(DrillState::VerbCount));
    for (const VerbRow& row : verbs) {
        Item item{{}, 0, row, verbFormsOf(row.verb), {row.infinitive}};
        QVERIFY2(!item.forms.verb.isEmpty(), qPrintable(row.verb));
        run(item, verbCases(item), QStringLiteral("%1 (%2)").arg(row.verb).arg(row.index));
    }

    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    qInfo("%s: family: explained, unexplained, not true", qPrintable(language));
    for (const auto& [family, count] : counts())
        qInfo("  %s: %d, %d, %d", qPrintable(family), count.explained, count.unexplained,
              count.wrong);
    for (const QString& failure : failures.mid(0, 60))
        qWarning("%s", qPrintable(failure));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 answers got a sentence that is not "
                                                           "true or not their kind")
                                                .arg(failures.size())));
}

QTEST_GUILESS_MAIN(TstExplanations)
#include "tst_explanations.moc"
