#pragma once

#include <cstdint>

// A source of values uniform in [0, 1). Tests replace it with a scripted one.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    // Mixes the clock into the running state, without restarting the sequence.
    virtual void reseed() = 0;
    virtual double next() = 0;
};

// The program's generator: a 64-bit state stepped by SplitMix64. A reseed
// folds the current clock into the state instead of replacing it, so two
// draws within one tick of the clock still differ.
class ClockRandom : public RandomSource
{
public:
    ClockRandom();
    void reseed() override;
    double next() override;

private:
    std::uint64_t m_state;
};

// One random whole number from low to high inclusive: reseed, take r in
// [0, 1), and return low + floor((high - low + 1) * r).
int singleDraw(RandomSource& random, int low, int high);
