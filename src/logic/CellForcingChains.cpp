// Cell forcing chains: each candidate of a cell followed as true; what all
// of them lead to holds, since one of them is the cell's digit. Static or
// dynamic propagation, the latter with or without locked candidates (see
// Propagation.h).
#include "logic/FinderTools.h"
#include "logic/Finders.h"
#include "logic/ForcingChains.h"

// Propagation row.n (a Propagation).
bool FindCellForcing(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    const Propagation kind = static_cast<Propagation>(row.n);
    const Technique technique = row.technique;
    for (int cell = 0; cell < 81; ++cell) {
        const unsigned candidates = grid.Candidates(cell);
        if (grid.Digit(cell) != 0 || BitCount(candidates) < 2)
            continue;
        int ids[9], n = 0;
        for (unsigned m = candidates; m; m = DropLowest(m))
            ids[n++] = cell * 9 + LowestBit(m);
        if (CommonConclusions(grid, kind, ids, n, technique, step)) {
            step.provingCells.insert(step.provingCells.begin(), cell);
            if (Offer(sink, step))
                return true;
        }
    }
    return false;
}
