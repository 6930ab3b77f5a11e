// The rating: the path takes, round by round, every instance of the lowest
// rung that applies, with the Search step from the counter's solution where
// no rung applies.
#include "logic/Rating.h"

#include "logic/Ladder.h"
#include "logic/RatableBoard.h"

namespace {

// Every step changes the grid, so a path never has more steps than there
// are candidates; this bounds it should a step fail to apply.
constexpr int kMostSteps = 81 * 9;

// Follows the path on grid from the rungs up to ceiling, the Search step
// from solution (when given) where none applies, and rates what it took.
// False when the grid is not solved at the end: no rung under the ceiling
// applied and there was no solution to search from, or no step would apply.
bool FollowPath(CandidateGrid& grid, Level ceiling, const Luach* solution, Rating& rating, std::vector<Step>* path)
{
    rating.outcome = Rating::Outcome::Rated;
    std::vector<Step> round;
    bool any = false;
    bool stuck = false;
    while (!grid.Solved() && !stuck) {
        if (rating.steps >= kMostSteps)
            break;
        if (!NextLogicalRound(grid, round, ceiling)) {
            if (!solution) {
                stuck = true;
                break;
            }
            round.resize(1);
            SearchStep(grid, *solution, round.front());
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
        stuck = !moved;
    }
    rating.level = LevelOf(rating.hardest);
    rating.scoreTenths = any ? WeightOf(rating.hardest) : 0;
    return !stuck && grid.Solved();
}

Rating Rate(const Luach& board, std::vector<Step>* path)
{
    Rating rating;
    CandidateGrid grid;
    SolutionCount count;
    const Ratable ratable = PrepareRating(board, grid, count);
    if (ratable == Ratable::NotUnique)
        rating.outcome = Rating::Outcome::NotUnique;
    if (ratable != Ratable::Yes)
        return rating;
    FollowPath(grid, Level::Beyond, &count.first, rating, path);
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

bool RateUnderCeiling(const Luach& board, Level ceiling, Rating& rating)
{
    if (ceiling == Level::Beyond) {
        rating = RatePuzzle(board);
        return true;
    }
    CandidateGrid grid;
    if (!grid.Reset(board))
        return false;
    Rating under;
    if (!FollowPath(grid, ceiling, nullptr, under, nullptr))
        return false;
    rating = under;
    return true;
}
