#pragma once

#include "core/common/person.h"

#include <QStringList>

// What the explanations know of a noun of the noun table: the word, the
// stem and the suffix of each person, the accepted answers of each person
// (the solution first). The one place where the classifier reads the noun
// table.
struct NounFacts
{
    QString noun; // empty outside the noun table
    QString stems[3];
    QString suffixes[3];
    QStringList accepted[3];

    const QString& stem(Person person) const { return stems[personIndex(person)]; }
    const QString& suffix(Person person) const { return suffixes[personIndex(person)]; }
    const QStringList& answers(Person person) const { return accepted[personIndex(person)]; }
};

NounFacts nounFacts(int idx);
