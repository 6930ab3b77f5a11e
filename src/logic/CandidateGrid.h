// The candidate grid of the logical solver: the digit of each cell and a
// 9-bit mask of the digits still possible in each empty cell, with, for each
// house and digit, the mask of the house's places (0-8) that still allow it.
// Fixed arrays only; placing and eliminating keep all three in step.
#pragma once

#include <cstdint>

#include "model/Luach.h"

using DigitMask = std::uint16_t;  // bit d-1 for digit d

inline constexpr DigitMask DigitBit(int digit) { return static_cast<DigitMask>(1u << (digit - 1)); }

class CandidateGrid {
public:
    // An empty board: every cell allows every digit.
    CandidateGrid();

    // The board's digits placed (values 0..9, 0 empty), each removing itself
    // from its peers. False when a value is outside 0..9 or two givens
    // collide; the grid then holds what was placed before the fault.
    bool Reset(const Luach& board);

    int Digit(int cell) const { return digit_[cell]; }
    DigitMask Candidates(int cell) const { return candidates_[cell]; }
    bool Has(int cell, int digit) const { return (candidates_[cell] & DigitBit(digit)) != 0; }
    // The places (bit i for the house's i-th cell) of digit's candidates in house.
    std::uint16_t Places(int house, int digit) const { return places_[house][digit - 1]; }
    // The digits placed in a house.
    DigitMask Placed(int house) const { return placed_[house]; }
    int EmptyCells() const { return empty_; }
    bool Solved() const { return empty_ == 0; }

    // Puts digit into the empty cell and removes it from the peers; false
    // (nothing changed) when the cell is filled or does not allow digit.
    bool Place(int cell, int digit);
    // Removes a candidate; false when it was not there.
    bool Eliminate(int cell, int digit);

    // The digits as a board (0 for an empty cell).
    Luach Board() const;

private:
    void DropCandidate(int cell, int digit);

    std::uint8_t digit_[81];
    DigitMask candidates_[81];
    std::uint16_t places_[27][9];
    DigitMask placed_[27];
    int empty_;
};
