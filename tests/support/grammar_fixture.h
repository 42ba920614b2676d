#pragma once

#include <QString>
#include <QStringList>

// Facts of Hungarian grammar for the tests of the explanations, written out
// apart from the program's own tables and rules: the present and past forms
// of the lesson's verbs as a grammar gives them, so that the tests can type
// real forms and check what is said about them, and the lengthening of a
// final a or e.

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

// The word with a final a or e lengthened (alma: almá), as before an ending.
QString lengthened(const QString& word);
