// The ladder's table and the Search step.
//
// To add a technique: give it a value in Technique.h and a row in the
// table of Technique.cpp (name, level, weight), write its finder in a file
// of its own (declared in Finders.h, listed in CMakeLists.txt), and add one
// line {Technique::X, FindX} to kRungs below. The rungs are tried by level,
// then weight, then their place in kRungs, so the line may go anywhere.
#include "logic/Ladder.h"

#include <algorithm>
#include <array>

#include "logic/Bits.h"
#include "logic/Finders.h"
#include "solver/SolutionCounter.h"

namespace {

constexpr Rung kRungs[] = {
    {Technique::FullHouse, FindFullHouse},
    {Technique::HiddenSingleBox, FindHiddenSingleBox},
    {Technique::HiddenSingleLine, FindHiddenSingleLine},
    {Technique::NakedSingle, FindNakedSingle},
    {Technique::Pointing, FindPointing},
    {Technique::Claiming, FindClaiming},
    {Technique::LockedPair, FindLockedPair},
    {Technique::NakedPair, FindNakedPair},
    {Technique::HiddenPair, FindHiddenPair},
    {Technique::LockedTriple, FindLockedTriple},
    {Technique::NakedTriple, FindNakedTriple},
    {Technique::HiddenTriple, FindHiddenTriple},
    {Technique::XWing, FindXWing},
    {Technique::FinnedXWing, FindFinnedXWing},
    {Technique::SashimiXWing, FindSashimiXWing},
    {Technique::Swordfish, FindSwordfish},
    {Technique::XYWing, FindXYWing},
    {Technique::XYZWing, FindXYZWing},
    {Technique::UniqueRectangle1, FindUniqueRectangle1},
    {Technique::UniqueRectangle2, FindUniqueRectangle2},
    {Technique::UniqueRectangle4, FindUniqueRectangle4},
    {Technique::UniqueRectangle3, FindUniqueRectangle3},
    {Technique::NakedQuad, FindNakedQuad},
    {Technique::Jellyfish, FindJellyfish},
    {Technique::HiddenQuad, FindHiddenQuad},
    {Technique::BugPlusOne, FindBugPlusOne},
    {Technique::Skyscraper, FindSkyscraper},
    {Technique::TwoStringKite, FindTwoStringKite},
    {Technique::TurbotFish, FindTurbotFish},
    {Technique::EmptyRectangle, FindEmptyRectangle},
    {Technique::WWing, FindWWing},
    {Technique::RemotePair, FindRemotePair},
    {Technique::SimpleColouring, FindSimpleColouring},
    {Technique::FinnedSwordfish, FindFinnedSwordfish},
    {Technique::SashimiSwordfish, FindSashimiSwordfish},
    {Technique::FinnedJellyfish, FindFinnedJellyfish},
    {Technique::SashimiJellyfish, FindSashimiJellyfish},
    {Technique::XChain6, FindXChain6},
    {Technique::XChain8, FindXChain8},
    {Technique::XChain10, FindXChain10},
    {Technique::XChain14, FindXChain14},
    {Technique::XChain20, FindXChain20},
    {Technique::XYChain8, FindXYChain8},
    {Technique::XYChain10, FindXYChain10},
    {Technique::XYChain12, FindXYChain12},
    {Technique::XYChain16, FindXYChain16},
    {Technique::XYChain24, FindXYChain24},
    {Technique::Aic6, FindAic6},
    {Technique::Aic8, FindAic8},
    {Technique::Aic10, FindAic10},
    {Technique::Aic14, FindAic14},
    {Technique::Aic18, FindAic18},
    {Technique::Aic24, FindAic24},
    {Technique::SueDeCoq, FindSueDeCoq},
    {Technique::AlsXZ, FindAlsXZ},
    {Technique::AlsXYWing, FindAlsXYWing},
    {Technique::ContradictionChain, FindContradictionChain},
    {Technique::CellForcingChain, FindCellForcingChain},
    {Technique::HouseForcingChain, FindHouseForcingChain},
    {Technique::DynamicContradiction, FindDynamicContradiction},
    {Technique::DynamicCellForcing, FindDynamicCellForcing},
    {Technique::DynamicHouseForcing, FindDynamicHouseForcing},
    {Technique::DynamicLockedContradiction, FindDynamicLockedContradiction},
    {Technique::DynamicLockedCellForcing, FindDynamicLockedCellForcing},
    {Technique::DynamicLockedHouseForcing, FindDynamicLockedHouseForcing},
};
constexpr int kRungCount = static_cast<int>(sizeof kRungs / sizeof kRungs[0]);

// Orders a copy of kRungs by level, then weight. The sort is stable, so rungs equal in both keep
// their order in the table, and the ladder comes out the same on each run.
std::array<Rung, kRungCount> SortedRungs()
{
    std::array<Rung, kRungCount> rungs;
    std::copy(std::begin(kRungs), std::end(kRungs), rungs.begin());
    std::stable_sort(rungs.begin(), rungs.end(), [](const Rung& a, const Rung& b) {
        if (LevelOf(a.technique) != LevelOf(b.technique))
            return LevelOf(a.technique) < LevelOf(b.technique);
        return WeightOf(a.technique) < WeightOf(b.technique);
    });
    return rungs;
}

}  // namespace

