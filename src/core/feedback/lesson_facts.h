#pragma once

#include "core/common/person.h"

#include <QStringList>

// What the explanations know of the lesson's words, read from the noun and
// verb tables here and nowhere else in the classifier.

// A noun of the noun table: the word, the stem and the suffix of each
// person, the accepted answers of each person (the solution first).
struct NounFacts
{
    QString noun;           // empty outside the noun table
    QString dictionaryStem; // the noun with a final a or e lengthened, as endings need it
    QString stems[3];
    QString suffixes[3];
    QStringList accepted[3];

    const QString& stem(Person person) const { return stems[personIndex(person)]; }
    const QString& suffix(Person person) const { return suffixes[personIndex(person)]; }
    const QStringList& answers(Person person) const { return accepted[personIndex(person)]; }
};

NounFacts nounFacts(int idx);

// A verb of the verb table, as shown, and its infinitive.
struct VerbFacts
{
    QString verb;
    QString infinitive;
};

// Every row of the verb table, in its order.
QList<VerbFacts> verbFactsOfTable();
