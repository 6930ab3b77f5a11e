// XYZ-Wing: a pivot {x,y,z} seeing pincers {x,z} and {y,z}; one of the
// three is z, so every cell seeing all three loses z.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

bool FindXYZWing(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    const HouseTable& table = Houses();
    for (int pivot = 0; pivot < 81; ++pivot) {
        const unsigned xyz = grid.Candidates(pivot);
        if (grid.Digit(pivot) != 0 || BitCount(xyz) != 3)
            continue;
        for (int a = 0; a < 20; ++a) {
            const int first = table.peers[pivot][a];
            const unsigned xz = grid.Candidates(first);
            if (grid.Digit(first) != 0 || BitCount(xz) != 2 || (xz & ~xyz))
                continue;
            for (int b = a + 1; b < 20; ++b) {
                const int second = table.peers[pivot][b];
                const unsigned yz = grid.Candidates(second);
                if (grid.Digit(second) != 0 || BitCount(yz) != 2 || (yz & ~xyz) || yz == xz)
                    continue;
                const unsigned z = xz & yz;
                const int cells[3] = {pivot, first, second};
                BeginStep(step, Technique::XYZWing, static_cast<DigitMask>(xyz));
                EliminateSeeingAll(grid, step, cells, 3, LowestDigit(z));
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