const Rung* LadderRungs(int& count)
{
    // Sorted on the first call and kept, so the pointer returned stays valid and later calls cost
    // nothing but the count.
    static const std::array<Rung, kRungCount> rungs = SortedRungs();
    count = kRungCount;
    return rungs.data();
}

bool NextLogicalStep(const CandidateGrid& grid, Step& step)
{
    if (grid.Solved())
        return false;
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    for (int i = 0; i < count; ++i) {
        // With a null sink the finder stops at its first instance. A finder that fails may leave
        // anything in step, which the next one then overwrites.
        if (rungs[i].find(grid, step, nullptr)) {
            // The rung has the last word on the technique, whatever the finder wrote, so the step
            // is named after the rung that was tried.
            step.technique = rungs[i].technique;
            return true;
        }
    }
    return false;
}

namespace {

// Gathers the instances a finder offers. It holds only a reference to the caller's vector, which
// must outlive it.
class RoundSink : public StepSink {
public:
    explicit RoundSink(std::vector<Step>& round) : round_(round) {}
    bool Take(const Step& step) override
    {
        // A copy is needed because the finder goes on using the same step as scratch space for its
        // next instance.
        round_.push_back(step);
        // True tells the finder to stop: the 729th step is still stored, and then the scan ends.
        return static_cast<int>(round_.size()) >= kMostInRound;
    }

private:
    std::vector<Step>& round_;
};

}  // namespace

bool NextLogicalRound(const CandidateGrid& grid, std::vector<Step>& round, Level ceiling)
{
    // Cleared before the solved test, so that every return of false leaves round empty.
    round.clear();
    if (grid.Solved())
        return false;
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    RoundSink sink(round);
    Step scratch;
    // The rungs are sorted by level, so those under the ceiling come first.
    for (int i = 0; i < count && LevelOf(rungs[i].technique) <= ceiling; ++i) {
        // The result is ignored on purpose: with a sink, true means only that the sink stopped the
        // scan. A finder that offered three steps and ran to its end returns false, so what counts
        // is whether round got anything.
        rungs[i].find(grid, scratch, &sink);
        if (!round.empty()) {
            for (Step& step : round)
                step.technique = rungs[i].technique;
            return true;
        }
    }
    return false;
}

// Compacts both lists in place, keeping their order. With three eliminations of which the second
// is out of date, the third moves into slot 1 and the list is cut to two. The step's houses,
// digits and proving cells stay as they were.
bool TrimToGrid(const CandidateGrid& grid, Step& step)
{
    size_t kept = 0;
    for (const CellDigit& e : step.eliminations) {
        // kept never passes the entry being read, so the write lands on an entry already dealt
        // with.
        if (grid.Digit(e.cell) == 0 && grid.Has(e.cell, e.digit))
            step.eliminations[kept++] = e;
    }
    // Cut only after the loop, since changing the size inside it would upset the iteration.
    step.eliminations.resize(kept);
    kept = 0;
    for (const CellDigit& p : step.placements) {
        if (grid.Digit(p.cell) == 0 && grid.Has(p.cell, p.digit))
            step.placements[kept++] = p;
    }
    step.placements.resize(kept);
    return !step.eliminations.empty() || !step.placements.empty();
}

// Needs solution to be a solution of this very grid, as its digit is placed without any further
// check.
bool SearchStep(const CandidateGrid& grid, const Luach& solution, Step& step)
{
    int best = -1;
    for (int cell = 0; cell < 81; ++cell) {
        // The strict comparison keeps the first cell among equals: with counts 3, 2, 2 in reading
        // order the second cell wins and the third does not replace it.
        if (grid.Digit(cell) == 0 && (best < 0 || BitCount(grid.Candidates(cell)) < BitCount(grid.Candidates(best))))
            best = cell;
    }
    if (best < 0)
        return false;
    // The finders tried before may have left parts of a failed attempt in step, so it is emptied
    // before it is filled.
    step.Clear();
    step.technique = Technique::Search;
    step.placements.push_back({best, solution.cells[best]});
    step.digits = DigitBit(solution.cells[best]);
    step.provingCells.push_back(best);
    return true;
}

bool NextStep(const CandidateGrid& grid, Step& step)
{
    if (NextLogicalStep(grid, step))
        return true;
    // NextLogicalStep also returns false for a solved grid; this separates that case from a ladder
    // with no rung left, before the solutions are counted.
    if (grid.Solved())
        return false;
    const SolutionCount count = CountSolutions(grid.Board(), 2);
    // None or several both end here: with several solutions, a digit taken from the first might
    // not hold in the others.
    if (count.count != 1)
        return false;
    return SearchStep(grid, count.first, step);
}
