// The Sudoku Explainer rating path: the techniques asked in Sudoku
// Explainer's order, the first hint found taken, until the grid is solved
// or none applies.
#include "logic/SeRating.h"

#include "logic/Houses.h"
#include "logic/RatableBoard.h"
#include "logic/SeTechniques.h"
#include "model/Texts.h"

namespace {

// Solves a grid step by step and records how hard the steps were. Rate prepares the grid, then
// repeats one cycle: NextHint picks a step, the figures are updated, and Apply changes the grid
// for the next search. The public rating functions differ only in the path, cancel flag and limit
// they hand to Rate. The cycle ends when the grid is solved, no hint is found, the limit is
// passed, the step cap is reached or the flag is set.
constexpr int kMostSteps = 81 * 10;

// A null flag means the rating cannot be cancelled. Relaxed order is enough because no other data
// is read on the strength of the flag.
bool IsCancelled(const std::atomic<bool>* cancel) { return cancel && cancel->load(std::memory_order_relaxed); }

// The next hint of the path, from the easiest technique that has one.
bool NextHint(const CandidateGrid& grid, SeHint& hint, const std::atomic<bool>* cancel)
{
    // The short-circuit order is the rating order: moving a call changes which step is taken, and
    // so the figures.
    if (SeHiddenSingle(grid, hint) || SeDirectPointing(grid, hint) || SeDirectHiddenSet(grid, 2, hint) ||
        SeNakedSingle(grid, hint) || SeDirectHiddenSet(grid, 3, hint))
        return true;
    if (SeLocking(grid, hint) || SeNakedSet(grid, 2, hint) || SeFish(grid, 2, hint) || SeHiddenSet(grid, 2, hint) ||
        SeNakedSet(grid, 3, hint) || SeFish(grid, 3, hint) || SeHiddenSet(grid, 3, hint) ||
        SeXYWing(grid, false, hint) || SeXYWing(grid, true, hint) || SeUniqueLoops(grid, hint) ||
        SeNakedSet(grid, 4, hint) || SeFish(grid, 4, hint) || SeHiddenSet(grid, 4, hint) || SeBug(grid, hint) ||
        SeAlignedPairExclusion(grid, hint))
        return true;
    static const SeChainKind late[] = {SeChainKind::Nishio, SeChainKind::Multiple, SeChainKind::Dynamic};
    if (SeChaining(grid, SeChainKind::CyclesAndChains, hint, cancel))
        return true;
    for (SeChainKind kind : late) {
        // False here looks the same as having no hint, so Rate polls the flag again to tell the
        // two apart.
        if (IsCancelled(cancel))
            return false;
        if (SeChaining(grid, kind, hint, cancel))
            return true;
    }
    return false;
}

void Apply(CandidateGrid& grid, const SeStep& step)
{
    for (const CellDigit& e : step.eliminations)
        grid.Eliminate(e.cell, e.digit);
    if (step.placement.cell >= 0)
        grid.Place(step.placement.cell, step.placement.digit);
}

}  // namespace

namespace {

SeRating Rate(const Luach& board, std::vector<SeStep>* path, const std::atomic<bool>* cancel, int mostTenths)
{
    SeRating rating;
    if (path)
        path->clear();
    CandidateGrid grid;
    SolutionCount count;
    const Ratable ratable = PrepareRating(board, grid, count);
    if (ratable == Ratable::NotUnique)
        rating.outcome = SeRating::Outcome::NotUnique;
    if (ratable != Ratable::Yes)
        return rating;
    // Set before the loop because a grid the techniques cannot finish also counts as rated, with
    // an ER of 200.
    rating.outcome = SeRating::Outcome::Rated;
    bool placed = false;
    bool first = true;
    SeHint hint;
    while (!grid.Solved()) {
        if (IsCancelled(cancel)) {
            rating.outcome = SeRating::Outcome::Cancelled;
            return rating;
        }
        if (rating.steps >= kMostSteps || !NextHint(grid, hint, cancel)) {
            if (IsCancelled(cancel)) {
                rating.outcome = SeRating::Outcome::Cancelled;
                return rating;
            }
            rating.erTenths = 200;
            break;
        }
        // The strict comparison keeps the name of the first technique to reach the highest rating.
        if (hint.step.tenths > rating.erTenths) {
            rating.erTenths = hint.step.tenths;
            rating.hardest = hint.step.name;
            // The step over the limit is neither applied nor counted. With a limit of 62 and a
            // first step of 66, ER is 66 while EP, ED and steps stay 0.
            if (rating.erTenths > mostTenths)
                return rating;
        }
        Apply(grid, hint.step);
        ++rating.steps;
        // ER is the running maximum, so it can be copied at the right moments. If the steps rate
        // 26, 42 and 15 and the third is the first to place a digit, ED is 26 and EP is 42.
        if (!placed) {
            if (first)
                rating.edTenths = rating.erTenths;
            if (hint.step.placement.cell >= 0) {
                rating.epTenths = rating.erTenths;
                placed = true;
            }
        }
        first = false;
        if (path)
            path->push_back(hint.step);
    }
    return rating;
}

}  // namespace

SeRating RateSe(const Luach& board) { return Rate(board, nullptr, nullptr, 1000); }

SeRating RateSe(const Luach& board, std::vector<SeStep>* path, const std::atomic<bool>* cancel)
{
    return Rate(board, path, cancel, 1000);
}

SeRating RateSeUpTo(const Luach& board, int mostTenths) { return Rate(board, nullptr, nullptr, mostTenths); }

std::string SeTripleText(const SeRating& rating)
{
    return "ER " + text::TenthsText(rating.erTenths) + "/" + text::TenthsText(rating.epTenths) + "/" + text::TenthsText(rating.edTenths);
}

std::string SeStepText(const SeStep& step)
{
    std::string text;
    if (step.placement.cell >= 0)
        text = CellName(step.placement.cell) + "=" + std::to_string(step.placement.digit);
    for (const CellDigit& e : step.eliminations) {
        if (!text.empty())
            text += ", ";
        text += CellName(e.cell) + "<>" + std::to_string(e.digit);
    }
    return text;
}
