// XY-Wing: a pivot {x,y} seeing pincers {x,z} and {y,z}; whichever digit
// the pivot takes, one pincer is z, so every cell seeing both pincers
// loses z.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

bool FindXYWing(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    const HouseTable& table = Houses();
    for (int pivot = 0; pivot < 81; ++pivot) {
        const unsigned xy = grid.Candidates(pivot);
        if (grid.Digit(pivot) != 0 || BitCount(xy) != 2)
            continue;
        for (int a = 0; a < 20; ++a) {
            const int first = table.peers[pivot][a];
            const unsigned xz = grid.Candidates(first);
            if (grid.Digit(first) != 0 || BitCount(xz) != 2 || BitCount(xz & xy) != 1)
                continue;
            const unsigned z = xz & ~xy;
            const unsigned yz = (xy & ~xz) | z;
            for (int b = a + 1; b < 20; ++b) {
                const int second = table.peers[pivot][b];
                if (grid.Digit(second) != 0 || grid.Candidates(second) != yz)
                    continue;
                const int digit = LowestDigit(z);
                BeginStep(step, Technique::XYWing, static_cast<DigitMask>(xy | z));
                const int pincers[2] = {first, second};
                EliminateSeeingAll(grid, step, pincers, 2, digit);
                if (step.eliminations.empty())
                    continue;
                step.provingCells = {pivot, first, second};
                if (Offer(sink, step))
                    return true;
            }
        }
    }
    return false;
}
