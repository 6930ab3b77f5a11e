// The sentence of a step and its application to a grid.
#include "logic/Step.h"

#include "logic/Houses.h"

// The technique is left as it was, so whoever refills the step must set it, as Single does.
void Step::Clear()
{
    placements.clear();
    eliminations.clear();
    provingCells.clear();
    houses.clear();
    digits = 0;
    chain.clear();
}

namespace {

// Digits come out in ascending order with no separator: 2 and 7 give "27".
std::string DigitList(DigitMask digits)
{
    std::string text;
    for (int d = 1; d <= 9; ++d) {
        if (digits & DigitBit(d))
            text += static_cast<char>('0' + d);
    }
    return text;
}

}  // namespace

std::string StepSentence(const Step& step)
{
    std::string text = NameOf(step.technique);
    // A Search step has no pattern to describe, so its sentence is only the first placement and
    // where it came from.
    if (step.technique == Technique::Search && !step.placements.empty()) {
        const CellDigit& p = step.placements.front();
        return text + " (from the only solution) => " + CellName(p.cell) + "=" + static_cast<char>('0' + p.digit);
    }
    text += ':';
    if (step.digits) {
        text += ' ';
        text += DigitList(step.digits);
    }
    if (!step.houses.empty()) {
        text += " in ";
        for (size_t i = 0; i < step.houses.size(); ++i)
            text += (i ? "," : "") + HouseName(step.houses[i]);
    }
    // A written chain takes the place of the proving cells; the two never appear together.
    if (!step.chain.empty()) {
        text += " (" + step.chain + ')';
    } else if (!step.provingCells.empty()) {
        text += " (";
        for (size_t i = 0; i < step.provingCells.size(); ++i)
            text += (i ? "," : "") + CellName(step.provingCells[i]);
        text += ')';
    }
    text += " =>";
    // Shared by both loops, so a placement that follows eliminations is joined to them by a comma.
    bool first = true;
    for (const CellDigit& e : step.eliminations) {
        text += first ? " " : ", ";
        text += CellName(e.cell) + "<>" + static_cast<char>('0' + e.digit);
        first = false;
    }
    for (const CellDigit& p : step.placements) {
        text += first ? " " : ", ";
        text += CellName(p.cell) + "=" + static_cast<char>('0' + p.digit);
        first = false;
    }
    return text;
}

// A failure does not stop the loops: the remaining eliminations and placements are still tried,
// and nothing is rolled back. After false the grid may therefore have changed in part.
bool ApplyStep(CandidateGrid& grid, const Step& step)
{
    bool fits = true;
    for (const CellDigit& e : step.eliminations)
        fits &= grid.Eliminate(e.cell, e.digit);
    for (const CellDigit& p : step.placements)
        fits &= grid.Place(p.cell, p.digit);
    return fits;
}
