// Unique rectangles: four empty cells in two rows, two columns and two boxes
// that all allow a and b. Were they all {a,b}, the two digits could swap and
// the puzzle would have two solutions; so the other candidates cannot all
// go. Type 1: three cells are {a,b}, the fourth loses a and b. Type 2: the
// two cells beside the floor of {a,b} have one more digit c between them,
// so one of them is c and the cells seeing both lose it. Type 3: the extra
// digits of the two roof cells act as one cell in a naked subset of a
// house they share. Type 4: a digit of {a,b} has no place in a house of
// the roof but the roof itself, so the roof cells lose the other.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

struct Rectangle {
    int cells[4];   // (r1,c1) (r1,c2) (r2,c1) (r2,c2)
    unsigned ab;
};

using Check = bool (*)(const CandidateGrid& grid, const Rectangle& r, Step& step, StepSink* sink);

bool ForEachRectangle(const CandidateGrid& grid, Check check, Step& step, StepSink* sink)
{
    for (int r1 = 0; r1 < 9; ++r1) {
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            for (int c1 = 0; c1 < 9; ++c1) {
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    // Two boxes exactly: the rows in one band or the columns in one stack, not both.
                    if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3))
                        continue;
                    const Rectangle base{{9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2}, 0};
                    unsigned common = 0x1ff;
                    for (int cell : base.cells)
                        common &= grid.Digit(cell) == 0 ? grid.Candidates(cell) : 0u;
                    if (BitCount(common) < 2)
                        continue;
                    for (unsigned m = common; m; m = DropLowest(m)) {
                        for (unsigned n = DropLowest(m); n; n = DropLowest(n)) {
                            Rectangle r = base;
                            r.ab = (m & (0u - m)) | (n & (0u - n));
                            if (check(grid, r, step, sink))
                                return true;
                        }
                    }
                }
            }
        }
    }
    return false;
}

void Prove(const Rectangle& r, Step& step)
{
    for (int cell : r.cells)
        step.provingCells.push_back(cell);
}

bool Type1(const CandidateGrid& grid, const Rectangle& r, Step& step, StepSink* sink)
{
    int extra = -1;
    for (int cell : r.cells) {
        if (grid.Candidates(cell) == r.ab)
            continue;
        if (extra >= 0)
            return false;
        extra = cell;
    }
    if (extra < 0)
        return false;
    BeginStep(step, Technique::UniqueRectangle1, static_cast<DigitMask>(r.ab));
    for (unsigned m = r.ab; m; m = DropLowest(m))
        AddElimination(grid, step, extra, LowestDigit(m));
    Prove(r, step);
    return Offer(sink, step);
}

// The floor: two cells of {a,b} sharing a row or column; the roof the two
// others. The pairs of cells that share a line, in rectangle order.
const int kSides[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};

bool Split(const CandidateGrid& grid, const Rectangle& r, int side, int roof[2])
{
    const int* floor = kSides[side];
    const int* other = kSides[side ^ 1];
    if (grid.Candidates(r.cells[floor[0]]) != r.ab || grid.Candidates(r.cells[floor[1]]) != r.ab)
        return false;
    roof[0] = r.cells[other[0]];
    roof[1] = r.cells[other[1]];
    return grid.Candidates(roof[0]) != r.ab && grid.Candidates(roof[1]) != r.ab;
}

bool Type2(const CandidateGrid& grid, const Rectangle& r, Step& step, StepSink* sink)
{
    for (int side = 0; side < 4; ++side) {
        int roof[2];
        if (!Split(grid, r, side, roof))
            continue;
        const unsigned e0 = grid.Candidates(roof[0]) & ~r.ab, e1 = grid.Candidates(roof[1]) & ~r.ab;
        if (e0 != e1 || BitCount(e0) != 1)
            continue;
        BeginStep(step, Technique::UniqueRectangle2, static_cast<DigitMask>(r.ab | e0));
        EliminateSeeingAll(grid, step, roof, 2, LowestDigit(e0));
        if (step.eliminations.empty())
            continue;
        Prove(r, step);
        if (Offer(sink, step))
            return true;
    }
    return false;
}

