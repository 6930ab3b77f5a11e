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
};
constexpr int kRungCount = static_cast<int>(sizeof kRungs / sizeof kRungs[0]);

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
        if (rungs[i].find(grid, step)) {
            step.technique = rungs[i].technique;
            return true;
        }
    }
    return false;
}

bool SearchStep(const CandidateGrid& grid, const Luach& solution, Step& step)
{
    int best = -1;
    for (int cell = 0; cell < 81; ++cell) {
        if (grid.Digit(cell) == 0 && (best < 0 || BitCount(grid.Candidates(cell)) < BitCount(grid.Candidates(best))))
            best = cell;
    }
    if (best < 0)
        return false;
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
    if (grid.Solved())
        return false;
    const SolutionCount count = CountSolutions(grid.Board(), 2);
    if (count.count != 1)
        return false;
    return SearchStep(grid, count.first, step);
}
