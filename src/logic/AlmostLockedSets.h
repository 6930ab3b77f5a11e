// Almost locked sets: n cells of one house holding n + 1 digits between
// them. Two of them share a restricted common digit x when every x of one
// sees every x of the other: x is then true in at most one of them. The
// sets of a grid are listed once per grid (kept per thread) for the ALS
// rungs that ask next.
#pragma once

#include <cstdint>
#include <vector>

#include "logic/CandidateGrid.h"
#include "logic/Step.h"

// A set of cells, bit i for cell i.
struct CellSet {
    std::uint64_t low = 0, high = 0;  // cells 0-63, 64-80

    void Add(int cell) { (cell < 64 ? low : high) |= std::uint64_t{1} << (cell & 63); }
    bool Empty() const { return (low | high) == 0; }
    CellSet operator&(const CellSet& o) const { return {low & o.low, high & o.high}; }
    CellSet operator|(const CellSet& o) const { return {low | o.low, high | o.high}; }
    CellSet Without(const CellSet& o) const { return {low & ~o.low, high & ~o.high}; }
    bool Within(const CellSet& o) const { return Without(o).Empty(); }
    bool operator==(const CellSet& o) const { return low == o.low && high == o.high; }
};

// Calls visit(cell) for every cell of set, in order.
template <typename Visit>
void ForCells(const CellSet& set, Visit visit)
{
    for (std::uint64_t m = set.low; m; m &= m - 1)
        visit(__builtin_ctzll(m));
    for (std::uint64_t m = set.high; m; m &= m - 1)
        visit(64 + __builtin_ctzll(m));
}

struct AlmostLockedSet {
    CellSet cells;
    DigitMask digits = 0;
    int house = 0;
    int size = 0;
    CellSet withDigit[9];  // its cells holding each digit
    CellSet seeAll[9];     // the cells outside it that see all of those
};

// The almost locked sets of a grid, of the smallest sizes (at most four
// cells; fewer when there would be too many), each cell set once.
const std::vector<AlmostLockedSet>& AlmostLockedSets(const CandidateGrid& grid);

// Whether a and b have no cell in common and x is a restricted common digit.
bool RestrictedCommon(const AlmostLockedSet& a, const AlmostLockedSet& b, int x);

// The cells with candidate digit that see every digit-cell of a and of b.
CellSet SeeingBoth(const CandidateGrid& grid, const AlmostLockedSet& a, const AlmostLockedSet& b, int digit);

// "{r1c1,r1c2}=123".
std::string AlsText(const AlmostLockedSet& set);
