// XY-Wing: a pivot {x,y} seeing pincers {x,z} and {y,z}; whichever digit
// the pivot takes, one pincer is z, so every cell seeing both pincers
// loses z.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

bool FindXYWing(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    for (int pivot = 0; pivot < 81; ++pivot) {
        const unsigned xy = grid.Candidates(pivot);
        if (grid.Digit(pivot) != 0 || BitCount(xy) != 2)
            continue;
        const bool found = ForEachPincerPair(grid, pivot, [&](int first, int second) {
            const unsigned xz = grid.Candidates(first);
            if (BitCount(xz & xy) != 1)
                return false;
            const unsigned z = xz & ~xy;
            if (grid.Candidates(second) != ((xy & ~xz) | z))
                return false;
            const int pincers[2] = {first, second};
            return OfferWing(grid, step, sink, Technique::XYWing, static_cast<DigitMask>(xy | z), pincers, 2,
                             LowestDigit(z), pivot, first, second);
        });
        if (found)
            return true;
    }
    return false;
}
