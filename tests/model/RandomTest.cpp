// The program's one random sequence and the ranges drawn from it.
#include <gtest/gtest.h>

#include <thread>

#include "model/Random.h"

TEST(Random, FollowsTheClassicLinearCongruentialSequence)
{
    // The C run-time's sequence for seed 1: 41, 18467, 6334, 26500, 19169.
    SeedRandom(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected)
        EXPECT_EQ(NextRandom(), value);
}

TEST(Random, SameSeedSameSequence)
{
    SeedRandom(42);
    const int a = NextRandom(), b = NextRandom();
    SeedRandom(42);
    EXPECT_EQ(NextRandom(), a);
    EXPECT_EQ(NextRandom(), b);
}

TEST(Random, ValuesStayInRange)
{
    SeedRandom(7);
    for (int i = 0; i < 100000; ++i) {
        const int v = NextRandom();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, kRandomMax);
    }
}

TEST(Random, RangeFromDrawAtItsBoundaries)
{
    struct Case {
        int lo, hi, draw, expected;
    };
    const Case cases[] = {
        {0, 1, 0, 0},     {0, 1, 16383, 0},     {0, 1, 16384, 1},   {0, 1, kRandomMax, 1},
        {1, 2, 0, 1},     {1, 2, 16383, 1},     {1, 2, 16384, 2},   {1, 2, kRandomMax, 2},
        {5, 5, 0, 5},     {5, 5, kRandomMax, 5}, {0, -1, 0, -1},    {0, -1, kRandomMax, -1},
        {0, 80, kRandomMax, 80}, {0, 80, 0, 0},  {7, 2, 12345, 2},
        {-2147483647 - 1, 2147483647, kRandomMax, 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RangeFromDraw(c.lo, c.hi, c.draw), c.expected) << c.lo << ".." << c.hi << " draw " << c.draw;
}

TEST(Random, RandomInRangeUsesOneDraw)
{
    SeedRandom(99);
    const int draw = NextRandom();
    const int next = NextRandom();
    SeedRandom(99);
    EXPECT_EQ(RandomInRange(0, 8), RangeFromDraw(0, 8, draw));
    EXPECT_EQ(NextRandom(), next);
}

TEST(Random, IndexFromDrawNeverLeavesTheList)
{
    for (int n = 1; n <= 9; ++n) {
        EXPECT_EQ(IndexFromDraw(n, 0), 0);
        EXPECT_EQ(IndexFromDraw(n, kRandomMax), n - 1);
        EXPECT_EQ(IndexFromDraw(n, kRandomMax - 1), n - 1);
    }
    EXPECT_EQ(IndexFromDraw(2, 16383), 0);
    EXPECT_EQ(IndexFromDraw(2, 16384), 1);
}

// Each thread draws from its own sequence: a thread that seeds or draws
// leaves another thread's sequence where it was, and a new thread starts as
// the C run-time does before any seeding.
TEST(Random, EveryThreadHasItsOwnSequence)
{
    SeedRandom(42);
    const int a = NextRandom(), b = NextRandom();

    SeedRandom(42);
    EXPECT_EQ(NextRandom(), a);
    int unseededFirst = -1;
    std::thread other([&unseededFirst] {
        unseededFirst = NextRandom();
        SeedRandom(7);
        for (int i = 0; i < 1000; ++i)
            NextRandom();
    });
    other.join();
    EXPECT_EQ(unseededFirst, 41);  // seed 1's first value
    EXPECT_EQ(NextRandom(), b);
}
