// The conclusions common to the branches of a forcing chain.
#include "logic/ForcingChains.h"

#include "logic/FinderTools.h"

// Intersects the branches' results, drops what the placements already imply, then writes a chain
// per branch. It only fills step; handing it to a sink is left to the caller.
bool CommonConclusions(const CandidateGrid& grid, Propagation kind, const int* ids, int n, Technique technique,
                       Step& step)
{
    const ForcingAnalysis& a = AnalyseForcing(grid, kind);
    DigitMask gone[81];
    int placed[81];
    for (int cell = 0; cell < 81; ++cell) {
        // All nine bits set is the neutral start for the intersection below.
        gone[cell] = 0x1ff;
        placed[cell] = -1;  // -1: any digit still possible (only broken branches so far)
    }
    int whole = 0;
    for (int i = 0; i < n; ++i) {
        const Branch& branch = a.whenTrue[ids[i]];
        if (branch.broken)
            continue;
        ++whole;
        for (int cell = 0; cell < 81; ++cell) {
            gone[cell] = static_cast<DigitMask>(gone[cell] & branch.gone[cell]);
            // The first unbroken branch sets the value and any later difference turns it to 0 for
            // good: 4, 4, 4 stays 4, while 4, 4, 7 ends as 0.
            if (placed[cell] == -1)
                placed[cell] = branch.placed[cell];
            else if (placed[cell] != branch.placed[cell])
                placed[cell] = 0;
        }
    }
    // With every branch broken, gone would still be full for each cell and the code below would
    // eliminate every candidate.
    if (whole == 0)
        return false;
    BeginStep(step, technique, 0);
    DigitMask covered[81] = {};  // what the placements already remove
    for (int cell = 0; cell < 81; ++cell) {
        if (placed[cell] <= 0 || grid.Digit(cell) != 0)
            continue;
        step.placements.push_back({cell, placed[cell]});
        // A placed cell needs no eliminations of its own, and its peers lose the digit through the
        // placement.
        covered[cell] = 0x1ff;
        for (int peer : Houses().peers[cell])
            covered[peer] = static_cast<DigitMask>(covered[peer] | DigitBit(placed[cell]));
    }
    for (int cell = 0; cell < 81; ++cell) {
        for (unsigned m = gone[cell] & grid.Candidates(cell) & ~covered[cell]; m; m = DropLowest(m))
            AddElimination(grid, step, cell, LowestBit(m) + 1);
    }
    if (step.placements.empty() && step.eliminations.empty())
        return false;
    const bool toPlacement = !step.placements.empty();
    // All unbroken branches' chains lead to this one conclusion, a placement if there is one.
    const CellDigit target = toPlacement ? step.placements.front() : step.eliminations.front();
    for (int i = 0; i < n; ++i) {
        // Undoes cell * 9 + digit - 1: id 403 gives cell 44 and digit 8.
        const int cell = ids[i] / 9, digit = ids[i] % 9 + 1;
        step.digits = static_cast<DigitMask>(step.digits | DigitBit(digit));
        if (!step.chain.empty())
            step.chain += "; ";
        // A broken branch has no conclusion to reach, so its chain is asked for without a target
        // cell.
        if (a.whenTrue[ids[i]].broken)
            step.chain += ForcingChainText(grid, kind, cell, digit, true, -1, 0, false, step.provingCells);
        else
            step.chain += ForcingChainText(grid, kind, cell, digit, true, target.cell, target.digit, toPlacement,
                                           step.provingCells);
    }
    return true;
}
