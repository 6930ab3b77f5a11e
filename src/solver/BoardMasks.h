// BoardMasks: the board as bit masks, for the passes on masks. Built from a
// state and kept in step with every digit placed, so that each rule sees the
// board as it stands without taking group views.
#pragma once

#include "solver/Soduco.h"

struct BoardMasks {
    // digitsIn*: bit d for each digit d (1..9) of a row, column or box, read
    //   as the group views read them (rows and columns from values, boxes
    //   from the box mirror); a value outside 1..9 blocks nothing.
    // emptyIn*, filledIn*: bit c of a row (bit r of a column) for a cell that
    //   holds 0, or 1 or more; a negative marker is neither.
    explicit BoardMasks(const Soduco& state);
    // The same, for a caller that knows every value and mirror value lies in
    // 0..9 (as in a solve whose grid held nothing else), which spares the
    // build its tests of the value's range.
    BoardMasks(const Soduco& state, bool digitsOnly);
    // Records digit d (1..9) placed at the empty cell (r, c).
    void Place(int r, int c, int d);
    // Records the cell (r, c), which held digit d (1..9), emptied; exact only
    // where d stood nowhere else in the cell's row, column and box.
    void Remove(int r, int c, int d);
    // The digits (bits 1..9) that none of the cell's row, column and box holds.
    unsigned Candidates(int r, int c) const;

    unsigned digitsInRow[9];
    unsigned digitsInCol[9];
    unsigned digitsInBox[9];
    unsigned emptyInRow[9];
    unsigned emptyInCol[9];
    unsigned filledInRow[9];
    unsigned filledInCol[9];
};

inline void BoardMasks::Remove(int r, int c, int d)
{
    const unsigned bit = 1u << d;
    digitsInRow[r] &= ~bit;
    digitsInCol[c] &= ~bit;
    digitsInBox[BoxOfCell(r, c)] &= ~bit;
    emptyInRow[r] |= 1u << c;
    emptyInCol[c] |= 1u << r;
    filledInRow[r] &= ~(1u << c);
    filledInCol[c] &= ~(1u << r);
}

// Bit d for digit d, bits 1..9: every digit (bit 0 is never used).
constexpr unsigned kDigitBits1To9 = 0x3FEu;

inline unsigned BoardMasks::Candidates(int r, int c) const
{
    return kDigitBits1To9 & ~(digitsInRow[r] | digitsInCol[c] | digitsInBox[BoxOfCell(r, c)]);
}
