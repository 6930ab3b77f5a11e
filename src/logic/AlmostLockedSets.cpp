// Listing the almost locked sets of a grid: every subset of each house's
// empty cells, by size; sizes are taken whole, smallest first, while the
// list stays short enough for the rungs' pairs and triples.
#include "logic/AlmostLockedSets.h"

#include <algorithm>
#include <memory>

#include "logic/Bits.h"
#include "logic/Houses.h"

namespace {

// What a kept result depends on in a cell: its candidates and its digit.
inline DigitMask CellKey(const CandidateGrid& grid, int cell)
{
    // The digit is shifted above the nine candidate bits, so neither can mask a change in the
    // other; digit 5 adds 5 << 9 = 2560.
    return static_cast<DigitMask>(grid.Candidates(cell) | grid.Digit(cell) << 9);
}

constexpr int kLargestSet = 4;
constexpr size_t kMostSets = 300;

// Built once, on the first call from any thread, and shared read-only after that.
const CellSet* PeerSets()
{
    static const std::vector<CellSet> peers = [] {
        std::vector<CellSet> sets(81);
        for (int cell = 0; cell < 81; ++cell) {
            for (int peer : Houses().peers[cell])
                sets[cell].Add(peer);
        }
        return sets;
    }();
    return peers.data();
}

struct Kept {
    bool valid = false;
    DigitMask key[81];
    std::vector<AlmostLockedSet> sets;
};

}  // namespace

// The list is kept per thread and reused while all 81 keys match. The reference points into that
// kept result, so a later call on the same thread with a changed grid rewrites it under the
// caller.
const std::vector<AlmostLockedSet>& AlmostLockedSets(const CandidateGrid& grid)
{
    thread_local std::unique_ptr<Kept> kept;
    if (!kept)
        kept.reset(new Kept);
    Kept& k = *kept;
    bool same = k.valid;
    for (int cell = 0; cell < 81 && same; ++cell)
        same = k.key[cell] == CellKey(grid, cell);
    if (same)
        return k.sets;
    k.valid = true;
    for (int cell = 0; cell < 81; ++cell)
        k.key[cell] = CellKey(grid, cell);
    k.sets.clear();
    const CellSet* peers = PeerSets();
    std::vector<AlmostLockedSet> bySize[kLargestSet + 1];
    for (int house = 0; house < kHouses; ++house) {
        int cells[9], n = 0;
        for (int i = 0; i < 9; ++i) {
            const int cell = Houses().cells[house][i];
            if (grid.Digit(cell) == 0)
                cells[n++] = cell;
        }
        // Each bit of choice picks one of the n empty cells. Starting at 1 leaves out the empty
        // subset; nine empty cells give 511 choices.
        for (unsigned choice = 1; choice < (1u << n); ++choice) {
            const int size = BitCount(choice);
            if (size > kLargestSet)
                continue;
            DigitMask digits = 0;
            for (unsigned m = choice; m; m = DropLowest(m))
                digits = static_cast<DigitMask>(digits | grid.Candidates(cells[LowestBit(m)]));
            // Almost locked means one more candidate than cells: cells with 12 and 23 hold 123
            // together, and 3 == 2 + 1 passes.
            if (BitCount(digits) != size + 1)
                continue;
            AlmostLockedSet set;
            set.house = house;
            set.size = size;
            set.digits = digits;
            for (unsigned m = choice; m; m = DropLowest(m))
                set.cells.Add(cells[LowestBit(m)]);
            // Cells that lie together in two houses are met once in each; the first house met
            // keeps the set.
            bool known = false;
            for (const AlmostLockedSet& other : bySize[size])
                known |= other.cells == set.cells;
            if (known)
                continue;
            for (int d = 0; d < 9; ++d) {
                // Starts with every bit set and is narrowed to the common peers of the cells
                // holding the digit. The first intersection also clears the bits past cell 80.
                CellSet all{~std::uint64_t{0}, ~std::uint64_t{0}};
                bool any = false;
                for (unsigned m = choice; m; m = DropLowest(m)) {
                    const int cell = cells[LowestBit(m)];
                    if (grid.Has(cell, d + 1)) {
                        set.withDigit[d].Add(cell);
                        all = all & peers[cell];
                        any = true;
                    }
                }
                // Without a cell holding the digit, all would still be full, so the empty set is
                // stored instead.
                set.seeAll[d] = any ? all.Without(set.cells) : CellSet{};
            }
            bySize[size].push_back(set);
        }
    }
    for (int size = 1; size <= kLargestSet; ++size) {
        // The first size that does not fit ends the list, larger ones included: after 120 sets,
        // 200 more would make 320, over 300.
        if (k.sets.size() + bySize[size].size() > kMostSets)
            break;
        k.sets.insert(k.sets.end(), bySize[size].begin(), bySize[size].end());
    }
    return k.sets;
}

// True when x can be placed in at most one of the two sets: they share no cell, and each cell of b
// with x sees each cell of a with x. Seeing is mutual, so testing one direction is enough.
bool RestrictedCommon(const AlmostLockedSet& a, const AlmostLockedSet& b, int x)
{
    const DigitMask bit = DigitBit(x);
    return (a.digits & bit) && (b.digits & bit) && (a.cells & b.cells).Empty() &&
           b.withDigit[x - 1].Within(a.seeAll[x - 1]);
}

// Gives the empty cells outside both sets that have digit as a candidate and see each of its
// places in a and b. If either set lacks the digit, its seeAll is empty and so is the result.
CellSet SeeingBoth(const CandidateGrid& grid, const AlmostLockedSet& a, const AlmostLockedSet& b, int digit)
{
    CellSet result;
    ForCells(a.seeAll[digit - 1] & b.seeAll[digit - 1], [&](int cell) {
        if (grid.Digit(cell) == 0 && grid.Has(cell, digit))
            result.Add(cell);
    });
    return result.Without(a.cells | b.cells);
}

// Two cells sharing candidates 1, 2 and 3 give their names in braces, parted by a comma, then
// =123.
std::string AlsText(const AlmostLockedSet& set)
{
    std::string text = "{";
    bool first = true;
    ForCells(set.cells, [&](int cell) {
        text += (first ? "" : ",") + CellName(cell);
        first = false;
    });
    text += "}=";
    for (int d = 1; d <= 9; ++d) {
        if (set.digits & DigitBit(d))
            text += static_cast<char>('0' + d);
    }
    return text;
}
