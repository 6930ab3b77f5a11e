// The Sudoku Explainer path's uniqueness techniques: unique rectangles and
// loops (types 1 to 4) and the bivalue universal grave (types 1 to 4).
#include <algorithm>
#include <vector>

#include "logic/Houses.h"
#include "logic/SeTechniques.h"

namespace {

// Finds patterns in which two digits could be swapped to give a second solution, and removes
// candidates that would complete them. LoopSearch starts from each two-candidate cell, walks loops
// of cells holding that pair, drops those that are not balanced, and turns the rest into hints by
// how many cells have extra candidates. It collects all its hints before choosing one. SeBug
// instead looks at the whole grid, strips the surplus candidates from a copy, and checks that
// everything left comes in twos.
int Count(unsigned mask) { return SeCount(mask); }
int Lowest(unsigned mask) { return __builtin_ctz(mask); }
// The values index the house kinds in the Houses tables, so k counts box, row, column here while
// the tables keep the box last.
constexpr int kRegionOrder[3] = {2, 0, 1};  // box, row, column
int RegionOf(int cell, int k) { return Houses().houses[cell][kRegionOrder[k]]; }

// The type is kept beside the hint because it breaks ties between equal ratings.
struct LoopHint {
    SeHint hint;
    int type;
};

// Serves one call of Best, as found_ is never cleared. Best sets v1_ and v2_ for each starting
// cell, and the other methods read them, so they have no meaning before that. The grid is held by
// reference and must outlive the search.
class LoopSearch {
public:
    explicit LoopSearch(const CandidateGrid& grid) : grid_(grid) {}

    bool Best(SeHint& best)
    {
        for (int cell = 0; cell < 81; ++cell) {
            const unsigned cands = grid_.Candidates(cell);
            if (Count(cands) != 2)
                continue;
            v1_ = Lowest(cands) + 1;
            // Clearing the lowest bit leaves the second digit: for the candidates {3,7}, v1_ is 3
            // and v2_ is 7.
            v2_ = Lowest(cands & (cands - 1)) + 1;
            loops_.clear();
            loop_.clear();
            // Two cells with differing extra candidates are allowed, and -1 leaves the first link
            // free to use any kind of house.
            Walk(cell, 2, 0, -1);
            for (const std::vector<int>& loop : loops_)
                if (Valid(loop))
                    Hints(loop);
        }
        if (found_.empty())
            return false;
        // The stable sort keeps the order of discovery among hints of equal rating and type, so
        // the starting cell and the walk order decide which one is taken.
        std::stable_sort(found_.begin(), found_.end(), [](const LoopHint& a, const LoopHint& b) {
            if (a.hint.step.tenths != b.hint.step.tenths)
                return a.hint.step.tenths < b.hint.step.tenths;
            return a.type < b.type;
        });
        best = found_.front().hint;
        return true;
    }

private:
    // Extends loop_ depth first and stores a copy whenever the path gets back to its start. Two
    // links in a row may not use the same kind of house, as that would put three cells of the loop
    // in one house. loop_ is the same on return as on entry.
    void Walk(int cell, int allowedExtra, unsigned extraValues, int lastKind)
    {
        loop_.push_back(cell);
        const unsigned pair = DigitBit(v1_) | DigitBit(v2_);
        for (int k = 0; k < 3; ++k) {
            if (k == lastKind)
                continue;
            const int house = RegionOf(cell, k);
            for (int next : Houses().cells[house]) {
                if (next == loop_.front() && loop_.size() >= 4) {
                    // The cap bounds the loops kept for one starting cell; the walk itself goes
                    // on.
                    if (loops_.size() < 4096)
                        loops_.push_back(loop_);
                } else if (std::find(loop_.begin(), loop_.end(), next) == loop_.end()) {
                    const unsigned cands = grid_.Candidates(next);
                    if ((cands & pair) != pair)
                        continue;
                    const unsigned extra = extraValues | (cands & ~pair);
                    const int cardinality = Count(cands);
                    // A cell with extra candidates may join while the allowance lasts, or without
                    // limit if the loop's extras are one single digit. For the pair {3,7}, any
                    // number of {3,7,9} cells may join, but after two of them a {3,7,5} cell is
                    // refused. So a loop with more than two such cells has one extra digit, on
                    // which Hints relies.
                    if (cardinality == 2 || Count(extra) == 1 || allowedExtra > 0)
                        Walk(next, allowedExtra - (cardinality > 2 ? 1 : 0), extra, k);
                }
            }
        }
        loop_.pop_back();
    }

