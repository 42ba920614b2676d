#include "core/feedback/noun_mistakes.h"

#include "core/feedback/candidates.h"
#include "core/feedback/lesson_facts.h"
#include "core/feedback/spelling.h"

#include <QCoreApplication>
#include <algorithm>

// The rules of the possessive forms, each beside its sentence. A form is
// held in three parts: the stem, what comes between stem and ending (the
// linking vowel of -m and -d, the j of -ja/-je) and the ending (m, d, a or
// e). A rule makes forms only for the nouns its sentence is true of: the
// noun table decides what is right (suffix family, stems, second forms);
// the word's own vowels only say why, where they do decide.

namespace {

enum Part
{
    StemPart = 0,
    MiddlePart = 1,
    EndingPart = 2,
};

struct NounItem
{
    NounFacts facts;
    Person asked;
};

Person personOf(const Shape& shape)
{
    return Person(shape.person);
}

// A form of the person in its three parts.
Shape shapeOf(const NounFacts& facts, Person person, const QString& form)
{
    const QString& stem = facts.stem(person);
    const QString rest = form.mid(stem.size());
    if (person == Person::Third) {
        const QString middle = rest.startsWith(u'j') ? QStringLiteral("j") : QString();
        return {personNumber(person), {stem, middle, rest.mid(middle.size())}};
    }
    return {personNumber(person), {stem, rest.chopped(1), rest.right(1)}};
}

QString personName(Person person)
{
    switch (person) {
    case Person::First:
        //: The person of a possessive form, in the sentences that explain a
        //: mistake ("That is the 2nd person (your).").
        return QCoreApplication::translate("NounMistakes", "1st person (my)");
    case Person::Second:
        return QCoreApplication::translate("NounMistakes", "2nd person (your)");
    case Person::Third:
        break;
    }
    return QCoreApplication::translate("NounMistakes", "3rd person (his, her)");
}

// "o" or "o or e": the alternatives a sentence names.
QString listed(const QStringList& words)
{
    if (words.size() < 2)
        return words.value(0);
    //: Two endings or vowels that are both right, such as "-ja or -je".
    return QCoreApplication::translate("NounMistakes", "%1 or %2").arg(words[0], words[1]);
}

// The linking vowels of the person's accepted forms, the solution's first.
QStringList linkingVowels(const NounFacts& facts, Person person)
{
    QStringList vowels;
    for (const QString& form : facts.answers(person))
        vowels.append(shapeOf(facts, person, form).parts[MiddlePart]);
    vowels.removeDuplicates();
    return vowels;
}

QStringList thirdEndings(const NounFacts& facts)
{
    QStringList endings;
    for (const QString& form : facts.answers(Person::Third))
        endings.append(QLatin1Char('-') + form.mid(facts.stem(Person::Third).size()));
    return endings;
}

QString endingName(Person person)
{
    return person == Person::First ? QStringLiteral("-m") : QStringLiteral("-d");
}

// The word's vowels, as harmony sees them.
const QString BackVowels = QStringLiteral("aáoóuú");
const QString UnroundedVowels = QStringLiteral("eéií");
const QString RoundedVowels = QStringLiteral("öőüű");

QString vowelsOf(const QString& word)
{
    QString vowels;
    for (QChar letter : word) {
        if (isVowel(letter))
            vowels.append(letter);
    }
    return vowels;
}

// Back vowels, and beside them at most the neutral i, í and é (papír, kávé).
bool isBackWord(const QString& word)
{
    const QString vowels = vowelsOf(word);
    const bool back =
        std::any_of(vowels.begin(), vowels.end(), [](QChar v) { return BackVowels.contains(v); });
    return back && std::all_of(vowels.begin(), vowels.end(), [](QChar v) {
               return BackVowels.contains(v) || QStringLiteral("iíé").contains(v);
           });
}

bool isFrontWord(const QString& word)
{
    const QString vowels = vowelsOf(word);
    return !vowels.isEmpty() && std::none_of(vowels.begin(), vowels.end(),
                                             [](QChar v) { return BackVowels.contains(v); });
}

QChar lastVowel(const QString& word)
{
    const QString vowels = vowelsOf(word);
    return vowels.isEmpty() ? QChar() : vowels.back();
}

// The sentences, each true of the items its rule makes forms for.

QString otherPersonText(const NounItem& item, const Shape& made, const Edit&)
{
    //: %1 is the person of the form typed, %2 the person asked, such as
    //: "2nd person (your)" and "1st person (my)".
    return QCoreApplication::translate("NounMistakes", "That is the %1. The %2 is asked.")
        .arg(personName(personOf(made)), personName(item.asked));
}

// Another person's ending, with a second mistake in the form (anyája for
// anyám: the ending of the 3rd person on the stem of the 1st and 2nd).
QString otherPersonEndingText(const NounItem& item, const Shape& made, const Edit&)
{
    //: %1 is the person whose ending the form typed has, %2 the person
    //: asked, such as "3rd person (his, her)" and "1st person (my)".
    return QCoreApplication::translate("NounMistakes",
                                       "That is the ending of the %1. The %2 is asked.")
        .arg(personName(personOf(made)), personName(item.asked));
}

// Why this noun's person takes its linking vowel: the reason that decides
// it for this word, or only which vowel the word takes.
QString linkingVowelText(const NounItem& item, const Shape& made, const Edit& edit)
{
    const NounFacts& facts = item.facts;
    const Person person = personOf(made);
    const QString& noun = facts.noun;
    const QString ending = endingName(person);
    const QStringList vowels = linkingVowels(facts, person);
    const QString& typed = edit.note;
    if (vowels == QStringList{QString()}) {
        //: %1 is a Hungarian noun ending in a vowel, such as "autó"; %2 the
        //: ending, "-m" or "-d".
        return QCoreApplication::translate(
                   "NounMistakes",
                   "%1 ends in a vowel, so %2 follows it directly, with no vowel between.")
            .arg(noun, ending);
    }
    if (vowels.size() == 1) {
        const QString& vowel = vowels.front();
        const QChar last = lastVowel(noun);
        if (vowel == QStringLiteral("a") && typed == QStringLiteral("o")) {
            //: %1 is a Hungarian noun, such as "ház"; %2 the ending, "-m" or "-d".
            return QCoreApplication::translate(
                       "NounMistakes",
                       "%1 is one of the words that take a, not o, between the stem and %2.")
                .arg(noun, ending);
        }
        if (vowel == QStringLiteral("o") && isBackWord(noun)) {
            //: %1 is a Hungarian noun, such as "ablak"; %2 the ending, "-m" or "-d".
            return QCoreApplication::translate(
                       "NounMistakes",
                       "%1 has back vowels (a, o, u), so the vowel between the stem and %2 is o.")
                .arg(noun, ending);
        }
        if (vowel == QStringLiteral("e") && isFrontWord(noun) && UnroundedVowels.contains(last)) {
            //: %1 is a Hungarian noun, such as "kert"; %2 the ending, "-m" or "-d".
            return QCoreApplication::translate(
                       "NounMistakes",
                       "The vowels of %1 are front vowels and the last of them is "
                       "unrounded (e, é, i, í), so the vowel between the stem and %2 is e.")
                .arg(noun, ending);
        }
        if (vowel == QStringLiteral("ö") && isFrontWord(noun) && RoundedVowels.contains(last)) {
            //: %1 is a Hungarian noun, such as "tükör"; %2 the ending, "-m" or "-d".
            return QCoreApplication::translate(
                       "NounMistakes",
                       "The vowels of %1 are front vowels and the last of them is rounded "
                       "(ö, ő, ü, ű), so the vowel between the stem and %2 is ö.")
                .arg(noun, ending);
        }
        if (vowel == QStringLiteral("e") && RoundedVowels.contains(last) &&
            typed == QStringLiteral("ö")) {
            //: %1 is a Hungarian noun whose last vowel is rounded but which
            //: takes e all the same, such as "fül"; %2 the ending.
            return QCoreApplication::translate(
                       "NounMistakes",
                       "%1 is one of the words that take e, not ö, between the stem and %2.")
                .arg(noun, ending);
        }
    }
    // Mixed vowels, a word that takes a, a second form: only what this word takes.
    //: %1 is a Hungarian noun; %2 its linking vowel (or two, "o or e"); %3
    //: the ending, "-m" or "-d".
    return QCoreApplication::translate("NounMistakes", "%1 takes %2 between the stem and %3.")
        .arg(noun, listed(vowels), ending);
}

// The stem of its own, said for the persons that have it.
QString ownStemText(const NounItem& item, const Shape& made, const Edit&)
{
    const NounFacts& facts = item.facts;
    const QString& noun = facts.noun;
    const QString dictionary = facts.dictionaryStem;
    const QString& first = facts.stem(Person::First);
    const QString& third = facts.stem(Person::Third);
    const SpellingDifference shortened = spellingDifference(first, noun);
    const bool oneShortened = shortened.sameLetters && shortened.accents.size() == 1;
    if (first == third && first == facts.stem(Person::Second)) {
        // The vowel of the last syllable drops out: gyomor, gyomr-.
        for (int i = 0; i < noun.size(); ++i) {
            if (first.size() == noun.size() - 1 && isVowel(noun.at(i)) &&
                QString(noun).remove(i, 1) == first) {
                //: %1 is a Hungarian noun, such as "gyomor"; %2 the vowel that
                //: drops out, such as "o".
                return QCoreApplication::translate(
                           "NounMistakes",
                           "%1 has a stem of its own before an ending: the %2 of its last "
                           "syllable drops out.")
                    .arg(noun, noun.at(i));
            }
        }
        if (oneShortened) {
            const int at = shortened.accents.front();
            //: %1 is a Hungarian noun, such as "kanál"; %2 its long vowel, such
            //: as "á"; %3 the short vowel, such as "a".
            return QCoreApplication::translate(
                       "NounMistakes",
                       "%1 has a stem of its own before an ending: its long %2 becomes short %3.")
                .arg(noun, noun.at(at), first.at(at));
        }
    }
    if (third == noun && oneShortened) {
        if (personOf(made) == Person::Third) {
            // The 3rd person typed with the stem of the 1st and 2nd (hidja).
            //: %1 is a Hungarian noun, such as "híd".
            return QCoreApplication::translate(
                       "NounMistakes",
                       "In the 3rd person (his, her) %1 keeps the stem of its dictionary "
                       "form; only the 1st and 2nd person change it.")
                .arg(noun);
        }
        const int at = shortened.accents.front();
        //: %1 is a Hungarian noun, such as "híd"; %2 its long vowel, such as
        //: "í"; %3 the short vowel, such as "i".
        return QCoreApplication::translate(
                   "NounMistakes",
                   "%1 has a stem of its own in the 1st and 2nd person (my, your): its "
                   "long %2 becomes short %3.")
            .arg(noun, noun.at(at), first.at(at));
    }
    if (first == dictionary && third != dictionary) {
        if (personOf(made) != Person::Third) {
            // The 1st or 2nd person typed with the stem of the 3rd (ajtam).
            //: %1 is a Hungarian noun, such as "ajtó".
            return QCoreApplication::translate(
                       "NounMistakes", "%1 has that stem only in the 3rd person (his, her).")
                .arg(noun);
        }
        if (third == noun.chopped(1)) {
            //: %1 is a Hungarian noun, such as "anya"; %2 its last vowel, "a".
            return QCoreApplication::translate(
                       "NounMistakes",
                       "In the 3rd person (his, her) %1 has a stem of its own: its last "
                       "vowel, %2, drops out.")
                .arg(noun, noun.right(1));
        }
        if (third.size() == noun.size() && third.chopped(1) == noun.chopped(1)) {
            //: %1 is a Hungarian noun, such as "ajtó"; %2 its last vowel, such
            //: as "ó"; %3 the vowel of the stem, such as "a".
            return QCoreApplication::translate(
                       "NounMistakes",
                       "In the 3rd person (his, her) %1 has a stem of its own: its last "
                       "vowel, %2, becomes %3.")
                .arg(noun, noun.right(1), third.right(1));
        }
    }
    return QString();
}

QString finalVowelText(const NounItem& item, const Shape&, const Edit&)
{
    const NounFacts& facts = item.facts;
    const QString& noun = facts.noun;
    const QString longVowel = facts.dictionaryStem.right(1);
    if (facts.stem(Person::Third).endsWith(longVowel)) {
        //: %1 is a Hungarian noun, such as "alma"; %2 its final vowel, such
        //: as "a"; %3 the long vowel, such as "á".
        return QCoreApplication::translate(
                   "NounMistakes", "%1 ends in %2, which becomes long before an ending: %3.")
            .arg(noun, noun.right(1), longVowel);
    }
    //: %1 is a Hungarian noun, such as "anya", whose 3rd person has a stem of
    //: its own; %2 its final vowel, "a"; %3 the long vowel, "á".
    return QCoreApplication::translate("NounMistakes",
                                       "%1 ends in %2, which becomes long before -m and -d: %3.")
        .arg(noun, noun.right(1), longVowel);
}

// Which endings of the 3rd person the noun takes, and nothing of why.
QString thirdPersonTakesText(const NounFacts& facts)
{
    //: %1 is a Hungarian noun, such as "kávé"; %2 its ending, such as "-ja"
    //: (or two, "-ja or -a").
    return QCoreApplication::translate("NounMistakes", "%1 takes %2 in the 3rd person (his, her).")
        .arg(facts.noun, listed(thirdEndings(facts)));
}

QString thirdPersonJText(const NounItem& item, const Shape&, const Edit&)
{
    const NounFacts& facts = item.facts;
    const QStringList endings = thirdEndings(facts);
    if (isVowel(facts.stem(Person::Third).back())) {
        return QCoreApplication::translate(
            "NounMistakes",
            "After a vowel the ending of the 3rd person (his, her) is always -ja or -je.");
    }
    const bool withJ = std::all_of(endings.begin(), endings.end(), [](const QString& e) {
        return e.startsWith(QStringLiteral("-j"));
    });
    if (withJ) {
        //: %1 is a Hungarian noun, such as "bank"; %2 its ending, such as
        //: "-ja" (or two, "-ja or -je").
        return QCoreApplication::translate("NounMistakes",
                                           "%1 takes %2 in the 3rd person (his, her), with j.")
            .arg(facts.noun, listed(endings));
    }
    const bool withoutJ = std::none_of(endings.begin(), endings.end(), [](const QString& e) {
        return e.startsWith(QStringLiteral("-j"));
    });
    if (withoutJ) {
        //: %1 is a Hungarian noun, such as "ablak"; %2 its ending, such as "-a".
        return QCoreApplication::translate("NounMistakes",
                                           "%1 takes %2 in the 3rd person (his, her), without j.")
            .arg(facts.noun, listed(endings));
    }
    // One accepted form with j and one without (virágja, virága): only
    // which endings the word takes.
    return thirdPersonTakesText(facts);
}

QString thirdPersonVowelText(const NounItem& item, const Shape&, const Edit&)
{
    const NounFacts& facts = item.facts;
    const QStringList endings = thirdEndings(facts);
    const QString all = listed(endings);
    if (endings.size() == 1 && isBackWord(facts.noun) && all.endsWith(u'a')) {
        //: %1 is a Hungarian noun, such as "ablak"; %2 its ending, such as "-a".
        return QCoreApplication::translate(
                   "NounMistakes",
                   "%1 has back vowels (a, o, u), so the ending of the 3rd person (his, her) has "
                   "a: %2.")
            .arg(facts.noun, all);
    }
    if (endings.size() == 1 && isFrontWord(facts.noun) && all.endsWith(u'e')) {
        //: %1 is a Hungarian noun, such as "kert"; %2 its ending, such as "-je".
        return QCoreApplication::translate(
                   "NounMistakes",
                   "%1 has front vowels alone, so the ending of the 3rd person (his, her) has e: "
                   "%2.")
            .arg(facts.noun, all);
    }
    return thirdPersonTakesText(facts);
}

QString endingMissingText(const NounItem& item, const Shape&, const Edit&)
{
    const QString ending =
        item.asked == Person::Third ? listed(thirdEndings(item.facts)) : endingName(item.asked);
    //: %1 is a person, such as "1st person (my)"; %2 its ending, such as "-m".
    return QCoreApplication::translate("NounMistakes", "The ending of the %1 is missing: %2.")
        .arg(personName(item.asked), ending);
}

// The edits of each rule.

QList<Edit> otherPersonEdits(const NounItem& item, const Shape& shape)
{
    QList<Edit> edits;
    if (personOf(shape) != item.asked)
        return edits;
    for (const Person person : AllPersons) {
        if (person == item.asked)
            continue;
        for (const QString& form : item.facts.answers(person)) {
            const Shape other = shapeOf(item.facts, person, form);
            edits.append({{}, personNumber(person), other.parts, {}});
        }
    }
    return edits;
}

// The dictionary form's stem where the person has a stem of its own.
QList<Edit> dictionaryStemEdits(const NounItem& item, const Shape& shape)
{
    const NounFacts& facts = item.facts;
    const Person person = personOf(shape);
    const QString dictionary = facts.dictionaryStem;
    if (facts.stem(person) == dictionary || shape.parts[StemPart] != facts.stem(person))
        return {};
    QList<Edit> edits = {{{{StemPart, dictionary}}, 0, {}, {}}};
    // The final vowel left short as well (anyaja).
    if (dictionary != facts.noun)
        edits.append({{{StemPart, facts.noun}}, 0, {}, {}});
    return edits;
}

// The stem of the other persons (hidja for hídja, ajtam for ajtóm).
QList<Edit> otherGroupStemEdits(const NounItem& item, const Shape& shape)
{
    const NounFacts& facts = item.facts;
    const Person person = personOf(shape);
    const QString& other = facts.stem(person == Person::Third ? Person::First : Person::Third);
    if (other == facts.stem(person) || other == facts.dictionaryStem ||
        shape.parts[StemPart] != facts.stem(person))
        return {};
    return {{{{StemPart, other}}, 0, {}, {}}};
}

QList<Edit> finalVowelEdits(const NounItem& item, const Shape& shape)
{
    const NounFacts& facts = item.facts;
    const QString& stem = facts.stem(personOf(shape));
    if (stem == facts.noun || stem != facts.dictionaryStem || shape.parts[StemPart] != stem)
        return {};
    return {{{{StemPart, facts.noun}}, 0, {}, {}}};
}

QList<Edit> linkingVowelEdits(const NounItem& item, const Shape& shape)
{
    const Person person = personOf(shape);
    if (person == Person::Third)
        return {};
    const QStringList right = linkingVowels(item.facts, person);
    QList<Edit> edits;
    for (const char* vowel : {"", "o", "a", "e", "ö"}) {
        const QString typed = QString::fromUtf8(vowel);
        if (!right.contains(typed))
            edits.append({{{MiddlePart, typed}}, 0, {}, typed});
    }
    return edits;
}

QList<Edit> thirdPersonJEdits(const NounItem&, const Shape& shape)
{
    if (personOf(shape) != Person::Third)
        return {};
    const QString toggled = shape.parts[MiddlePart].isEmpty() ? QStringLiteral("j") : QString();
    const QString swapped =
        shape.parts[EndingPart] == QStringLiteral("a") ? QStringLiteral("e") : QStringLiteral("a");
    // The j, and the j with the vowel as well (ablakje): the sentence names
    // the whole ending.
    return {{{{MiddlePart, toggled}}, 0, {}, {}},
            {{{MiddlePart, toggled}, {EndingPart, swapped}}, 0, {}, {}}};
}

QList<Edit> thirdPersonVowelEdits(const NounItem&, const Shape& shape)
{
    if (personOf(shape) != Person::Third)
        return {};
    const QString& ending = shape.parts[EndingPart];
    const QString swapped =
        ending == QStringLiteral("a") ? QStringLiteral("e") : QStringLiteral("a");
    return {{{{EndingPart, swapped}}, 0, {}, {}}};
}

// The ending of -m or -d dropped after the linking vowel (kerte, ablako),
// and the noun with no ending at all.
QList<Edit> endingMissingEdits(const NounItem& item, const Shape& shape)
{
    if (personOf(shape) != item.asked)
        return {};
    QList<Edit> edits;
    if (item.asked != Person::Third && !shape.parts[MiddlePart].isEmpty())
        edits.append({{{EndingPart, QString()}}, 0, {}, {}});
    edits.append({{{StemPart, item.facts.noun}, {MiddlePart, QString()}, {EndingPart, QString()}},
                  0,
                  {},
                  {}});
    return edits;
}

// The rules in the order they are tried and combined: another person's
// form first, so that a second rule applies to that person's form.
const QList<Rule<NounItem>>& nounRules()
{
    static const QList<Rule<NounItem>> rules = {
        {MistakeKind::OtherPerson, otherPersonEdits, otherPersonText, false, false,
         otherPersonEndingText},
        {MistakeKind::OwnStem, dictionaryStemEdits, ownStemText},
        {MistakeKind::OwnStem, otherGroupStemEdits, ownStemText},
        {MistakeKind::FinalVowelLength, finalVowelEdits, finalVowelText},
        {MistakeKind::LinkingVowel, linkingVowelEdits, linkingVowelText},
        {MistakeKind::ThirdPersonEnding, thirdPersonJEdits, thirdPersonJText},
        {MistakeKind::ThirdPersonEnding, thirdPersonVowelEdits, thirdPersonVowelText},
        {MistakeKind::EndingMissing, endingMissingEdits, endingMissingText},
    };
    return rules;
}

const QList<MistakeKind> Usefulness = {
    MistakeKind::OtherPerson,  MistakeKind::OwnStem,           MistakeKind::FinalVowelLength,
    MistakeKind::LinkingVowel, MistakeKind::ThirdPersonEnding, MistakeKind::EndingMissing,
    MistakeKind::VowelLength,  MistakeKind::VowelLetter,       MistakeKind::Capital,
    MistakeKind::LetterExtra,  MistakeKind::LetterMissing,
};

} // namespace

