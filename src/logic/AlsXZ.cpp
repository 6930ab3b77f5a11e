// ALS-XZ: two almost locked sets with a restricted common digit x. x is
// true in at most one of them, so the other is locked without it and holds
// all its other digits: any other digit z common to both is true in one of
// them, and the cells seeing every z of both lose z. Without a sink, the
// instance with the fewest cells.
#include "logic/AlmostLockedSets.h"
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

bool TryPair(const CandidateGrid& grid, const AlmostLockedSet& a, const AlmostLockedSet& b, int x, Step& step)
{
    const DigitMask common = a.digits & b.digits;
    BeginStep(step, Technique::AlsXZ, common);
    for (unsigned m = common & ~DigitBit(x); m; m = DropLowest(m)) {
        const int z = LowestDigit(m);
        ForCells(SeeingBoth(grid, a, b, z), [&](int cell) { AddElimination(grid, step, cell, z); });
    }
    if (step.eliminations.empty())
        return false;
    ForCells(a.cells | b.cells, [&](int cell) { step.provingCells.push_back(cell); });
    step.houses = {a.house, b.house};
    step.chain = AlsText(a) + " -" + static_cast<char>('0' + x) + "- " + AlsText(b);
    return true;
}

}  // namespace

bool FindAlsXZ(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    const std::vector<AlmostLockedSet>& sets = AlmostLockedSets(grid);
    // Without a sink, pass by pass from the fewest cells; with one, all at once.
    for (int cells = sink ? 0 : 2; cells <= 8; ++cells) {
        for (size_t i = 0; i < sets.size(); ++i) {
            for (size_t j = i + 1; j < sets.size(); ++j) {
                const AlmostLockedSet& a = sets[i];
                const AlmostLockedSet& b = sets[j];
                if ((cells && a.size + b.size != cells) || BitCount(a.digits & b.digits) < 2)
                    continue;
                for (unsigned m = a.digits & b.digits; m; m = DropLowest(m)) {
                    const int x = LowestDigit(m);
                    if (RestrictedCommon(a, b, x) && TryPair(grid, a, b, x, step) && Offer(sink, step))
                        return true;
                }
            }
        }
        if (sink)
            break;
    }
    return false;
}
