// The vector operations, lane by lane against what each one promises: the
// 16-bit lanes on masks of digits and on cell values drawn at random, the
// byte lanes on bytes and ints drawn at random.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <utility>

#include "TestDraws.h"
#include "base/Lanes.h"

namespace {

constexpr unsigned kAllDigits = 0x3FEu;  // bits 1..9

// The plain model of what ClampedFromInts does to one int: 128 becomes 127, -129 becomes -128, and
// values between those limits stay.
int8_t Clamped(int v)
{
    return static_cast<int8_t>(v < -128 ? -128 : v > 127 ? 127 : v);
}

// Wraps the array so that Stored can return it by value.
struct Bytes {
    char b[ByteLanes::kCount];
};

Bytes Stored(ByteLanes lanes)
{
    Bytes bytes;
    lanes.Store(bytes.b);
    return bytes;
}

// Every window of low followed by high, byte by byte.
template <int... kFirst>
void ExpectWindows(ByteLanes low, ByteLanes high, std::integer_sequence<int, kFirst...>)
{
    const Bytes l = Stored(low);
    const Bytes h = Stored(high);
    auto expect = [&](int first, ByteLanes window) {
        const Bytes w = Stored(window);
        // The window starts at byte first of the 32 bytes low, high. With first = 3, lane 12 is
        // l.b[15] and lane 13 is h.b[0].
        for (int i = 0; i < ByteLanes::kCount; ++i)
            EXPECT_EQ(w.b[i], i + first < 16 ? l.b[i + first] : h.b[i + first - 16]) << first << ", lane " << i;
    };
    (expect(kFirst, ByteLanes::Window<kFirst>(low, high)), ...);
}

}  // namespace

// Each result is worked out first with plain integers, as a mask whose bit i answers for lane i,
// and then compared with the vector's answer.
TEST(Lanes, EachOperationWorksLaneByLane)
{
    TestDraws draw(31);
    auto digits = [&draw] {
        unsigned mask = 0;
        // The same digit can be drawn twice, so a mask may hold fewer bits than draws. Keeping
        // masks small makes empty and single-bit lanes turn up among the fuller ones.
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
        unsigned nonZero = 0;
        unsigned single = 0;
        unsigned orNonZero = 0;
        unsigned byThrees = 0;
        unsigned splat = 0;
        for (int i = 0; i < 8; ++i) {
            const unsigned lane = x[i] & ~y[i];
            nonZero |= lane != 0 ? 1u << i : 0u;
            // lane & (lane - 1) drops the lowest set bit: 8 & 7 is 0, so one bit; 6 & 5 is 4, so
            // more than one. An empty lane would pass that test too, hence the check for 0.
            single |= lane != 0 && (lane & (lane - 1)) == 0 ? 1u << i : 0u;
            orNonZero |= (x[i] | y[i]) != 0 ? 1u << i : 0u;
            // Lanes 0 to 2 take a, 3 to 5 take b, and c gets only the two that are left, 6 and 7.
            const unsigned box = i < 3 ? a : i < 6 ? b : c;
            byThrees |= (x[i] & ~box) != 0 ? 1u << i : 0u;
            // The lane counts when exactly one digit is in neither s nor x[i]. If s | x[i] is
            // 0x3FA, what remains is 0x004, a single bit, and bit i is set.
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

TEST(ByteLanes, EachOperationWorksLaneByLane)
{
    TestDraws draw(33);
    // The limits of a signed byte with their neighbours just outside, and the extremes of int, to
    // show that loading clamps rather than cuts off high bits.
    const int odd[] = {INT_MIN, -129, -128, -1, 0, 9, 10, 127, 128, INT_MAX};
    for (int round = 0; round < 500; ++round) {
        int x[16];
        int y[16];
        int m[16];
        for (int i = 0; i < 16; ++i) {
            x[i] = draw(3) == 0 ? odd[draw(10)] : draw(256) - 128;
            // Copying x now and then makes equal lanes common, where both < and > must give 0.
            y[i] = draw(4) == 0 ? x[i] : draw(256) - 128;
            // Select gets lanes with all bits set or none, the same form the comparisons return.
            m[i] = draw(2) == 0 ? -1 : 0;
        }
        const ByteLanes lx = ByteLanes::ClampedFromInts(x);
        const ByteLanes ly = ByteLanes::ClampedFromInts(y);
        const ByteLanes mask = ByteLanes::ClampedFromInts(m);
        const int8_t s = static_cast<int8_t>(draw(256) - 128);
        const Bytes loaded = Stored(lx);
        const Bytes less = Stored(lx < ly);
        const Bytes greater = Stored(lx > ly);
        const Bytes sum = Stored(lx + ly);
        const Bytes either = Stored(lx | ly);
        const Bytes chosen = Stored(ByteLanes::Select(mask, lx, ly));
        const Bytes splat = Stored(ByteLanes::Splat(s));
        bool any = false;
        for (int i = 0; i < 16; ++i) {
            // The expectations start from the clamped values: an x of 128 and a y of 127 are both
            // 127 in the lanes, so neither is less.
            const int8_t a = Clamped(x[i]);
            const int8_t b = Clamped(y[i]);
            EXPECT_EQ(loaded.b[i], a) << "lane " << i;
            EXPECT_EQ(less.b[i], a < b ? -1 : 0) << "lane " << i;
            EXPECT_EQ(greater.b[i], a > b ? -1 : 0) << "lane " << i;
            // The sum wraps instead of clamping: 100 + 100 is 200, which a signed char holds as
            // -56. Adding as unsigned bytes gives the expected low eight bits.
            EXPECT_EQ(sum.b[i], static_cast<char>(static_cast<uint8_t>(a) + static_cast<uint8_t>(b))) << "lane " << i;
            EXPECT_EQ(either.b[i], static_cast<char>(a | b)) << "lane " << i;
            EXPECT_EQ(chosen.b[i], m[i] ? a : b) << "lane " << i;
            EXPECT_EQ(splat.b[i], s) << "lane " << i;
            any |= a != 0;
        }
        EXPECT_EQ(lx.Any(), any);
        // Offsets 0 to 15: from low unchanged to the last byte of low followed by fifteen of high.
        ExpectWindows(lx, ly, std::make_integer_sequence<int, 16>());
    }
    // Random rounds hardly ever give an all-zero vector, so the false answer is checked here.
    EXPECT_FALSE(ByteLanes::Splat(0).Any());
    int oneLane[16] = {};
    for (int i = 0; i < 16; ++i) {
        oneLane[i] = -1;
        EXPECT_TRUE(ByteLanes::ClampedFromInts(oneLane).Any()) << "lane " << i;
        // Cleared again so that each turn has a single non-zero lane and Any cannot pass thanks to
        // an earlier one.
        oneLane[i] = 0;
    }
}
