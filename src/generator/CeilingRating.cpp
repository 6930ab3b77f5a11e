#include "generator/CeilingRating.h"

#include "logic/CandidateGrid.h"
#include "logic/Ladder.h"

namespace {

// A path never has more steps than there are candidates.
constexpr int kMostSteps = 81 * 9;

}  // namespace

bool LadderHasLevel(Level level)
{
    if (level == Level::Beyond)
        return true;
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    for (int i = 0; i < count; ++i) {
        if (LevelOf(rungs[i].technique) == level)
            return true;
    }
    return false;
}

bool RateUnderCeiling(const Luach& board, Level ceiling, Rating& rating)
{
    if (ceiling == Level::Beyond) {
        rating = RatePuzzle(board);
        return true;
    }
    CandidateGrid grid;
    if (!grid.Reset(board))
        return false;
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    // The rungs are sorted by level, so those under the ceiling come first.
    int usable = 0;
    while (usable < count && LevelOf(rungs[usable].technique) <= ceiling)
        ++usable;
    Rating result;
    result.outcome = Rating::Outcome::Rated;
    bool any = false;
    Step step;
    while (!grid.Solved()) {
        int i = 0;
        while (i < usable && !rungs[i].find(grid, step))
            ++i;
        if (i == usable || result.steps >= kMostSteps)
            return false;
        step.technique = rungs[i].technique;
        if (!ApplyStep(grid, step))
            return false;
        if (!any || HarderThan(step.technique, result.hardest)) {
            result.hardest = step.technique;
            any = true;
        }
        ++result.steps;
    }
    result.level = LevelOf(result.hardest);
    result.scoreTenths = any ? WeightOf(result.hardest) : 0;
    rating = result;
    return true;
}
