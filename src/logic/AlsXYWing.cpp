// ALS-XY-Wing: almost locked sets A and B each share a restricted common
// digit with a third, C (x with A, y with B, x != y). Were a digit z common
// to A and B false in both, A would hold x and B would hold y, leaving C
// without both: so z is true in A or B, and the cells seeing every z of
// both lose it. Without a sink, the instance with the fewest cells.
#include "logic/AlmostLockedSets.h"
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

struct Wing {
    int set;
    int digit;
};

bool TryWing(const CandidateGrid& grid, const AlmostLockedSet& a, const AlmostLockedSet& b,
             const AlmostLockedSet& c, int x, int y, Step& step)
{
    const DigitMask zs = static_cast<DigitMask>(a.digits & b.digits & ~DigitBit(x) & ~DigitBit(y));
    if (!zs || !(a.cells & b.cells).Empty())
        return false;
    BeginStep(step, Technique::AlsXYWing, static_cast<DigitMask>(zs | DigitBit(x) | DigitBit(y)));
    for (unsigned m = zs; m; m = DropLowest(m)) {
        const int z = LowestDigit(m);
        ForCells(SeeingBoth(grid, a, b, z).Without(c.cells), [&](int cell) { AddElimination(grid, step, cell, z); });
    }
    if (step.eliminations.empty())
        return false;
    ForCells(a.cells | b.cells | c.cells, [&](int cell) { step.provingCells.push_back(cell); });
    step.houses = {c.house, a.house, b.house};
    step.chain = AlsText(a) + " -" + static_cast<char>('0' + x) + "- " + AlsText(c) + " -" +
                 static_cast<char>('0' + y) + "- " + AlsText(b);
    return true;
}

}  // namespace

bool FindAlsXYWing(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    const std::vector<AlmostLockedSet>& sets = AlmostLockedSets(grid);
    // The sets linked to each pivot C by a restricted common digit.
    std::vector<std::vector<Wing>> wings(sets.size());
    size_t pairs = 0;
    for (size_t k = 0; k < sets.size(); ++k) {
        for (size_t i = 0; i < sets.size(); ++i) {
            for (unsigned m = sets[i].digits & sets[k].digits; i != k && m; m = DropLowest(m)) {
                if (RestrictedCommon(sets[i], sets[k], LowestDigit(m)))
                    wings[k].push_back({static_cast<int>(i), LowestDigit(m)});
            }
        }
        pairs += wings[k].size() * wings[k].size() / 2;
    }
    // A bound on the work that does not depend on the scan order: a grid
    // with more pairs of wings than this gets no ALS-XY-Wing at all.
    constexpr size_t kMostPairs = 1000000;
    if (pairs > kMostPairs)
        return false;
    // Without a sink, pass by pass from the fewest cells; with one, all at once.
    for (int cells = sink ? 0 : 3; cells <= 12; ++cells) {
        for (size_t k = 0; k < sets.size(); ++k) {
            const AlmostLockedSet& c = sets[k];
            const std::vector<Wing>& linked = wings[k];
            for (size_t i = 0; i < linked.size(); ++i) {
                for (size_t j = i + 1; j < linked.size(); ++j) {
                    const AlmostLockedSet& a = sets[static_cast<size_t>(linked[i].set)];
                    const AlmostLockedSet& b = sets[static_cast<size_t>(linked[j].set)];
                    if (linked[i].digit == linked[j].digit || linked[i].set == linked[j].set ||
                        (cells && a.size + b.size + c.size != cells))
                        continue;
                    if (TryWing(grid, a, b, c, linked[i].digit, linked[j].digit, step) && Offer(sink, step))
                        return true;
                }
            }
        }
        if (sink)
            break;
    }
    return false;
}
