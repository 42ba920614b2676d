#pragma once

#include "core/drill/word_tables.h"

#include <QStringList>

// The possessive forms of a noun by its index in the noun table, read from
// its row (word_tables.h), for the explanations of a wrong answer and the
// solution taken apart.

// The suffix family (1 to 10) of the noun at idx; 0 outside the noun table.
int nounFamily(int idx);

// The accepted answers of a noun item where a second form is accepted as well
// (the first is the solution); empty where only the solution is right, or
// for a person other than 1 to 3.
QStringList secondForms(int idx, int person);

// The forms of the noun at idx for persons 1, 2 and 3 (index 0 to 2).
struct NounItemForms
{
    QString noun;            // as the noun table has it
    QString stems[3];        // the stem of the person: own or lengthened
    QString suffixes[3];     // the family's suffix of the person
    QStringList accepted[3]; // the solution first, then any second form
};
// Empty forms (noun empty) outside the noun table.
NounItemForms nounItemForms(int idx);