    // Splits the loop into alternate cells and requires both halves to touch the same houses, each
    // house once per half, so that swapping the pair round the loop keeps every house intact. The
    // rectangle r1c1, r1c4, r2c4, r2c1 passes: both halves cover rows 1 and 2, columns 1 and 4 and
    // two boxes. With r4 in place of r2 the halves lie in different boxes and it fails. Loops of
    // odd length fail too, as their halves differ in size.
    bool Valid(const std::vector<int>& loop) const
    {
        bool odd[27] = {};
        bool even[27] = {};
        bool isOdd = false;
        for (int cell : loop) {
            for (int k = 0; k < 3; ++k) {
                const int house = RegionOf(cell, k);
                bool* seen = isOdd ? odd : even;
                if (seen[house])
                    return false;
                seen[house] = true;
            }
            isOdd = !isOdd;
        }
        return std::equal(odd, odd + 27, even);
    }

    int LoopTenths(size_t size) const
    {
        // Sizes 4, 6 and 8 give 45, 46 and 47; from 10 on both additions apply and give 50.
        int tenths = 45;
        if (size >= 10)
            tenths += 3;
        if (size >= 8)
            tenths += 2;
        else if (size >= 6)
            tenths += 1;
        return tenths;
    }

    void Add(const std::vector<int>& loop, int type, int extraTenths, std::vector<CellDigit>&& eliminations)
    {
        // Callers may pass an empty list, so a pattern that changes nothing never becomes a hint.
        if (eliminations.empty())
            return;
        LoopHint h;
        h.type = type;
        h.hint.step.tenths = LoopTenths(loop.size()) + extraTenths;
        h.hint.step.name = loop.size() == 4 ? "Unique Rectangle type " + std::to_string(type)
                                            : "Unique Loop " + std::to_string(loop.size()) + " type " + std::to_string(type);
        h.hint.step.eliminations = std::move(eliminations);
        found_.push_back(std::move(h));
    }

    // Chooses the types by the number of cells with more than the pair. With one such cell, the
    // pair must leave it, or the loop could be swapped. With exactly two, type 4 is tried as well
    // as type 2 or 3, and Best picks among the results. A loop with none gives no hint.
    void Hints(const std::vector<int>& loop)
    {
        const unsigned pair = DigitBit(v1_) | DigitBit(v2_);
        std::vector<int> extra;
        for (int cell : loop)
            if (Count(grid_.Candidates(cell)) > 2)
                extra.push_back(cell);
        if (extra.size() == 1) {
            std::vector<CellDigit> e;
            if (grid_.Has(extra[0], v1_))
                e.push_back({extra[0], v1_});
            if (grid_.Has(extra[0], v2_))
                e.push_back({extra[0], v2_});
            Add(loop, 1, 0, std::move(e));
        } else if (extra.size() > 2) {
            Type2(loop, extra);
        } else if (extra.size() == 2) {
            const unsigned rest = (grid_.Candidates(extra[0]) | grid_.Candidates(extra[1])) & ~pair;
            if (Count(rest) == 1)
                Type2(loop, extra);
            else if (Count(rest) >= 2)
                Type3(loop, extra[0], extra[1], rest);
            Type4(loop, extra[0], extra[1]);
        }
    }

    // At least one of the extra cells must hold the extra digit, so it goes from every cell that
    // sees all of them. The digit is read from the first extra cell alone, which requires that
    // they all share it.
    void Type2(const std::vector<int>& loop, const std::vector<int>& extra)
    {
        const unsigned pair = DigitBit(v1_) | DigitBit(v2_);
        const int value = Lowest(grid_.Candidates(extra[0]) & ~pair) + 1;
        std::vector<CellDigit> e;
        for (int cell : SePeers(extra[0])) {
            bool common = std::find(extra.begin(), extra.end(), cell) == extra.end();
            for (size_t i = 1; i < extra.size() && common; ++i)
                common = Sees(cell, extra[i]);
            if (common && grid_.Has(cell, value))
                e.push_back({cell, value});
        }
        Add(loop, 2, 0, std::move(e));
    }

