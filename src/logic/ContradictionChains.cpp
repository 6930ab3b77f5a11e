// Contradiction forcing chains: a candidate whose truth leads to a
// contradiction goes; one whose removal does is placed. Static chains
// follow the grid's strong links only, dynamic ones every single the
// assumption leaves (and, with locked candidates, pointing and claiming).
#include "logic/FinderTools.h"
#include "logic/Finders.h"
#include "logic/Propagation.h"

namespace {

// The step of fact (2 * candidate, + 1 for its removal): a candidate whose
// truth breaks the grid goes, one whose removal does is placed.
void MakeStep(const CandidateGrid& grid, Propagation kind, Technique technique, int fact, Step& step)
{
    const int id = fact / 2, cell = id / 9, digit = id % 9 + 1;
    const bool whenTrue = fact % 2 == 0;
    BeginStep(step, technique, DigitBit(digit));
    if (whenTrue)
        step.eliminations.push_back({cell, digit});
    else
        step.placements.push_back({cell, digit});
    step.chain = ForcingChainText(grid, kind, cell, digit, whenTrue, -1, 0, false, step.provingCells);
}

}  // namespace

// Propagation row.n (a Propagation).
bool FindContradiction(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    const Propagation kind = static_cast<Propagation>(row.n);
    const Technique technique = row.technique;
    const ForcingAnalysis& a = AnalyseForcing(grid, kind);
    // Without a sink, the instance with the shortest propagation.
    int best = -1, bestEffort = 0;
    for (int fact = 0; fact < 2 * 729; ++fact) {
        const int id = fact / 2;
        const bool whenTrue = fact % 2 == 0;
        const int cell = id / 9, digit = id % 9 + 1;
        if (grid.Digit(cell) != 0 || !grid.Has(cell, digit))
            continue;
        const bool broken = whenTrue ? a.whenTrue[id].broken : a.brokenWhenFalse[id];
        if (!broken)
            continue;
        const int effort = whenTrue ? a.whenTrue[id].effort : a.effortWhenFalse[id];
        if (!sink) {
            if (best < 0 || effort < bestEffort) {
                best = fact;
                bestEffort = effort;
            }
            continue;
        }
        MakeStep(grid, kind, technique, fact, step);
        if (sink->Take(step))
            return true;
    }
    if (sink || best < 0)
        return false;
    MakeStep(grid, kind, technique, best, step);
    return true;
}
