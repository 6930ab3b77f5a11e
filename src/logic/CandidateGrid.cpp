// The candidate grid: placing and eliminating keep the cell masks, the
// house place masks and the placed digits in step.
#include "logic/CandidateGrid.h"

#include "logic/Houses.h"

CandidateGrid::CandidateGrid()
{
    for (int cell = 0; cell < 81; ++cell) {
        digit_[cell] = 0;
        candidates_[cell] = 0x1ff;
    }
    for (int house = 0; house < 27; ++house) {
        placed_[house] = 0;
        for (int d = 0; d < 9; ++d)
            places_[house][d] = 0x1ff;
    }
    empty_ = 81;
}

// Collisions show up through Place: an earlier given has already removed its digit from its peers,
// so a second 5 in the same row is refused.
bool CandidateGrid::Reset(const Luach& board)
{
    *this = CandidateGrid();
    for (int cell = 0; cell < 81; ++cell) {
        const int value = board.cells[cell];
        if (value < 0 || value > 9)
            return false;
        if (value != 0 && !Place(cell, value))
            return false;
    }
    return true;
}

// Clears the candidate in the cell's mask and in the place masks of its three houses together, so
// the two views can't disagree; clearing an absent bit changes nothing.
void CandidateGrid::DropCandidate(int cell, int digit)
{
    candidates_[cell] = static_cast<DigitMask>(candidates_[cell] & ~DigitBit(digit));
    const HouseTable& table = Houses();
    for (int kind = 0; kind < 3; ++kind) {
        std::uint16_t& places = places_[table.houses[cell][kind]][digit - 1];
        places = static_cast<std::uint16_t>(places & ~(1u << table.indexIn[cell][kind]));
    }
}

bool CandidateGrid::Place(int cell, int digit)
{
    // The range test comes first because DigitBit would shift by a negative count for digit 0.
    if (digit < 1 || digit > 9 || digit_[cell] != 0 || !Has(cell, digit))
        return false;
    // Walks a copy, since DropCandidate changes the cell's mask. The placed digit is dropped too:
    // a filled cell ends with mask 0.
    for (DigitMask rest = candidates_[cell]; rest; rest = static_cast<DigitMask>(rest & (rest - 1)))
        DropCandidate(cell, __builtin_ctz(rest) + 1);
    digit_[cell] = static_cast<std::uint8_t>(digit);
    --empty_;
    const HouseTable& table = Houses();
    for (int kind = 0; kind < 3; ++kind)
        placed_[table.houses[cell][kind]] |= DigitBit(digit);
    // Afterwards no place for digit remains in the cell's houses. A peer may lose its last
    // candidate; Place still returns true.
    for (int peer : table.peers[cell]) {
        if (candidates_[peer] & DigitBit(digit))
            DropCandidate(peer, digit);
    }
    return true;
}

bool CandidateGrid::Eliminate(int cell, int digit)
{
    if (digit < 1 || digit > 9 || !Has(cell, digit))
        return false;
    DropCandidate(cell, digit);
    return true;
}

Luach CandidateGrid::Board() const
{
    Luach board;
    for (int cell = 0; cell < 81; ++cell)
        board.cells[cell] = digit_[cell];
    return board;
}
