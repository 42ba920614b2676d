/*
 * Tallies a run's mistakes by kind and words the tally for the learner. count() adds to the list
 * in the order kinds are first met, and runSummaryText() sorts only a copy, so that order survives
 * for later counting.
 */
#include "core/feedback/run_summary.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

void RunSummary::count(const Mistakes& mistakes)
{
    for (const Mistake& mistake : mistakes) {
        auto counted = std::find_if(kinds.begin(), kinds.end(), [&mistake](const auto& kind) {
            return kind.first == mistake.kind;
        });
        // Two mistakes of one kind in the same answer add 2.
        if (counted == kinds.end())
            kinds.append({mistake.kind, 1});
        else
            ++counted->second;
    }
}

RunSummary RunSummary::mostFrequentFirst() const
{
    RunSummary sorted = *this;
    // Must be stable: counts 1, 3, 1 become 3, then both 1s in the order met.
    std::stable_sort(sorted.kinds.begin(), sorted.kinds.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    return sorted;
}

QString runSummaryText(const RunSummary& summary)
{
    QString paragraph =
        QCoreApplication::translate("RunSummary", "Right at the first try: %1 of %2.")
            .arg(summary.rightFirstTry)
            .arg(summary.items);
    if (summary.kinds.isEmpty())
        return paragraph;
    QStringList counts;
    // The sorted temporary lives through the loop because kinds is its direct member; a getter
    // returning a reference could leave it dangling.
    for (const auto& [kind, count] : summary.mostFrequentFirst().kinds) {
        //: One kind of mistake of the run and how often it was made, such
        //: as "the linking vowel: 3".
        counts.append(QCoreApplication::translate("RunSummary", "%1: %2")
                          .arg(mistakeKindName(kind))
                          .arg(count));
    }
    //: %1 is the list of the kinds of mistake with their counts.
    return paragraph + u' ' +
           QCoreApplication::translate("RunSummary", "Your mistakes: %1.")
               .arg(counts.join(QCoreApplication::translate("RunSummary", ", ")));
}
