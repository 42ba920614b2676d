#pragma once

#include <QString>
#include <QStringList>

// The present and past forms of the lesson's verbs as a grammar of
// Hungarian gives them, written out apart from the program's own tables, so
// that the tests of the explanations can type real forms and check what is
// said about them.

// The six persons of the present tense, in the order of a grammar's table.
enum class VerbPerson
{
    I,
    You,
    HeShe,
    We,
    YouPlural,
    They,
};

struct VerbFormsRow
{
    QString verb;           // the dictionary form (3rd person singular)
    QStringList present[6]; // each person's forms, the usual one first
    QString past;           // the past tense for he or she
};

// One row per verb of the verb table (each verb once); a row that does not
// read comes back with an empty verb.
QList<VerbFormsRow> verbFormsTable();
// The row of the verb, or an empty row.
VerbFormsRow verbFormsOf(const QString& verb);
