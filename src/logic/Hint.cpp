// The hint: the board's solutions decide which hint it gets; a board with
// one solution gets the next steps of the ladder up to a placement.
#include "logic/Hint.h"

#include "logic/Houses.h"
#include "logic/Ladder.h"
#include "model/Texts.h"
#include "solver/SolutionCounter.h"

namespace {

// A path to a placement never has more steps than there are candidates.
constexpr int kMostSteps = 81 * 9;

std::string FirstRung(const Step& step)
{
    if (step.technique == Technique::Search)
        return text::HintSearchText(CellName(step.placements.front().cell));
    return text::HintLookForText(InfoOf(step.technique).lookFor,
                                 step.houses.empty() ? std::string() : HouseWords(step.houses.front()));
}

int Culprit(const Luach& board, const std::vector<int>& typed)
{
    for (auto it = typed.rbegin(); it != typed.rend(); ++it) {
        const int cell = *it;
        if (cell < 0 || cell >= 81 || board.cells[cell] < 1 || board.cells[cell] > 9)
            continue;
        Luach without = board;
        without.cells[cell] = 0;
        if (CountSolutions(without, 1).count > 0)
            return cell;
    }
    return -1;
}

}  // namespace

Hint MakeHint(const Luach& board, const std::vector<int>& typed)
{
    Hint hint;
    bool valid = true;
    for (int value : board.cells)
        valid &= value >= 0 && value <= 9;
    const SolutionCount count = valid ? CountSolutions(board, 2) : SolutionCount();
    if (count.count == 0) {
        hint.outcome = Hint::Outcome::NoSolution;
        hint.culprit = valid ? Culprit(board, typed) : -1;
        hint.first = text::kHintNoSolution;
        hint.second = hint.culprit < 0 ? hint.first
                                       : text::HintCulpritText(board.cells[hint.culprit], CellName(hint.culprit));
        return hint;
    }
    if (count.count > 1) {
        hint.outcome = Hint::Outcome::NotUnique;
        hint.first = hint.second = text::kHintNotUnique;
        return hint;
    }
    CandidateGrid grid;
    grid.Reset(board);
    if (grid.Solved()) {
        hint.outcome = Hint::Outcome::Solved;
        hint.first = hint.second = text::kHintSolved;
        return hint;
    }
    hint.outcome = Hint::Outcome::Step;
    Step step;
    while (static_cast<int>(hint.steps.size()) < kMostSteps) {
        if (!NextLogicalStep(grid, step))
            SearchStep(grid, count.first, step);
        if (!ApplyStep(grid, step)) {
            SearchStep(grid, count.first, step);
            ApplyStep(grid, step);
        }
        hint.steps.push_back(step);
        if (!step.placements.empty())
            break;
    }
    hint.placement = hint.steps.back().placements.empty() ? CellDigit{-1, 0} : hint.steps.back().placements.front();
    hint.first = FirstRung(hint.steps.front());
    for (const Step& s : hint.steps)
        hint.second += (hint.second.empty() ? "" : "\n") + StepSentence(s);
    return hint;
}
