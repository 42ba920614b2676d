#include "core/common/random_source.h"

#include <QRandomGenerator>

double SystemRandom::next()
{
    return QRandomGenerator::global()->generateDouble();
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
