// The ladder, sorted once from the table of techniques, and the Search step.
#include "logic/Ladder.h"

#include <algorithm>
#include <array>

#include "logic/Bits.h"
#include "solver/SolutionCounter.h"

namespace {

// Techniques whose enum value comes before Search each get a rung. Search has none, so the
// finders' loops cannot reach it and NextStep has to call SearchStep itself.
constexpr int kRungCount = static_cast<int>(Technique::Search);

std::array<Rung, kRungCount> SortedRungs()
{
    std::array<Rung, kRungCount> rungs;
    for (int i = 0; i < kRungCount; ++i) {
        const TechniqueInfo& row = InfoOf(static_cast<Technique>(i));
        rungs[static_cast<size_t>(i)] = Rung{row.technique, &row};
    }
    // Lower level first, then lower weight. The sort is stable, so techniques equal in both keep
    // their enum order and the ladder is the same on every run.
    std::stable_sort(rungs.begin(), rungs.end(), [](const Rung& a, const Rung& b) {
        if (a.row->level != b.row->level)
            return a.row->level < b.row->level;
        return a.row->weightTenths < b.row->weightTenths;
    });
    return rungs;
}

}  // namespace

const Rung* LadderRungs(int& count)
{
    // Built on the first call and kept for the program's life, so the pointer handed out stays
    // valid; the language makes this initialisation safe between threads.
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
        if (rungs[i].Find(grid, step, nullptr)) {
            step.technique = rungs[i].technique;
            return true;
        }
    }
    return false;
}

namespace {

// Gathers a finder's instances. Each step is copied, because the finder goes on to rebuild the
// same scratch step for its next instance; returning true ends the scan once the round is full.
class RoundSink : public StepSink {
public:
    explicit RoundSink(std::vector<Step>& round) : round_(round) {}
    bool Take(const Step& step) override
    {
        round_.push_back(step);
        return static_cast<int>(round_.size()) >= kMostInRound;
    }

private:
    std::vector<Step>& round_;
};

}  // namespace

bool NextLogicalRound(const CandidateGrid& grid, std::vector<Step>& round, Level ceiling)
{
    round.clear();
    if (grid.Solved())
        return false;
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    RoundSink sink(round);
    Step scratch;
    // The rungs are sorted by level, so those under the ceiling come first.
    for (int i = 0; i < count && LevelOf(rungs[i].technique) <= ceiling; ++i) {
        // The result of Find is not used: a finder that offered instances but was not told to stop
        // still returns false. Whether round has filled is what tells that the rung applied.
        rungs[i].Find(grid, scratch, &sink);
        if (!round.empty()) {
            for (Step& step : round)
                step.technique = rungs[i].technique;
            return true;
        }
    }
    return false;
}

// Steps of one round are found on the same grid, so applying one can use up part of another. Both
// lists are compacted in place: kept never passes the entry being read, so with the second of
// three entries gone, the third moves to index 1 and the size becomes 2.
bool TrimToGrid(const CandidateGrid& grid, Step& step)
{
    size_t kept = 0;
    for (const CellDigit& e : step.eliminations) {
        if (grid.Digit(e.cell) == 0 && grid.Has(e.cell, e.digit))
            step.eliminations[kept++] = e;
    }
    step.eliminations.resize(kept);
    kept = 0;
    for (const CellDigit& p : step.placements) {
        if (grid.Digit(p.cell) == 0 && grid.Has(p.cell, p.digit))
            step.placements[kept++] = p;
    }
    step.placements.resize(kept);
    return !step.eliminations.empty() || !step.placements.empty();
}

bool SearchStep(const CandidateGrid& grid, const Luach& solution, Step& step)
{
    int best = -1;
    for (int cell = 0; cell < 81; ++cell) {
        // The strict comparison keeps the earlier cell on a tie: if cells 10 and 40 both have two
        // candidates, 10 stays.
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
    // NextLogicalStep returns false both for a solved grid and for a stuck one; only the stuck one
    // goes on to the count.
    if (grid.Solved())
        return false;
    // A limit of 2 is enough to tell one solution from several.
    const SolutionCount count = CountSolutions(grid.Board(), 2);
    if (count.count != 1)
        return false;
    return SearchStep(grid, count.first, step);
}
