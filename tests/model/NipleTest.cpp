// Niple, the group of nine: its reads as a snapshot, a table and a list of
// digits, and the shuffle that follows the program's random sequence.
#include <gtest/gtest.h>

#include "model/Niple.h"
#include "model/Random.h"

namespace {

// Fills the slots from the left without a bounds check, so pass at most nine values. Slots without
// a value keep the constructor's -1, not 0.
Niple Group(std::initializer_list<int> values)
{
    Niple group;
    int i = 0;
    for (int v : values)
        group.slots[i++] = v;
    return group;
}

// Compares only as many slots as there are values; a short list leaves the rest unchecked.
void ExpectSlots(const Niple& group, std::initializer_list<int> values)
{
    int i = 0;
    for (int v : values) {
        EXPECT_EQ(group.slots[i], v) << "slot " << i;
        ++i;
    }
}

}  // namespace

TEST(Niple, FreshGroup)
{
    const Niple fresh;
    ExpectSlots(fresh, {-1, -1, -1, -1, -1, -1, -1, -1, -1});
    EXPECT_EQ(fresh.count, 0);
    EXPECT_EQ(fresh.size, 9);
    EXPECT_EQ(fresh.mode, 2);
    EXPECT_EQ(fresh.CountEmpty(), 9);
    // FirstEmpty counts positions from 1, so slot 0 is reported as 1.
    EXPECT_EQ(fresh.FirstEmpty(), 1);
    EXPECT_EQ(fresh.InRange(0, 9), 0);
    EXPECT_EQ(fresh.HasCollision(), 0);
    // MissingDigits reads the group as a table in which slot d - 1 stands for digit d. Every slot
    // here is -1, so all nine digits are missing.
    const Niple all = fresh.MissingDigits();
    ExpectSlots(all, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(all.count, 9);
}

TEST(Niple, ClearAndClearSlots)
{
    Niple group = Group({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Values other than the defaults 0 and 2, so that a reset shows: ClearSlots must leave both
    // fields alone and Clear must restore them.
    group.count = 4;
    group.mode = 7;
    group.ClearSlots();
    ExpectSlots(group, {0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(group.count, 4);
    EXPECT_EQ(group.mode, 7);
    group.Clear();
    EXPECT_EQ(group.count, 0);
    EXPECT_EQ(group.mode, 2);
}

TEST(Niple, EmptinessTreatsNegativeLikeZero)
{
    // The -5 in slot 1 counts as empty along with the 0, which gives two empties, the first at
    // position 2. A full group gives -1.
    const Niple group = Group({3, -5, 0, 4, 1, 2, 6, 7, 8});
    EXPECT_EQ(group.CountEmpty(), 2);
    EXPECT_EQ(group.FirstEmpty(), 2);
    EXPECT_EQ(Group({1, 2, 3, 4, 5, 6, 7, 8, 9}).FirstEmpty(), -1);
}

TEST(Niple, InRange)
{
    // Both bounds are allowed values: 0 and 9 pass, while a single 10 or -1 fails the whole group.
    EXPECT_EQ(Group({0, 1, 2, 3, 4, 5, 6, 7, 9}).InRange(0, 9), 1);
    EXPECT_EQ(Group({0, 1, 2, 3, 4, 5, 6, 7, 10}).InRange(0, 9), 0);
    EXPECT_EQ(Group({0, -1, 2, 3, 4, 5, 6, 7, 8}).InRange(0, 9), 0);
}

TEST(Niple, HasCollision)
{
    // Only repeated digits from 1 to 9 collide; repeated zeros, negatives and tens do not.
    EXPECT_EQ(Group({1, 2, 0, 0, 2, 0, 0, 0, 0}).HasCollision(), 1);
    EXPECT_EQ(Group({0, 0, 0, 0, 0, 0, 0, 0, 0}).HasCollision(), 0);
    EXPECT_EQ(Group({-3, -3, -5, -5, 0, 0, 0, 0, 0}).HasCollision(), 0);
    EXPECT_EQ(Group({10, 10, 1, 0, 0, 0, 0, 0, 0}).HasCollision(), 0);
    EXPECT_EQ(Group({9, 8, 7, 6, 5, 4, 3, 2, 1}).HasCollision(), 0);
}

TEST(Niple, PositionIndexKeepsTheLaterPosition)
{
    // Slot d - 1 of the result holds the zero-based position of digit d, or -1 if it is absent.
    // The 5 stands at 0 and 2, so slot 4 ends as 2. Values outside 1-9 get no entry.
    ExpectSlots(Group({5, 0, 5, 0, 0, 0, 0, 0, 0}).PositionIndex(), {-1, -1, -1, -1, 2, -1, -1, -1, -1});
    ExpectSlots(Group({9, 8, 7, 6, 5, 4, 3, 2, 1}).PositionIndex(), {8, 7, 6, 5, 4, 3, 2, 1, 0});
    ExpectSlots(Group({-1, 10, 0, 0, 0, 0, 0, 0, 3}).PositionIndex(), {-1, -1, 8, -1, -1, -1, -1, -1, -1});
}

TEST(Niple, PresenceNamesTheLastGroupHoldingTheDigit)
{
    const Niple box = Group({1, 0, 0, 0, 0, 0, 0, 0, 0});
    const Niple row = Group({1, 2, 0, 0, 0, 0, 0, 0, 0});
    const Niple col = Group({3, 2, 0, 0, 0, 0, 0, 0, 0});
    const Niple presence = box.Presence(row, col);
    // The row argument marks a digit with 3 and the column argument with 2, the column writing
    // last. Digit 1 is in box and row and gives 3; digit 2 is in row and column and gives 2. The
    // marks are therefore not in the order of the groups.
    ExpectSlots(presence, {3, 2, 2, -1, -1, -1, -1, -1, -1});
    EXPECT_EQ(presence.count, 0);
    // Presence then MissingDigits: the cell's candidates.
    const Niple candidates = presence.MissingDigits();
    // The digits are packed to the left in rising order, zeros fill the rest, and count tells
    // where the digits end.
    ExpectSlots(candidates, {4, 5, 6, 7, 8, 9, 0, 0, 0});
    EXPECT_EQ(candidates.count, 6);
}

TEST(Niple, FirstGapBetween)
{
    const Niple a = Group({1, 0, 3, 4, 5, 0, 0, 0, 9});
    const Niple b = Group({2, 2, 2, 2, 0, 0, 0, 0, 7});
    const Niple line = Group({5, 0, 0, 1, 0, 0, 0, 0, 0});
    // A gap is a slot holding 0 in line while a and b both hold a digit there. Slot 1 fails
    // because a is 0, so the answer is the zero-based index 2. Starting at 3, slot 8 is the next
    // such place.
    EXPECT_EQ(line.FirstGapBetween(0, a, b), 2);
    EXPECT_EQ(line.FirstGapBetween(3, a, b), 8);
    EXPECT_EQ(line.FirstGapBetween(9, a, b), -1);
    EXPECT_EQ(line.FirstGapBetween(100, a, b), -1);
    // Unlike CountEmpty and FirstEmpty, this search does not take -1 for an empty slot.
    EXPECT_EQ(Group({-1, -1, -1, -1, -1, -1, -1, -1, -1}).FirstGapBetween(0, a, b), -1);
}

TEST(Niple, DigitForcedByPicksTheSmallest)
{
    const Niple a = Group({4, 7, 2, 0, 0, 0, 0, 0, 0});
    const Niple b = Group({7, 4, 2, 1, 0, 0, 0, 0, 0});
    const Niple c = Group({0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Niple self = Group({2, 0, 0, 0, 0, 0, 0, 0, 0});
    // The digit must be in a and b but in neither c nor the group itself. Both hold 2, 4 and 7;
    // self already has 2, so 4 is the smallest left. Adding 4 to c leaves 7, and adding 7 too
    // leaves none.
    EXPECT_EQ(self.DigitForcedBy(a, b, c), 4);
    EXPECT_EQ(self.DigitForcedBy(a, b, Group({4, 0, 0, 0, 0, 0, 0, 0, 0})), 7);
    EXPECT_EQ(self.DigitForcedBy(a, b, Group({4, 7, 0, 0, 0, 0, 0, 0, 0})), -1);
}

TEST(Niple, ShufflePermutesFilledSlotsInPlace)
{
    const Niple list = Group({2, 5, 7, 0, 0, 0, 0, 0, 0});
    for (int seed = 0; seed < 200; ++seed) {
        const Niple shuffled = list.Shuffle(seed);
        EXPECT_EQ(shuffled.count, 0);
        int seen = 0;
        for (int i = 0; i < 3; ++i) {
            const int v = shuffled.slots[i];
            ASSERT_TRUE(v == 2 || v == 5 || v == 7) << "seed " << seed;
            // One bit per digit: three slots can set bits 2, 5 and 7 only if no digit repeats.
            seen |= 1 << v;
        }
        EXPECT_EQ(seen, (1 << 2) | (1 << 5) | (1 << 7));
        for (int i = 3; i < 9; ++i)
            EXPECT_EQ(shuffled.slots[i], 0);
        // The seed alone fixes the order, so a second call must give the same slots.
        EXPECT_EQ(list.Shuffle(seed), shuffled);
    }
}

TEST(Niple, ShuffleLeavesEmptySlotsWhereTheyStand)
{
    const Niple group = Group({0, 3, -1, 8, 0, -4, 1, 0, 0});
    const Niple shuffled = group.Shuffle(5);
    EXPECT_EQ(shuffled.slots[0], 0);
    EXPECT_EQ(shuffled.slots[2], -1);
    EXPECT_EQ(shuffled.slots[5], -4);
    // The filled slots hold 3, 8 and 1 in some order, so only their sum is checked: 3 + 8 + 1 =
    // 12.
    EXPECT_EQ(shuffled.slots[1] + shuffled.slots[3] + shuffled.slots[6], 12);
}

TEST(Niple, ShuffleOfNoneOrOneFilledSlotIsUnchanged)
{
    const Niple none = Group({0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Niple one = Group({6, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(none.Shuffle(3), none);
    EXPECT_EQ(one.Shuffle(3), one);
    EXPECT_EQ(Niple().Shuffle(3), Niple());
}

TEST(Niple, ShuffleOfAllNineStaysAPermutation)
{
    // Many seeds reach the generator's top value 32767 among the 17 swaps'
    // draws; every index must stay inside the list.
    const Niple all = Niple().MissingDigits();
    for (int seed = 0; seed < 5000; ++seed) {
        const Niple shuffled = all.Shuffle(seed);
        int seen = 0;
        for (int v : shuffled.slots) {
            ASSERT_GE(v, 1);
            ASSERT_LE(v, 9);
            seen |= 1 << v;
        }
        // 0x3FE has bits 1 to 9 set, so each digit occurs once.
        ASSERT_EQ(seen, 0x3FE) << "seed " << seed;
    }
}

TEST(Niple, EqualityIgnoresCount)
{
    Niple a = Group({1, 2, 3, 0, 0, 0, 0, 0, 0});
    Niple b = a;
    b.count = 3;
    b.mode = 9;
    EXPECT_TRUE(a == b);
    b.slots[8] = 4;
    EXPECT_FALSE(a == b);
}

TEST(Niple, ShuffleWhoseFirstDrawIsTheLargestValue)
{
    // Find a seed whose first draw is 32767: the index formula gives n for it,
    // one past the end of the list.
    unsigned seed = 0;
    // The loop has no upper limit; it ends only because some seed gives kRandomMax as its first
    // draw.
    for (;; ++seed) {
        SeedRandom(seed);
        if (NextRandom() == kRandomMax)
            break;
    }
    const Niple list = Niple().MissingDigits();
    const Niple shuffled = list.Shuffle(static_cast<int>(seed));
    int seen = 0;
    for (int v : shuffled.slots) {
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 9);
        seen |= 1 << v;
    }
    EXPECT_EQ(seen, 0x3FE);
}
