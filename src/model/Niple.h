// Niple: a group of nine int slots, the unit on which every rule is computed.
// Read three ways:
//   - a snapshot of a row, column or box: slot i is the digit of the i-th
//     cell, 0 for an empty cell;
//   - a per-digit table: slot d-1 tells something about digit d (a position,
//     a presence code, or -1 when d is absent);
//   - a list of digits: slots 0..count-1 hold digits, the rest 0.
// Slots of 1 or more are filled; 0 and negative values are empty.
#pragma once

class Niple {
public:
    static constexpr int kSlots = 9;

    // Every slot -1, count 0, size 9, mode 2. Inline, like ClearSlots, so
    // that a view or a list that fills its slots at once stores them once.
    Niple()
    {
        for (int& slot : slots)
            slot = -1;
    }
    Niple(const Niple&) = default;
    Niple& operator=(const Niple&) = default;
    virtual ~Niple() = default;

    // Compares the nine slots only.
    bool operator==(const Niple& other) const;
    bool operator!=(const Niple& other) const { return !(*this == other); }

    void Clear();       // slots 0, count 0, size 9, mode 2
    void ClearSlots()  // slots 0, the rest kept
    {
        for (int& slot : slots)
            slot = 0;
    }

    int CountEmpty() const;           // slots below 1
    int FirstEmpty() const;           // 1-based position of the first slot below 1, or -1
    int InRange(int lo, int hi) const;  // 1 when every slot lies in lo..hi
    int HasCollision() const;         // 1 when a digit 1..9 stands twice

    // Slot d-1 = the (last) position of digit d in this group, or -1.
    Niple PositionIndex() const;
    // The ascending list of the digits whose slot holds exactly -1.
    Niple MissingDigits() const;
    // Slot d-1: -1 when digit d stands in none of a, b and this group;
    // otherwise 1, 2 or 3 for the last of a, b, this group that holds it.
    Niple Presence(const Niple& a, const Niple& b) const;
    // First i >= start with a and b filled at i and this group 0 at i, or -1.
    int FirstGapBetween(int start, const Niple& a, const Niple& b) const;
    // Smallest digit in a and in b, absent from c and from this group, or -1.
    int DigitForcedBy(const Niple& a, const Niple& b, const Niple& c) const;
    // The filled slots permuted at random from seed; the rest stay in place.
    Niple Shuffle(int seed) const;

    int slots[kSlots];
    int count = 0;
    int size = kSlots;
    int mode = 2;
};
