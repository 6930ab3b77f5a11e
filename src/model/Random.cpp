#include "model/Random.h"

namespace {
// The C run-time's state before any seeding, afresh on every thread.
thread_local unsigned int g_state = 1;
}

void SeedRandom(unsigned int seed)
{
    g_state = seed;
}

int NextRandom()
{
    g_state = g_state * 214013u + 2531011u;
    return static_cast<int>((g_state >> 16) & 0x7FFFu);
}

int RangeFromDraw(int lo, int hi, int r)
{
    const double span = static_cast<double>(hi) + 1.0 - static_cast<double>(lo);
    const double scaled = r / static_cast<double>(kRandomMax) * span;
    // lo + scaled stays within [lo, hi + 1] for hi >= lo; clamp before the
    // conversion so that no int is ever overflowed.
    const double result = static_cast<double>(lo) + static_cast<double>(static_cast<long long>(scaled));
    if (result > static_cast<double>(hi))
        return hi;
    return static_cast<int>(result);
}

int RandomInRange(int lo, int hi)
{
    return RangeFromDraw(lo, hi, NextRandom());
}

int IndexFromDraw(int n, int r)
{
    const int index = static_cast<int>(r / static_cast<double>(kRandomMax) * n);
    return index >= n ? n - 1 : index;
}
