#pragma once

#include "core/common/shared_state.h"

#include <QString>
#include <array>
#include <cstddef>

class RandomSource;
struct DrillState;

// The widget-free part of the drill: the pools, the draw and the noun check.

// The pool of a run: indices low to high of the noun table (1a to 1a-c) or of
// the verb table (2); the standard pool is the first part of the
// table, the extended pool all of it.
struct Pool
{
    int low = 0;
    int high = -1;
    int total() const { return high - low + 1; }
};

// The pool of the exercise, or an empty pool for one that is no drill.
Pool drillPool(Exercise exercise, bool plusMode);

// Whether the exercise works on the noun table (1a to 1a-c) or the verbs (2).
bool isNounExercise(Exercise exercise);
bool isVerbExercise(Exercise exercise);

// Repeats single draws from low to high until one lands on a non-empty entry
// and returns its index; -1, without drawing, when the range holds none, so
// that a broken pool can never make the draw loop forever.
int drawEntry(const QString* table, int size, RandomSource& random, int low, int high);

template <std::size_t N>
int drawEntry(const std::array<QString, N>& table, RandomSource& random, int low, int high)
{
    return drawEntry(table.data(), int(N), random, low, high);
}

// Whether a noun answer is right for the current item: one of the accepted
// forms where the noun and person have a second form, otherwise the solution.
bool nounAnswerRight(const DrillState& state, const QString& answer);
