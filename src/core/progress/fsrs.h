#pragma once

#include <array>
#include <optional>

// The spaced-repetition schedule of a drill item: FSRS-6, the Free Spaced
// Repetition Scheduler as open-spaced-repetition publishes it, with its 21
// default parameters, without fuzz and without same-day (short-term) steps.
// An item's memory is its stability (the days after which it is recalled
// with a probability of 90 %) and its difficulty (1 to 10). Each review
// gives a grade and moves both; the next review falls when the recall
// probability has dropped to the desired retention.
namespace fsrs {

// The learner's grade of one review. The drill gives Good for a form right
// at the first try and Again for one missed or looked up; Hard and Easy
// belong to the algorithm and its reference values.
enum class Grade
{
    Again = 1,
    Hard = 2,
    Good = 3,
    Easy = 4,
};

// The published default parameters of FSRS-6 (w0 to w20; w20 is the decay
// of the forgetting curve).
inline constexpr std::array<double, 21> DefaultWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};

struct Parameters
{
    std::array<double, 21> weights = DefaultWeights;
    // The probability of recall at which an item falls due.
    double desiredRetention = 0.9;
    // The longest interval, in days (a hundred years).
    int maximumInterval = 36500;
};

// What FSRS knows of an item's memory.
struct MemoryState
{
    double stability = 0;  // in days
    double difficulty = 0; // 1 (easiest) to 10
};

// The memory after a review and the days to the next one.
struct ReviewOutcome
{
    MemoryState memory;
    // Whole days, at least 1 and at most the maximum interval; each grade's
    // interval is at least one day longer than that of the grade below.
    int intervalDays = 1;
};

// The review of an item with the grade after elapsedDays whole days since
// its last review (no memory: its first review). Elapsed days below zero (a
// clock set back) count as zero.
ReviewOutcome review(const std::optional<MemoryState>& before, int elapsedDays, Grade grade,
                     const Parameters& parameters = {});

// The probability of recalling an item of the stability after the days.
double retrievability(double stability, double elapsedDays, const Parameters& parameters = {});

} // namespace fsrs
