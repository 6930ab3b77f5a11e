#include "generator/CeilingRating.h"

#include <vector>

#include "logic/CandidateGrid.h"
#include "logic/Ladder.h"

namespace {

// A path never has more steps than there are candidates.
constexpr int kMostSteps = 81 * 9;

// Collects a rung's instances into a round, as the full rating does.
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
    std::vector<Step> round;
    RoundSink sink(round);
    Step scratch;
    while (!grid.Solved()) {
        if (result.steps >= kMostSteps)
            return false;
        // The round of the lowest rung that applies, as the full rating takes it.
        round.clear();
        int i = 0;
        for (; i < usable; ++i) {
            rungs[i].find(grid, scratch, &sink);
            if (!round.empty())
                break;
        }
        if (i == usable)
            return false;
        bool moved = false;
        for (Step& step : round) {
            step.technique = rungs[i].technique;
            if (!TrimToGrid(grid, step) || !ApplyStep(grid, step))
                continue;
            moved = true;
            if (!any || HarderThan(step.technique, result.hardest)) {
                result.hardest = step.technique;
                any = true;
            }
            ++result.steps;
        }
        if (!moved)
            return false;
    }
    result.level = LevelOf(result.hardest);
    result.scoreTenths = any ? WeightOf(result.hardest) : 0;
    rating = result;
    return true;
}
