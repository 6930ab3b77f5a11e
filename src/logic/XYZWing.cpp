// XYZ-Wing: a pivot {x,y,z} seeing pincers {x,z} and {y,z}; one of the
// three is z, so every cell seeing all three loses z.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

bool FindXYZWing(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    for (int pivot = 0; pivot < 81; ++pivot) {
        const unsigned xyz = grid.Candidates(pivot);
        if (grid.Digit(pivot) != 0 || BitCount(xyz) != 3)
            continue;
        const bool found = ForEachPincerPair(grid, pivot, [&](int first, int second) {
            const unsigned xz = grid.Candidates(first);
            const unsigned yz = grid.Candidates(second);
            if ((xz & ~xyz) || (yz & ~xyz) || yz == xz)
                return false;
            const int cells[3] = {pivot, first, second};
            return OfferWing(grid, step, sink, Technique::XYZWing, static_cast<DigitMask>(xyz), cells, 3,
                             LowestDigit(xz & yz), pivot, first, second);
        });
        if (found)
            return true;
    }
    return false;
}