    // Treats c1 and c2 as one cell holding the extra digits, since one of the two must take such a
    // digit. With c1 {3,7,5}, c2 {3,7,9} and a third cell {5,9} in a house they share, 5 and 9
    // leave the rest of that house. On a rectangle this rates 45 + 1 = 46.
    void Type3(const std::vector<int>& loop, int c1, int c2, unsigned extra)
    {
        for (int degree = Count(extra); degree <= 7; ++degree) {
            for (int k = 0; k < 3; ++k) {
                const int house = RegionOf(c1, k);
                if (RegionOf(c2, k) != house)
                    continue;
                const int empty = SeEmptyCells(grid_, house);
                const int index1 = Houses().indexIn[c1][kRegionOrder[k]];
                const int index2 = Houses().indexIn[c2][kRegionOrder[k]];
                // In a house with 7 empty cells, for example, only degrees up to 3 are searched.
                if (degree * 2 <= empty) {
                    // A naked set of the extra digits with degree - 1 other cells.
                    for (unsigned indexes = 0; indexes < 512; ++indexes) {
                        // The bit of c1 stands for both loop cells, so it must be set and that of
                        // c2 must not; degree bits therefore mean degree - 1 other cells.
                        if (Count(indexes) != degree || !(indexes & (1u << index1)) || (indexes & (1u << index2)))
                            continue;
                        // Starts from the extra digits both loop cells have. A digit found in only
                        // one of them counts only if another cell of the set holds it too.
                        unsigned naked = extra & grid_.Candidates(c1) & grid_.Candidates(c2);
                        bool ok = true;
                        unsigned all = 0;
                        for (unsigned x = indexes; x; x &= x - 1) {
                            const int i = Lowest(x);
                            const unsigned cands = i == index1 ? extra : grid_.Candidates(Houses().cells[house][i]);
                            if (i != index1)
                                naked |= cands;
                            // Rejects sets that include a filled cell or one with a single
                            // candidate.
                            ok = ok && Count(cands) > 1;
                            all |= cands;
                        }
                        if (Count(naked) != degree || !ok || Count(all) != degree)
                            continue;
                        std::vector<CellDigit> e;
                        for (int i = 0; i < 9; ++i) {
                            const int cell = Houses().cells[house][i];
                            // c2 belongs to the set although its bit is not in the mask, so it
                            // must be skipped by name.
                            if ((indexes & (1u << i)) || cell == c2)
                                continue;
                            for (unsigned c = grid_.Candidates(cell) & all; c; c &= c - 1)
                                e.push_back({cell, Lowest(c) + 1});
                        }
                        Add(loop, 3, Count(all) - 1, std::move(e));
                    }
                }
            }
        }
    }

    // If one pair digit has no other place in a house shared by c1 and c2, one of them must hold
    // it, and the other pair digit in its partner would complete the loop. With the pair {3,7} and
    // 3 confined to the two cells, 7 leaves both. When both digits are confined, v2_ is removed.
    // Without a shared house there is no hint.
    void Type4(const std::vector<int>& loop, int c1, int c2)
    {
        int lock1 = -1;
        int lock2 = -1;
        for (int k = 0; k < 3; ++k) {
            const int house = RegionOf(c1, k);
            if (RegionOf(c2, k) != house)
                continue;
            bool has1 = false;
            bool has2 = false;
            for (int cell : Houses().cells[house]) {
                if (cell == c1 || cell == c2)
                    continue;
                has1 = has1 || grid_.Has(cell, v1_);
                has2 = has2 || grid_.Has(cell, v2_);
            }
            if (!has1)
                lock1 = house;
            if (!has2)
                lock2 = house;
        }
        int remove = 0;
        if (lock1 >= 0)
            remove = v2_;
        else if (lock2 >= 0)
            remove = v1_;
        else
            return;
        std::vector<CellDigit> e;
        for (int cell : {c1, c2})
            if (grid_.Has(cell, remove))
                e.push_back({cell, remove});
        Add(loop, 4, 0, std::move(e));
    }

    const CandidateGrid& grid_;
    int v1_ = 0;
    int v2_ = 0;
    std::vector<int> loop_;
    std::vector<std::vector<int>> loops_;
    std::vector<LoopHint> found_;
};

}  // namespace

bool SeUniqueLoops(const CandidateGrid& grid, SeHint& hint)
{
    LoopSearch search(grid);
    return search.Best(hint);
}

