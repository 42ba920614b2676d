#pragma once

#include <QStringList>

class RandomSource;
struct DrillState;

// The possessive forms of the nouns: the person, the stem, the suffix family
// and the accepted answers of a noun item.

// Draws the person from low to high with one single draw.
void drawPerson(DrillState& state, RandomSource& random, int low, int high);
// The stem of the noun at idx (a final a or e lengthened), then findSuffixes.
void findStem(DrillState& state);
// The family's three suffixes of idx, and the own stem where idx has one.
void findSuffixes(DrillState& state);
// The suffix family (1 to 10) of the noun at idx; 0 outside the noun table.
int nounFamily(int idx);
// The suffix of the person, the picture of the person and the solution.
void chooseSuffix(DrillState& state);

// The accepted answers of a noun item where a second form is accepted as well
// (the first is the solution); empty where only the solution is right.
QStringList secondForms(int idx, int person);

// The noun with a final a or e lengthened, as every ending needs it: the
// stem of a noun without a stem of its own.
QString lengthenedStem(const QString& noun);

// The forms of the noun at idx for persons 1, 2 and 3 (index 0 to 2), built
// by the same rules as the drill's item but without a drill state, for the
// explanations of a wrong answer and the solution taken apart.
struct NounItemForms
{
    QString noun;            // as the noun table has it
    QString stems[3];        // the stem of the person: own or lengthened
    QString suffixes[3];     // the family's suffix of the person
    QStringList accepted[3]; // the solution first, then any second form
};
// Empty forms (noun empty) outside the noun table.
NounItemForms nounItemForms(int idx);
