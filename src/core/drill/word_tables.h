#pragma once

#include "core/common/person.h"

#include <QString>
#include <QStringList>
#include <array>

// The word material of the drill: the nouns of the possessive exercises and
// the verbs of the infinitive exercise, one typed row each. Nothing is
// derived from the sound of a word: each row says its suffix family, its
// stem of its own and its second forms, or how its infinitive is made.

// The suffix families of the possessive: the endings of the 1st, 2nd and 3rd
// person, numbered 1 to 10 as the noun table lists them.
enum class SuffixFamily
{
    OmOdA = 1, // -om, -od, -a
    OmOdJa,    // -om, -od, -ja
    AmAdA,     // -am, -ad, -a
    AmAdJa,    // -am, -ad, -ja
    EmEdE,     // -em, -ed, -e
    EmEdJe,    // -em, -ed, -je
    OemOedE,   // -öm, -öd, -e
    OemOedJe,  // -öm, -öd, -je
    MDJa,      // -m, -d, -ja
    MDJe,      // -m, -d, -je
};

// The family's ending for the person, without a hyphen.
QString familySuffix(SuffixFamily family, Person person);

// Which persons a noun's stem of its own serves; the others take the noun
// itself, a final a or e lengthened.
enum class OwnStemFor
{
    None,           // the noun has no stem of its own
    AllPersons,     // gyomor: gyomrom, gyomrod, gyomra
    FirstAndSecond, // híd: hidam, hidad, but hídja
    Third,          // ajtó: ajtóm, ajtód, but ajtaja
};

// One row of the noun table.
struct LessonNoun
{
    QString word; // as the learner sees it, in lower case
    SuffixFamily family = SuffixFamily::OmOdA;
    QString ownStem; // empty where the noun has none
    OwnStemFor ownStemFor = OwnStemFor::None;
    // A second form the check accepts beside the solution, by person (index
    // personIndex()); empty where only the solution is right.
    std::array<QString, 3> secondForms{};

    // The form the person's ending is joined to.
    QString stem(Person person) const;
    QString suffix(Person person) const { return familySuffix(family, person); }
    // The expected answer, the one Solution shows.
    QString solution(Person person) const { return stem(person) + suffix(person); }
    // Every answer the check takes: the solution first, then a second form.
    QStringList accepted(Person person) const;
    bool hasOwnStem() const { return ownStemFor != OwnStemFor::None; }
};

// How the infinitive is made from the verb's stem (the dictionary form
// without its -ik).
enum class InfinitiveFormation
{
    Ni,        // the stem and -ni: tanul, tanulni
    VowelNi,   // a vowel before -ni, -ani or -eni: tanít, tanítani
    Irregular, // made by no rule of the lesson: megy, menni
};

// One row of the verb table.
struct LessonVerb
{
    QString dictionary; // the 3rd person singular present, as shown
    QString infinitive; // the only right answer
    bool ik = false;    // an -ik verb, which drops the -ik before the ending
    InfinitiveFormation rule = InfinitiveFormation::Ni;

    // The dictionary form without its -ik.
    QString stem() const { return ik ? dictionary.chopped(2) : dictionary; }
};

inline constexpr int NounTableSize = 155;
inline constexpr int VerbTableSize = 74;
// The standard pool is the first rows of each table; Plus takes all of them.
inline constexpr int StandardNouns = 59;
inline constexpr int StandardVerbs = 18;

// The tables, in the order of the course book's lists. cím, üveg and utca
// stand twice, and "olvas" too, each time as an item of its own.
const std::array<LessonNoun, NounTableSize>& lessonNouns();
const std::array<LessonVerb, VerbTableSize>& lessonVerbs();

// The row at index, or nullptr outside the table.
const LessonNoun* nounRow(int index);
const LessonVerb* verbRow(int index);

// One row of the verb table as text: the verb as shown and its infinitive;
// empty outside the table.
QString verbAt(int index);
QString infinitiveAt(int index);

// The noun with a final a or e lengthened, as every ending needs it: the
// stem of a noun without a stem of its own.
QString lengthenedStem(const QString& noun);