bool SeBug(const CandidateGrid& grid, SeHint& hint)
{
    // Every empty cell but the grave's keeps two candidates and every digit
    // two places in each house once the extra candidates are gone.
    std::vector<int> bugCells;
    unsigned bugValues[81] = {};
    unsigned allValues = 0;
    bool common[81];
    bool haveCommon = false;
    // Surplus digits are taken from this copy, so the counts below still come from the unchanged
    // grid and do not depend on the order of the houses.
    CandidateGrid temp = grid;
    for (int k = 0; k < 3; ++k) {
        for (int i = 0; i < 9; ++i) {
            const int house = k == 0 ? SeBox(i) : k == 1 ? SeRow(i) : SeColumn(i);
            for (int digit = 1; digit <= 9; ++digit) {
                const unsigned places = grid.Places(house, digit);
                const int cardinality = Count(places);
                if (cardinality == 0 || cardinality == 2)
                    continue;
                // A digit with a surplus of places must owe it to a cell with three or more
                // candidates. One such cell is taken as the culprit, none rules the pattern out,
                // and several leave the question to other houses and to the final checks.
                std::vector<int> fresh;
                for (unsigned p = places; p; p &= p - 1) {
                    const int cell = Houses().cells[house][Lowest(p)];
                    if (Count(grid.Candidates(cell)) >= 3)
                        fresh.push_back(cell);
                }
                if (fresh.size() == 1) {
                    const int cell = fresh[0];
                    if (std::find(bugCells.begin(), bugCells.end(), cell) == bugCells.end())
                        bugCells.push_back(cell);
                    bugValues[cell] |= DigitBit(digit);
                    allValues |= DigitBit(digit);
                    temp.Eliminate(cell, digit);
                    // common marks the cells that see every surplus cell found so far. It has no
                    // contents until haveCommon is set, so it must not be read earlier.
                    if (!haveCommon) {
                        for (int c = 0; c < 81; ++c)
                            common[c] = false;
                        for (int peer : SePeers(cell))
                            common[peer] = true;
                        haveCommon = true;
                    } else {
                        for (int c = 0; c < 81; ++c)
                            common[c] = common[c] && Sees(c, cell);
                    }
                    for (int b : bugCells)
                        common[b] = false;
                    bool any = false;
                    for (int c = 0; c < 81; ++c)
                        any = any || common[c];
                    // Neither list shrinks, and several cells with several digits can only end in
                    // false below, so stopping here just saves work.
                    if (bugCells.size() > 1 && Count(allValues) > 1 && !any)
                        return false;
                }
                if (fresh.empty())
                    return false;
            }
        }
    }
    // The copy must now be a complete grave. This also catches the houses left undecided above,
    // where more than one cell could have held the surplus.
    for (int cell = 0; cell < 81; ++cell)
        if (temp.Digit(cell) == 0 && Count(temp.Candidates(cell)) != 2)
            return false;
    for (int house = 0; house < 27; ++house)
        for (int digit = 1; digit <= 9; ++digit) {
            const int cardinality = Count(temp.Places(house, digit));
            if (cardinality != 0 && cardinality != 2)
                return false;
        }
    if (bugCells.empty())
        return false;
    hint = SeHint();
    if (bugCells.size() == 1) {
        const int cell = bugCells[0];
        hint.step.tenths = 56;
        hint.step.name = "BUG type 1";
        // The cell must take a surplus digit, or the grid would be left with the bare grave. A
        // cell {2,5,8} with surplus 5 loses 2 and 8.
        for (unsigned c = grid.Candidates(cell) & ~allValues; c; c &= c - 1)
            hint.step.eliminations.push_back({cell, Lowest(c) + 1});
        return !hint.step.eliminations.empty();
    }
    // With a single surplus digit, one of the surplus cells must hold it, so it can be removed
    // wherever all of them are seen.
    if (Count(allValues) == 1 && haveCommon) {
        const int value = Lowest(allValues) + 1;
        for (int cell = 0; cell < 81; ++cell)
            if (common[cell] && grid.Has(cell, value))
                hint.step.eliminations.push_back({cell, value});
        if (!hint.step.eliminations.empty()) {
            hint.step.tenths = 57;
            hint.step.name = "BUG type 2";
            return true;
        }
    }
    // Types 3 and 4 are left to the techniques after it.
    return false;
}