Mistakes nounMistakes(int idx, Person person, const QString& answer)
{
    const NounItem item{nounFacts(idx), person};
    if (item.facts.noun.isEmpty())
        return {};
    const QStringList& accepted = item.facts.answers(person);
    if (accepted.contains(answer))
        return {};
    QList<Shape> bases;
    for (const QString& form : accepted)
        bases.append(shapeOf(item.facts, person, form));
    return explain(answer, accepted, candidatesOf(item, bases, nounRules(), accepted), Usefulness);
}

Mistakes nounMistakes(int idx, int person, const QString& answer)
{
    const std::optional<Person> asked = personFromNumber(person);
    return asked ? nounMistakes(idx, *asked, answer) : Mistakes{};
}

QString nounTakenApart(int idx, int person)
{
    const std::optional<Person> asked = personFromNumber(person);
    if (!asked)
        return QString();
    const NounFacts facts = nounFacts(idx);
    if (facts.noun.isEmpty())
        return QString();
    const QString& stem = facts.stem(*asked);
    QStringList parts = {stem};
    const QString& suffix = facts.suffix(*asked);
    if (*asked != Person::Third && suffix.size() > 1)
        parts += {suffix.chopped(1), suffix.right(1)};
    else
        parts.append(suffix);
    const QString apart = parts.join(QStringLiteral(" + "));
    return stem == facts.noun ? apart : facts.noun + QStringLiteral(" → ") + apart;
}
