// Empty rectangle: a digit's places in a box all lie in one row R and one
// column C of it (in both, not in one only). With a strong link on the
// digit in a column X outside the box's stack, one end in row R: were the
// cell where the other end's row meets C the digit, the link's end in R
// would be too, and the box would have no place left. So that cell loses
// it. The same with rows and columns swapped.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

bool FindEmptyRectangle(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    for (int box = 0; box < 9; ++box) {
        const int boxHouse = kBoxHouse + box;
        const int band = box / 3, stack = box % 3;
        for (int digit = 1; digit <= 9; ++digit) {
            const unsigned places = grid.Places(boxHouse, digit);
            if (BitCount(places) < 2)
                continue;
            for (int rr = 0; rr < 3; ++rr) {
                for (int cc = 0; cc < 3; ++cc) {
                    const unsigned rowPart = 7u << (3 * rr);
                    const unsigned columnPart = (1u | 8u | 64u) << cc;
                    if ((places & ~(rowPart | columnPart)) || !(places & ~rowPart) || !(places & ~columnPart))
                        continue;
                    const int row = 3 * band + rr, column = 3 * stack + cc;
                    // kind 0: the link in a column X, ends in row R and row Y; target (Y, C).
                    // kind 1: the link in a row X, ends in column C and column Y; target (R, Y).
                    for (int kind = 0; kind < 2; ++kind) {
                        for (int x = 0; x < 9; ++x) {
                            if ((kind == 0 ? x / 3 == stack : x / 3 == band))
                                continue;
                            const int linkHouse = (kind == 0 ? kColumnHouse : kRowHouse) + x;
                            const unsigned link = grid.Places(linkHouse, digit);
                            const int own = kind == 0 ? row : column;
                            if (BitCount(link) != 2 || !(link & (1u << own)))
                                continue;
                            const int y = LowestBit(link & ~(1u << own));
                            if (y / 3 == (kind == 0 ? band : stack))
                                continue;
                            const int target = kind == 0 ? 9 * y + column : 9 * row + y;
                            if (!grid.Has(target, digit))
                                continue;
                            BeginStep(step, Technique::EmptyRectangle, DigitBit(digit));
                            AddElimination(grid, step, target, digit);
                            for (unsigned m = places; m; m = DropLowest(m))
                                step.provingCells.push_back(CellAt(boxHouse, LowestBit(m)));
                            step.provingCells.push_back(CellAt(linkHouse, own));
                            step.provingCells.push_back(CellAt(linkHouse, y));
                            step.houses = {boxHouse, linkHouse};
                            if (Offer(sink, step))
                                return true;
                        }
                    }
                }
            }
        }
    }
    return false;
}
