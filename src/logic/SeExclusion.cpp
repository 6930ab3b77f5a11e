// The Sudoku Explainer path's aligned pair exclusion: two cells whose pairs
// of candidates would each empty a common bivalue peer lose the candidates
// no remaining pair allows.
#include <vector>

#include "logic/Houses.h"
#include "logic/SeTechniques.h"

namespace {

// Tests pairs of cells against the two-candidate peers they share, and removes the digits that no
// surviving pair uses. A first pass gathers the cells that may take part, with their two-candidate
// peers, in the parallel vectors cells and excluders. A second pass compares those cells two by
// two and returns at the first pair that yields an elimination.
int Count(unsigned mask) { return SeCount(mask); }
int Lowest(unsigned mask) { return __builtin_ctz(mask); }

}  // namespace

bool SeAlignedPairExclusion(const CandidateGrid& grid, SeHint& hint)
{
    std::vector<int> cells;
    std::vector<std::vector<int>> excluders;
    for (int cell = 0; cell < 81; ++cell) {
        if (Count(grid.Candidates(cell)) < 2)
            continue;
        bool nakedSingle = false;
        std::vector<int> excluding;
        for (int peer : SePeers(cell)) {
            const int n = Count(grid.Candidates(peer));
            // A peer down to its last candidate bars the cell from the search altogether, while a
            // peer with no candidates is passed over.
            if (n == 1)
                nakedSingle = true;
            else if (n == 2)
                excluding.push_back(peer);
        }
        if (!nakedSingle && !excluding.empty()) {
            cells.push_back(cell);
            excluders.push_back(std::move(excluding));
        }
    }
    const int n = static_cast<int>(cells.size());
    // Pairs in the order (0,1), (0,2), (1,2), (0,3), ...
    for (int i2 = 1; i2 < n; ++i2) {
        for (int i1 = 0; i1 < i2; ++i1) {
            std::vector<int> common;
            for (int a : excluders[i1])
                for (int b : excluders[i2])
                    if (a == b)
                        common.push_back(a);
            if (common.size() < 2)
                continue;
            const int c0 = cells[i1];
            const int c1 = cells[i2];
            unsigned allowed0 = 0;
            unsigned allowed1 = 0;
            // A digit survives if at least one digit of the other cell goes with it. With c0
            // {1,4}, c1 {2,3} and common peers {1,2} and {1,3}, the pairs 1-2 and 1-3 each empty a
            // peer, so allowed0 ends as {4} and c0 loses 1.
            for (unsigned a = grid.Candidates(c0); a; a &= a - 1) {
                const int d0 = Lowest(a) + 1;
                for (unsigned b = grid.Candidates(c1); b; b &= b - 1) {
                    const int d1 = Lowest(b) + 1;
                    bool ok = !(d0 == d1 && Sees(c0, c1));
                    for (size_t k = 0; k < common.size() && ok; ++k)
                        ok = (grid.Candidates(common[k]) & ~(DigitBit(d0) | DigitBit(d1))) != 0;
                    if (ok) {
                        allowed0 |= DigitBit(d0);
                        allowed1 |= DigitBit(d1);
                    }
                }
            }
            // The caller may reuse its hint from step to step, so an old placement or elimination
            // must be cleared here.
            hint = SeHint();
            for (unsigned r = grid.Candidates(c0) & ~allowed0; r; r &= r - 1)
                hint.step.eliminations.push_back({c0, Lowest(r) + 1});
            for (unsigned r = grid.Candidates(c1) & ~allowed1; r; r &= r - 1)
                hint.step.eliminations.push_back({c1, Lowest(r) + 1});
            if (hint.step.eliminations.empty())
                continue;
            hint.step.tenths = 62;
            hint.step.name = "Aligned Pair Exclusion";
            return true;
        }
    }
    return false;
}
