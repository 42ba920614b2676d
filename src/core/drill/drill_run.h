#pragma once

#include "core/common/shared_state.h"

#include <QString>
#include <optional>

class RandomSource;
struct DrillState;

// One run of the drill, without any window: the pool of the exercise, the
// draw of the next item, the counters, the miss of the item on display, the
// text the record of right answers gains and the completion. It works on the
// drill state handed in, which outlives it; the drill window calls it in the
// order of its steps and shows what it reports.
class DrillRun
{
public:
    // What a check of an answer found.
    struct Check
    {
        enum Outcome
        {
            NotChecked,     // no item on display, so nothing to check
            Wrong,          // the item stays; its right answer will carry a *
            RightFirstTry,  // the item leaves the pool
            RightAfterMiss, // the item stays in the pool and comes again
        };
        Outcome outcome = NotChecked;
        // What the record of right answers gains: the answer and "; ", with a
        // "*" before the "; " after a miss.
        QString recordText;
        // A right answer as the learner typed it, without the blanks around
        // it: the form the voice says.
        QString accepted;
        // The last item of the pool has been answered right at the first
        // try; the run is over, and Start begins the next one.
        bool completed = false;
    };

    DrillRun(DrillState& state, RandomSource& random);

    // No run: a new exercise, or Plus before it extends the pool. The
    // counters and the miss are cleared and the pool is the standard one.
    void reset();
    // Plus: the next run draws from the extended pool.
    void extend();

    // Starts a run of the exercise (1a to 2): the table filled afresh, the
    // person of 1a-c drawn (1a, 1b and 1c ask for their own person), the size
    // of the pool taken. False, with nothing changed, for an exercise that is
    // no drill.
    bool start(Exercise exercise);

    // Draws the next item from the entries of the pool that are still in it,
    // with its person and solution; returns its word. Nothing, without a
    // draw, when no run is active or the pool has no entry left to draw.
    std::optional<QString> next();

    // Checks the answer box's text against the item on display.
    Check check(const QString& boxText);

    // Whether a run is going on: from start() until its completion or reset().
    bool isActive() const;

private:
    void removeDrawnItem();

    DrillState& m_state;
    RandomSource& m_random;
    Exercise m_exercise = Exercise::None;
};
