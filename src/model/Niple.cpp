/*
 * Computes on groups of nine slots: counts and searches, tables by digit, lists, and a seeded
 * shuffle. PositionIndex turns a snapshot into a table by digit, and MissingDigits turns such a
 * table into a list of the absent digits. Presence and DigitForcedBy reduce their groups to bit
 * masks first, so repeated digits and values outside 1 to 9 make no difference there. The methods
 * that return a Niple build a new one and leave this group as it was.
 */
#include "model/Niple.h"

#include "model/Random.h"

namespace {

bool IsDigit(int v)
{
    return v >= 1 && v <= 9;
}

// Bit d set when digit d stands in the group; without a branch per slot,
// since every rule takes the digits of groups.
unsigned DigitMask(const Niple& group)
{
    // The unsigned subtraction tests both ends with one comparison: 0 wraps to 4294967295 and adds
    // nothing, while 9 becomes 8 and sets bit 9.
    unsigned mask = 0;
#pragma GCC unroll 9
    for (int v : group.slots)
        mask |= static_cast<unsigned>(v) - 1u < 9u ? 1u << (v & 31) : 0u;
    return mask;
}

}  // namespace

bool Niple::operator==(const Niple& other) const
{
    for (int i = 0; i < kSlots; ++i) {
        if (slots[i] != other.slots[i])
            return false;
    }
    return true;
}

void Niple::Clear()
{
    ClearSlots();
    count = 0;
    size = kSlots;
    mode = 2;
}

int Niple::CountEmpty() const
{
    int empty = 0;
    for (int v : slots) {
        if (v < 1)
            ++empty;
    }
    return empty;
}

int Niple::FirstEmpty() const
{
    for (int i = 0; i < kSlots; ++i) {
        if (slots[i] < 1)
            return i + 1;
    }
    return -1;
}

int Niple::InRange(int lo, int hi) const
{
    for (int v : slots) {
        if (v < lo || v > hi)
            return 0;
    }
    return 1;
}

int Niple::HasCollision() const
{
    // Values above 9 are not digits: like empty slots they never collide.
    unsigned seen = 0;
    for (int v : slots) {
        if (!IsDigit(v))
            continue;
        const unsigned bit = 1u << v;
        if (seen & bit)
            return 1;
        seen |= bit;
    }
    return 0;
}

Niple Niple::PositionIndex() const
{
    // The constructor's -1 stays for absent digits. Positions count from 0, so a 5 in the first
    // slot stores 0 in slot 4.
    Niple positions;
    for (int p = 0; p < kSlots; ++p) {
        if (IsDigit(slots[p]))
            positions.slots[slots[p] - 1] = p;
    }
    return positions;
}

Niple Niple::MissingDigits() const
{
    Niple list;
    list.ClearSlots();
    int n = 0;
    for (int j = 0; j < kSlots; ++j) {
        // Exactly -1, not below 1: in a PositionIndex table 0 means the digit stands in the first
        // slot.
        if (slots[j] == -1)
            list.slots[n++] = j + 1;
    }
    list.count = n;
    return list;
}

Niple Niple::Presence(const Niple& a, const Niple& b) const
{
    const unsigned inA = DigitMask(a);
    const unsigned inB = DigitMask(b);
    const unsigned inThis = DigitMask(*this);
    Niple presence;
#pragma GCC unroll 9
    for (int d = 1; d <= 9; ++d) {
        const unsigned bit = 1u << d;
        // Tested from this group back to a, so the highest code wins: a digit in both a and this
        // group gets 3.
        presence.slots[d - 1] = inThis & bit ? 3 : inB & bit ? 2 : inA & bit ? 1 : -1;
    }
    return presence;
}

int Niple::FirstGapBetween(int start, const Niple& a, const Niple& b) const
{
    for (int i = start < 0 ? 0 : start; i < kSlots; ++i) {
        if (a.slots[i] >= 1 && b.slots[i] >= 1 && slots[i] == 0)
            return i;
    }
    return -1;
}

int Niple::DigitForcedBy(const Niple& a, const Niple& b, const Niple& c) const
{
    // If a and b both hold 4 and 7 and c holds 4, only bit 7 is left and the result is 7.
    const unsigned forced = DigitMask(a) & DigitMask(b) & ~DigitMask(c) & ~DigitMask(*this);
    for (int d = 1; d <= 9; ++d) {
        if (forced & (1u << d))
            return d;
    }
    return -1;
}

Niple Niple::Shuffle(int seed) const
{
    SeedRandom(static_cast<unsigned int>(seed));
    int list[kSlots];
    int n = 0;
    for (int v : slots) {
        if (v >= 1)
            list[n++] = v;
    }
    // With no filled slot the bound is -1, so IndexFromDraw is never called with n = 0. Each pass
    // takes two draws in a fixed order, which keeps the result repeatable for a seed.
    for (int swap = 0; swap < 2 * n - 1; ++swap) {
        const int i = IndexFromDraw(n, NextRandom());
        const int j = IndexFromDraw(n, NextRandom());
        const int held = list[i];
        list[i] = list[j];
        list[j] = held;
    }
    Niple result;
    int next = 0;
    for (int p = 0; p < kSlots; ++p)
        result.slots[p] = slots[p] >= 1 ? list[next++] : slots[p];
    return result;
}
