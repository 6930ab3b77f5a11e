// The rating: the path takes, round by round, every instance of the lowest
// rung that applies, with the Search step from the counter's solution where
// no rung applies.
#include "logic/Rating.h"

#include "logic/Ladder.h"
#include "solver/SolutionCounter.h"

namespace {

// Every step changes the grid, so a path never has more steps than there
// are candidates; this bounds it should a step fail to apply.
constexpr int kMostSteps = 81 * 9;

Rating Rate(const Luach& board, std::vector<Step>* path)
{
    Rating rating;
    for (int value : board.cells) {
        if (value < 0 || value > 9)
            return rating;
    }
    const SolutionCount count = CountSolutions(board, 2);
    if (count.count == 0)
        return rating;
    if (count.count > 1) {
        rating.outcome = Rating::Outcome::NotUnique;
        return rating;
    }
    CandidateGrid grid;
    if (!grid.Reset(board))
        return rating;
    rating.outcome = Rating::Outcome::Rated;
    std::vector<Step> round;
    bool any = false;
    while (!grid.Solved() && rating.steps < kMostSteps) {
        if (!NextLogicalRound(grid, round)) {
            round.resize(1);
            SearchStep(grid, count.first, round.front());
        }
        bool moved = false;
        for (Step& step : round) {
            if (!TrimToGrid(grid, step) || !ApplyStep(grid, step))
                continue;
            moved = true;
            if (!any || HarderThan(step.technique, rating.hardest)) {
                rating.hardest = step.technique;
                any = true;
            }
            ++rating.steps;
            if (path)
                path->push_back(step);
        }
        if (!moved)
            break;
    }
    rating.level = LevelOf(rating.hardest);
    rating.scoreTenths = any ? WeightOf(rating.hardest) : 0;
    return rating;
}

}  // namespace

bool HarderThan(Technique a, Technique b)
{
    if (LevelOf(a) != LevelOf(b))
        return LevelOf(a) > LevelOf(b);
    return WeightOf(a) > WeightOf(b);
}

Rating RatePuzzle(const Luach& board)
{
    return Rate(board, nullptr);
}

Rating RatePuzzle(const Luach& board, std::vector<Step>& path)
{
    path.clear();
    return Rate(board, &path);
}
