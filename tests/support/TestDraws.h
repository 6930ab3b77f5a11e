// TestDraws: a small repeatable random sequence for tests that make boards
// and steps at random, independent of the program's own generator (so a
// test never follows the code it checks) and of the clock.
#pragma once

class TestDraws {
public:
    explicit TestDraws(unsigned seed) : seed_(seed) {}

    // The next number of 0..n-1 (n > 0).
    int operator()(int n)
    {
        seed_ = seed_ * 1103515245u + 12345u;
        return static_cast<int>((seed_ >> 16) % static_cast<unsigned>(n));
    }

private:
    unsigned seed_;
};
