#pragma once

#include "core/feedback/mistake.h"

#include <QList>
#include <QString>
#include <utility>

// What a completed run comes to: the items right at their first try, of
// all, and the kinds of the run's mistakes with their counts.
struct RunSummary
{
    int rightFirstTry = 0;
    int items = 0;
    // In the order first met; mostFrequentFirst() sorts them for the learner.
    QList<std::pair<MistakeKind, int>> kinds;

    // Counts the kinds of a wrong answer's mistakes.
    void count(const Mistakes& mistakes);
    // The kinds, the most frequent first; of as many, the one met first.
    RunSummary mostFrequentFirst() const;
};

// The completion's paragraph: "Right at the first try: 10 of 12. Your
// mistakes: akar missing: 2, the person of akar: 1."
QString runSummaryText(const RunSummary& summary);
