// The rating: the path of the lowest rung at every step, with the Search
// step from the counter's solution where no rung applies.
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
    Step step;
    bool any = false;
    while (!grid.Solved() && rating.steps < kMostSteps) {
        if (!NextLogicalStep(grid, step))
            SearchStep(grid, count.first, step);
        if (!ApplyStep(grid, step)) {
            // A step that does not fit: go on from the solution.
            SearchStep(grid, count.first, step);
            if (!ApplyStep(grid, step))
                break;
        }
        if (!any || HarderThan(step.technique, rating.hardest)) {
            rating.hardest = step.technique;
            any = true;
        }
        ++rating.steps;
        if (path)
            path->push_back(step);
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
