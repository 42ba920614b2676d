#include "core/progress/fsrs.h"

#include <algorithm>
#include <cmath>

// The formulas of FSRS-6 as open-spaced-repetition describes them. The
// reference scheduler rounds its intermediate values to eight decimals; so do
// these, so that a long history comes out as the reference's does.

namespace fsrs {

namespace {

constexpr double MinimumStability = 0.001;
constexpr double MaximumStability = 36500;

// Half a unit of the eighth decimal rounds up, towards +infinity, as the
// reference's Math.round does (std::round would take a negative half away
// from zero).
double roundTo8(double value)
{
    return std::floor(value * 1e8 + 0.5) / 1e8;
}

double weight(const Parameters& parameters, int index)
{
    return parameters.weights[std::size_t(index)];
}

// The forgetting curve's shape: R(t) = (1 + factor * t / S)^decay, with the
// factor chosen so that R(S) = 0.9.
struct Curve
{
    double decay;
    double factor;
};

Curve curve(const Parameters& parameters)
{
    const double decay = -weight(parameters, 20);
    return {decay, roundTo8(std::exp(std::log(0.9) / decay) - 1)};
}

int gradeValue(Grade grade)
{
    return int(grade);
}

double initialStability(const Parameters& parameters, Grade grade)
{
    return std::max(weight(parameters, gradeValue(grade) - 1), 0.1);
}

double initialDifficulty(const Parameters& parameters, Grade grade)
{
    return roundTo8(weight(parameters, 4) -
                    std::exp((gradeValue(grade) - 1) * weight(parameters, 5)) + 1);
}

// The difficulty after a review: moved by the grade, damped as it nears 10,
// and drawn a little back towards the difficulty of a first Easy.
double nextDifficulty(const Parameters& parameters, double difficulty, Grade grade)
{
    const double delta = -weight(parameters, 6) * (gradeValue(grade) - 3);
    const double damped = roundTo8(delta * (10 - difficulty) / 9);
    const double moved = difficulty + damped;
    const double w7 = weight(parameters, 7);
    const double reverted =
        roundTo8(w7 * initialDifficulty(parameters, Grade::Easy) + (1 - w7) * moved);
    return std::clamp(reverted, 1.0, 10.0);
}

// The stability after a successful recall: the lower the recall probability
// was, the more it grows.
double recallStability(const Parameters& parameters, double difficulty, double stability,
                       double recall, Grade grade)
{
    const double hardPenalty = grade == Grade::Hard ? weight(parameters, 15) : 1;
    const double easyBonus = grade == Grade::Easy ? weight(parameters, 16) : 1;
    const double grown =
        stability *
        (1 + std::exp(weight(parameters, 8)) * (11 - difficulty) *
                 std::pow(stability, -weight(parameters, 9)) *
                 (std::exp((1 - recall) * weight(parameters, 10)) - 1) * hardPenalty * easyBonus);
    return roundTo8(std::clamp(grown, MinimumStability, MaximumStability));
}

// The stability after a lapse, never above the stability before it.
double forgetStability(const Parameters& parameters, double difficulty, double stability,
                       double recall)
{
    const double after = weight(parameters, 11) * std::pow(difficulty, -weight(parameters, 12)) *
                         (std::pow(stability + 1, weight(parameters, 13)) - 1) *
                         std::exp((1 - recall) * weight(parameters, 14));
    const double fallen = roundTo8(std::clamp(after, MinimumStability, MaximumStability));
    return std::clamp(stability, MinimumStability, fallen);
}

MemoryState nextMemory(const std::optional<MemoryState>& before, int elapsedDays, Grade grade,
                       const Parameters& parameters)
{
    if (!before)
        return {initialStability(parameters, grade),
                std::clamp(initialDifficulty(parameters, grade), 1.0, 10.0)};
    const double recall = retrievability(before->stability, elapsedDays, parameters);
    const double stability =
        grade == Grade::Again
            ? forgetStability(parameters, before->difficulty, before->stability, recall)
            : recallStability(parameters, before->difficulty, before->stability, recall, grade);
    return {stability, nextDifficulty(parameters, before->difficulty, grade)};
}

// The days until the recall probability of the stability falls to the
// desired retention, whole, within 1 and the maximum.
int intervalFor(const Parameters& parameters, double stability)
{
    const Curve shape = curve(parameters);
    const double modifier =
        roundTo8((std::pow(parameters.desiredRetention, 1 / shape.decay) - 1) / shape.factor);
    const double days = std::round(stability * modifier);
    return int(std::min(std::max(1.0, days), double(parameters.maximumInterval)));
}

} // namespace

double retrievability(double stability, double elapsedDays, const Parameters& parameters)
{
    const Curve shape = curve(parameters);
    return roundTo8(std::pow(1 + shape.factor * elapsedDays / stability, shape.decay));
}

ReviewOutcome review(const std::optional<MemoryState>& before, int elapsedDays, Grade grade,
                     const Parameters& parameters)
{
    const int elapsed = std::max(0, elapsedDays);
    // Every grade's interval is worked out, because each must be at least a
    // day longer than the one below it: Again no longer than Hard, then Hard,
    // Good and Easy each a day beyond the grade before.
    std::array<int, 4> intervals{};
    for (int g = 1; g <= 4; ++g)
        intervals[std::size_t(g - 1)] =
            intervalFor(parameters, nextMemory(before, elapsed, Grade(g), parameters).stability);
    intervals[0] = std::min(intervals[0], intervals[1]);
    for (std::size_t g = 1; g < intervals.size(); ++g)
        intervals[g] = std::max(intervals[g], intervals[g - 1] + 1);
    return {nextMemory(before, elapsed, grade, parameters),
            std::min(intervals[std::size_t(gradeValue(grade) - 1)], parameters.maximumInterval)};
}

} // namespace fsrs
