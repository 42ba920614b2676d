#include "core/common/random_source.h"

#include <QString>

SystemRandom::SystemRandom()
{
    bool isNumber = false;
    const quint32 seed = qEnvironmentVariable("ZIMBO_RANDOM_SEED").toUInt(&isNumber);
    if (isNumber)
        m_seeded.emplace(seed);
}

double SystemRandom::next()
{
    return m_seeded ? m_seeded->generateDouble() : QRandomGenerator::global()->generateDouble();
}

int singleDraw(RandomSource& random, int low, int high)
{
    const double r = random.next();
    int value = low + int(double(high - low + 1) * r);
    // A source that returns a value outside [0, 1) must not reach past the table.
    if (value > high)
        value = high;
    if (value < low)
        value = low;
    return value;
}
