/*
 * PathFault replays a path on a grid and has StepFault compare each step with the solution before
 * the grid changes. Both return the first fault found as text.
 */
#include "StepCheck.h"

#include "logic/CandidateGrid.h"

std::string StepFault(const Step& step, const Luach& solution)
{
    // Such a step would pass both loops below unnoticed.
    if (step.placements.empty() && step.eliminations.empty())
        return StepSentence(step) + ": changes nothing";
    for (const CellDigit& e : step.eliminations) {
        if (solution.cells[e.cell] == e.digit)
            return StepSentence(step) + ": eliminates the solution's digit";
    }
    for (const CellDigit& p : step.placements) {
        if (solution.cells[p.cell] != p.digit)
            return StepSentence(step) + ": places a digit the solution does not hold";
    }
    return std::string();
}

std::string PathFault(const Luach& board, const std::vector<Step>& path, const Luach& solution)
{
    CandidateGrid grid;
    if (!grid.Reset(board))
        return "the board does not fit a grid";
    for (size_t i = 0; i < path.size(); ++i) {
        // Asked before ApplyStep, so that a wrong digit is reported as such and not as a misfit.
        const std::string fault = StepFault(path[i], solution);
        if (!fault.empty())
            return "step " + std::to_string(i + 1) + ": " + fault;
        if (!ApplyStep(grid, path[i]))
            return "step " + std::to_string(i + 1) + ": " + StepSentence(path[i]) + ": does not fit the grid";
    }
    // A path that stops too early has no faulty step and is caught only here.
    if (!grid.Solved() || grid.Board() != solution)
        return "the path does not end on the solution";
    return std::string();
}
