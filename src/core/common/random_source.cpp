#include "core/common/random_source.h"

#include <chrono>

namespace {

std::uint64_t clockTicks()
{
    return std::uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

ClockRandom::ClockRandom() : m_state(clockTicks()) {}

void ClockRandom::reseed()
{
    // Folding the clock in with xor and a multiply keeps everything the state
    // already holds: the same tick twice still gives two different states.
    m_state = (m_state ^ clockTicks()) * 0xff51afd7ed558ccdULL + 1;
}

double ClockRandom::next()
{
    m_state += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    // The top 53 bits give every double in [0, 1) with a step of 2^-53.
    return double(z >> 11) * (1.0 / 9007199254740992.0);
}

int singleDraw(RandomSource& random, int low, int high)
{
    random.reseed();
    const double r = random.next();
    int value = low + int(double(high - low + 1) * r);
    // A source that returns a value outside [0, 1) must not reach past the table.
    if (value > high)
        value = high;
    if (value < low)
        value = low;
    return value;
}