// The houses both roof cells are in.
int SharedHouses(const int roof[2], int houses[2])
{
    int n = 0;
    for (int kind = 0; kind < 3; ++kind) {
        if (Houses().houses[roof[0]][kind] == Houses().houses[roof[1]][kind])
            houses[n++] = Houses().houses[roof[0]][kind];
    }
    return n;
}

// A naked subset in house made of the virtual cell (digits extra) and k
// other empty cells (not the roof): the rest of the house loses its digits.
bool SubsetWithRoof(const CandidateGrid& grid, const Rectangle& r, const int roof[2], int house, unsigned extra,
                    Step& step, StepSink* sink)
{
    int others[9], count = 0;
    for (int cell : Houses().cells[house]) {
        if (grid.Digit(cell) == 0 && cell != roof[0] && cell != roof[1])
            others[count++] = cell;
    }
    // Subsets of 1 to 3 other cells, in order of size.
    for (int k = 1; k <= 3 && k < count; ++k) {
        int pick[3] = {0, 1, 2};
        while (true) {
            unsigned digits = extra;
            for (int i = 0; i < k; ++i)
                digits |= grid.Candidates(others[pick[i]]);
            if (BitCount(digits) == k + 1) {
                BeginStep(step, Technique::UniqueRectangle3, static_cast<DigitMask>(r.ab | digits));
                for (int j = 0; j < count; ++j) {
                    bool member = false;
                    for (int i = 0; i < k; ++i)
                        member |= pick[i] == j;
                    if (member)
                        continue;
                    for (unsigned m = digits; m; m = DropLowest(m))
                        AddElimination(grid, step, others[j], LowestDigit(m));
                }
                if (!step.eliminations.empty()) {
                    Prove(r, step);
                    for (int i = 0; i < k; ++i)
                        step.provingCells.push_back(others[pick[i]]);
                    step.houses.push_back(house);
                    if (Offer(sink, step))
                        return true;
                }
            }
            int i = k - 1;
            while (i >= 0 && pick[i] == count - k + i)
                --i;
            if (i < 0)
                break;
            ++pick[i];
            for (int j = i + 1; j < k; ++j)
                pick[j] = pick[j - 1] + 1;
        }
    }
    return false;
}

bool Type3(const CandidateGrid& grid, const Rectangle& r, Step& step, StepSink* sink)
{
    for (int side = 0; side < 4; ++side) {
        int roof[2];
        if (!Split(grid, r, side, roof))
            continue;
        const unsigned extra = (grid.Candidates(roof[0]) | grid.Candidates(roof[1])) & ~r.ab;
        if (BitCount(extra) < 2)
            continue;
        int houses[2];
        const int n = SharedHouses(roof, houses);
        for (int i = 0; i < n; ++i) {
            if (SubsetWithRoof(grid, r, roof, houses[i], extra, step, sink))
                return true;
        }
    }
    return false;
}

bool Type4(const CandidateGrid& grid, const Rectangle& r, Step& step, StepSink* sink)
{
    for (int side = 0; side < 4; ++side) {
        int roof[2];
        if (!Split(grid, r, side, roof))
            continue;
        int houses[2];
        const int n = SharedHouses(roof, houses);
        for (int i = 0; i < n; ++i) {
            for (unsigned m = r.ab; m; m = DropLowest(m)) {
                const int strong = LowestDigit(m);
                const int other = LowestDigit(r.ab & ~(m & (0u - m)));
                if (BitCount(grid.Places(houses[i], strong)) != 2)
                    continue;
                BeginStep(step, Technique::UniqueRectangle4, static_cast<DigitMask>(r.ab));
                AddElimination(grid, step, roof[0], other);
                AddElimination(grid, step, roof[1], other);
                Prove(r, step);
                step.houses.push_back(houses[i]);
                if (Offer(sink, step))
                    return true;
            }
        }
    }
    return false;
}

}  // namespace

// The unique rectangles of type row.n (1 to 4).
bool FindUniqueRectangle(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    static const Check kTypes[] = {Type1, Type2, Type3, Type4};
    return row.n >= 1 && row.n <= 4 && ForEachRectangle(grid, kTypes[row.n - 1], step, sink);
}
