#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The noun and verb tables written out row by row with their expected
// answers, kept apart from the program's own tables and rules, so that a
// wrong family, stem or lengthening there shows as a difference here.

// One row of the noun table, for persons 1, 2 and 3 (array index 0 to 2).
struct NounRow
{
    int index = -1;
    QString noun;
    int family = 0;
    QString stems[3];
    QString forms[3];        // the expected answer of each person
    QString alsoAccepted[3]; // the second accepted form, or empty
};

// One row of the verb table.
struct VerbRow
{
    int index = -1;
    QString verb;
    QString infinitive;
};

// The rows read into their columns; a row that does not read comes back with
// index -1.
QList<NounRow> nounTable();
QList<VerbRow> verbTable();
