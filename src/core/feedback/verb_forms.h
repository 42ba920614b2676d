#pragma once

#include <QStringList>

// The present and the past of the lesson's verbs, keyed by the dictionary
// form: the forms a learner types for the infinitive that the explanations
// may call by their name. Only real forms stand here; a verb the table does
// not hold has no conjugated forms to tell.
struct VerbForms
{
    QString verb;           // the dictionary form, as the verb table has it
    QStringList present[6]; // I, you, he or she, we, you (plural), they; the usual form first
    QString past;           // the past for he or she
    QString otherStem;      // the stem the infinitive is made from, where it is another (van: lesz)
};

// The forms of the verb (its dictionary form in small letters); nullptr
// where the table has none.
const VerbForms* verbForms(const QString& verb);
