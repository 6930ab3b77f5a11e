// The vector operations of the passes on masks, lane by lane against what
// each one promises, on masks of digits drawn at random.
#include <gtest/gtest.h>

#include "TestDraws.h"
#include "solver/BoardMasks.h"
#include "solver/Lanes.h"

TEST(Lanes, EachOperationWorksLaneByLane)
{
    TestDraws draw(31);
    // Draws up to four digits as bits 1 to 9; a digit drawn twice sets its bit once, and zero
    // draws give the empty mask.
    auto digits = [&draw] {
        unsigned mask = 0;
        for (int k = draw(5); k > 0; --k)
            mask |= 1u << (1 + draw(9));
        return mask;
    };
    for (int round = 0; round < 500; ++round) {
        unsigned x[8];
        unsigned y[8];
        for (int i = 0; i < 8; ++i) {
            x[i] = digits();
            y[i] = digits();
        }
        const unsigned a = digits();
        const unsigned b = digits();
        const unsigned c = digits();
        const unsigned s = digits();
        // Bit i of each expected mask answers for lane i, worked out here one lane at a time in
        // plain arithmetic.
        unsigned nonZero = 0;
        unsigned single = 0;
        unsigned orNonZero = 0;
        unsigned byThrees = 0;
        unsigned splat = 0;
        for (int i = 0; i < 8; ++i) {
            const unsigned lane = x[i] & ~y[i];
            nonZero |= lane != 0 ? 1u << i : 0u;
            // Clearing the lowest set bit leaves zero only for a single digit: 4 & 3 is 0, but 6 &
            // 5 is 4. An empty lane would pass that too, hence the first check.
            single |= lane != 0 && (lane & (lane - 1)) == 0 ? 1u << i : 0u;
            orNonZero |= (x[i] | y[i]) != 0 ? 1u << i : 0u;
            // Eight lanes split as 3, 3 and 2, so c covers lanes 6 and 7 only.
            const unsigned box = i < 3 ? a : i < 6 ? b : c;
            byThrees |= (x[i] & ~box) != 0 ? 1u << i : 0u;
            splat |= (kAllDigits & ~(s | x[i])) != 0 && ((kAllDigits & ~(s | x[i])) & ((kAllDigits & ~(s | x[i])) - 1)) == 0
                ? 1u << i
                : 0u;
        }
        const Lanes lx = Lanes::Load(x);
        const Lanes ly = Lanes::Load(y);
        EXPECT_EQ(AndNot(lx, ly).NonZero(), nonZero);
        EXPECT_EQ(AndNot(lx, ly).SingleBit(), single);
        EXPECT_EQ((lx | ly).NonZero(), orNonZero);
        EXPECT_EQ(AndNot(lx, Lanes::ByThrees(a, b, c)).NonZero(), byThrees);
        EXPECT_EQ(AndNot(Lanes::Splat(kAllDigits), Lanes::Splat(s) | lx).SingleBit(), splat);
    }
}

TEST(Lanes, CellValuesCompareAndStayOutsideTheirRange)
{
    TestDraws draw(32);
    // Cutting 65536 + 5 to 16 bits would leave 5, a plausible digit, and 32768 would turn
    // negative; clamping has to keep both out of 0..9.
    const int odd[] = {-1, 10, 32767, 32768, 65536 + 5, -32769, 2147483647, -2147483647 - 1};
    for (int round = 0; round < 500; ++round) {
        int x[8];
        int y[8];
        unsigned differ = 0;
        unsigned outside = 0;
        for (int i = 0; i < 8; ++i) {
            x[i] = draw(4) == 0 ? odd[draw(8)] : draw(10);
            y[i] = draw(2) == 0 ? x[i] : draw(10);
            // Values beyond 16 bits compare as their clamp; these never meet
            // a value of 0..9.
            differ |= x[i] != y[i] ? 1u << i : 0u;
            outside |= x[i] < 0 || x[i] > 9 ? 1u << i : 0u;
        }
        const Lanes lx = Lanes::LoadClamped(x);
        // Lanes where x is outside 0..9 are set on both sides, so only lanes holding 0..9 decide
        // this comparison.
        EXPECT_EQ(Differ(lx, Lanes::LoadClamped(y)) | outside, differ | outside);
        EXPECT_EQ(lx.Outside(0, 9), outside);
    }
}
