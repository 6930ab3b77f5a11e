// The hint: the board's solutions decide which hint it gets; a board with
// one solution gets the ladder's steps up to the first placement, less the
// steps the placement can do without.
#include "logic/Hint.h"

#include <algorithm>

#include "logic/Houses.h"
#include "logic/Ladder.h"
#include "model/Texts.h"
#include "solver/SolutionCounter.h"

namespace {

// A path to a placement never has more steps than there are candidates.
constexpr int kMostSteps = 81 * 9;

// Goes from the last typed cell back and returns the first whose removal alone gives the board a
// solution. The other digits stay, so when two must go at once the result is -1.
int Culprit(const Luach& board, const std::vector<int>& typed)
{
    for (auto it = typed.rbegin(); it != typed.rend(); ++it) {
        const int cell = *it;
        // Skips entries outside the board and cells that no longer hold a digit.
        if (cell < 0 || cell >= 81 || board.cells[cell] < 1 || board.cells[cell] > 9)
            continue;
        Luach without = board;
        without.cells[cell] = 0;
        if (CountSolutions(without, 1).count > 0)
            return cell;
    }
    return -1;
}

bool SameCells(std::vector<int> a, std::vector<int> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

bool Contains(const std::vector<CellDigit>& list, const CellDigit& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Stops a finder's scan at an instance that makes the wanted step, and
// keeps that instance.
class SameStep : public StepSink {
public:
    SameStep(const Step& wanted, Step* found) : wanted_(wanted), found_(found) {}

    bool Take(const Step& found) override
    {
        if (found.technique != wanted_.technique || found.digits != wanted_.digits ||
            !SameCells(found.provingCells, wanted_.provingCells))
            return false;
        for (const CellDigit& e : wanted_.eliminations) {
            if (!Contains(found.eliminations, e))
                return false;
        }
        for (const CellDigit& p : wanted_.placements) {
            if (!Contains(found.placements, p))
                return false;
        }
        if (found_)
            *found_ = found;
        return true;
    }

private:
    const Step& wanted_;
    Step* found_;
};

// Replays the steps from index from on that keep marks, from grid: each as
// its pattern stands there (it may eliminate more than where it was first
// found, where earlier steps are left out), added to shown when given.
// False at the first step that no longer stands.
bool Replay(CandidateGrid grid, const std::vector<Step>& steps, const std::vector<bool>& keep, size_t from,
            std::vector<Step>* shown)
{
    Step found;
    for (size_t k = from; k < steps.size(); ++k) {
        if (!keep[k])
            continue;
        if (!StepHolds(grid, steps[k], &found) || !ApplyStep(grid, found))
            return false;
        if (shown)
            shown->push_back(found);
    }
    return true;
}

// Drops, latest first, every step before the last that the steps kept
// after it still stand without: what is left is what the placement needs.
// Should the steps left not stand together after all, the whole path is
// kept as the ladder found it.
std::vector<Step> NeededSteps(const CandidateGrid& start, const std::vector<Step>& path)
{
    std::vector<CandidateGrid> before(path.size(), start);  // the grid each step was found on
    for (size_t i = 1; i < path.size(); ++i) {
        before[i] = before[i - 1];
        ApplyStep(before[i], path[i - 1]);
    }
    std::vector<bool> keep(path.size(), true);
    for (size_t j = path.size() - 1; j-- > 0;) {
        keep[j] = false;
        keep[j] = !Replay(before[j], path, keep, j + 1, nullptr);
    }
    std::vector<Step> needed;
    if (!Replay(start, path, keep, 0, &needed) || needed.empty() || needed.back().placements.empty())
        return path;
    return needed;
}

// The house a first stage points at: the step's main house, or the box of
// the cell a step without a house (a naked single) places in.
int HouseToLook(const Step& step)
{
    if (!step.houses.empty())
        return step.houses.front();
    if (!step.placements.empty())
        return kBoxHouse + BoxOf(step.placements.front().cell);
    return -1;
}

// "hidden single", "X-Wing": what to look for, without its article.
std::string PlainLookFor(Technique technique)
{
    std::string text = InfoOf(technique).lookFor;
    for (const char* article : {"a ", "an "}) {
        const std::string prefix(article);
        if (text.compare(0, prefix.size(), prefix) == 0)
            return text.substr(prefix.size());
    }
    return text;
}

std::string OtherOutcome(const Hint& hint, Notation notation)
{
    switch (hint.outcome) {
    case Hint::Outcome::NotUnique:
        return text::kHintNotUnique;
    case Hint::Outcome::Solved:
        return text::kHintSolved;
    default:
        if (hint.culprit < 0)
            return text::kHintNoSolution;
        return text::HintCulpritText(hint.culpritDigit, CellName(hint.culprit, notation));
    }
}

}  // namespace

bool StepHolds(const CandidateGrid& grid, const Step& step, Step* found)
{
    if (step.technique == Technique::Search) {
        if (found)
            *found = step;
        return !step.placements.empty() && grid.Digit(step.placements.front().cell) == 0;
    }
    Step wanted = step;
    if (!TrimToGrid(grid, wanted))
        return false;
    SameStep sink(wanted, found);
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    Step scratch;
    for (int i = 0; i < count; ++i) {
        if (rungs[i].technique == step.technique && rungs[i].Find(grid, scratch, &sink))
            return true;
    }
    return false;
}

Hint MakeHint(const Luach& board, const std::vector<int>& typed, const std::vector<CellDigit>& known)
{
    Hint hint;
    const bool valid = board.HoldsOnlyDigits();
    const SolutionCount count = valid ? CountSolutions(board, 2) : SolutionCount();
    if (count.count == 0) {
        hint.outcome = Hint::Outcome::NoSolution;
        hint.culprit = valid ? Culprit(board, typed) : -1;
        hint.culpritDigit = hint.culprit < 0 ? 0 : board.cells[hint.culprit];
        return hint;
    }
    if (count.count > 1) {
        hint.outcome = Hint::Outcome::NotUnique;
        return hint;
    }
    CandidateGrid grid;
    grid.Reset(board);
    if (grid.Solved()) {
        hint.outcome = Hint::Outcome::Solved;
        return hint;
    }
    for (const CellDigit& gone : known) {
        const bool fits = gone.cell >= 0 && gone.cell < 81 && gone.digit >= 1 && gone.digit <= 9;
        if (fits && grid.Digit(gone.cell) == 0 && count.first.cells[gone.cell] != gone.digit)
            grid.Eliminate(gone.cell, gone.digit);
    }
    const CandidateGrid start = grid;
    hint.outcome = Hint::Outcome::Step;
    std::vector<Step> path;
    Step step;
    while (static_cast<int>(path.size()) < kMostSteps) {
        if (!NextLogicalStep(grid, step))
            SearchStep(grid, count.first, step);
        if (!ApplyStep(grid, step)) {
            SearchStep(grid, count.first, step);
            ApplyStep(grid, step);
        }
        path.push_back(step);
        if (!step.placements.empty())
            break;
    }
    hint.steps = NeededSteps(start, path);
    const Step& last = hint.steps.back();
    hint.placement = last.placements.empty() ? CellDigit{-1, 0} : last.placements.front();
    return hint;
}

std::string HintFirstStage(const Hint& hint, Notation notation)
{
    if (hint.outcome != Hint::Outcome::Step)
        return hint.outcome == Hint::Outcome::NoSolution ? text::kHintNoSolution : OtherOutcome(hint, notation);
    const Step& step = hint.steps.front();
    if (step.technique == Technique::Search)
        return text::HintSearchText(CellName(step.placements.front().cell, notation));
    const int house = HouseToLook(step);
    return text::HintLookForText(InfoOf(step.technique).lookFor,
                                 house < 0 ? std::string() : HouseWords(house, notation));
}

std::string HintSteps(const Hint& hint, Notation notation)
{
    if (hint.outcome != Hint::Outcome::Step)
        return OtherOutcome(hint, notation);
    std::string text;
    for (const Step& s : hint.steps)
        text += (text.empty() ? "" : "\n") + StepSentence(s, notation);
    return text;
}

std::string HintShort(const Hint& hint, Notation notation)
{
    if (hint.outcome != Hint::Outcome::Step)
        return OtherOutcome(hint, notation);
    const Step& last = hint.steps.back();
    std::string words = PlainLookFor(last.technique);
    if (!last.houses.empty())
        words += " in " + HouseWords(last.houses.front(), notation);
    else if (hint.placement.cell >= 0)
        words += " in " + CellName(hint.placement.cell, notation);
    const size_t before = hint.steps.size() - 1;
    if (before > 0)
        words += ", after " + std::to_string(before) + (before == 1 ? " step" : " steps");
    return text::HintText(words + ".");
}
