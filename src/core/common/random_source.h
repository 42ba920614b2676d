#pragma once

#include <QRandomGenerator>
#include <optional>

// A source of values uniform in [0, 1). Tests replace it with a scripted one.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The program's generator: Qt's, seeded from the system's entropy, so that
// every run draws differently and draws made within one tick of the clock
// still differ, without a reseed before each draw.
//
// Where the environment has ZIMBO_RANDOM_SEED (a whole number), the run
// draws the sequence of that seed instead, the same every time. The program
// has no command line; this is how a test that drives it from outside (Orca's)
// makes a failure repeat.
class SystemRandom : public RandomSource
{
public:
    SystemRandom();
    double next() override;

private:
    std::optional<QRandomGenerator> m_seeded;
};

// One random whole number from low to high inclusive: take r in [0, 1) and
// return low + floor((high - low + 1) * r).
int singleDraw(RandomSource& random, int low, int high);
