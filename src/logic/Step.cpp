// The sentence of a step and its application to a grid.
#include "logic/Step.h"

#include "logic/Houses.h"
#include "logic/Notation.h"

// Turns a step into one line of text and carries it out on a grid. The sentence is built from left
// to right: technique, digits, houses, the chain or proving cells, then the results after the
// arrow, with empty parts left out. Clear does not reset the technique, so whoever reuses a step
// must set it again.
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

std::string DigitList(DigitMask digits)
{
    std::string text;
    // Digits come out ascending with no gap, so 2, 5 and 9 read "259".
    for (int d = 1; d <= 9; ++d) {
        if (digits & DigitBit(d))
            text += static_cast<char>('0' + d);
    }
    return text;
}

}  // namespace

std::string StepSentence(const Step& step)
{
    return StepSentence(step, Notation::RowColumn);
}

std::string StepSentence(const Step& step, Notation notation)
{
    // The usual notation runs its lists together; the board's names are
    // words, so its lists take a blank and its houses an "and".
    const bool board = notation == Notation::Board;
    const char* const cellGap = board ? ", " : ",";
    const char* const houseGap = board ? " and " : ",";
    std::string text = NameOf(step.technique);
    // A search result names its first placement only and skips the pattern parts; without a
    // placement it takes the general form below.
    if (step.technique == Technique::Search && !step.placements.empty()) {
        const CellDigit& p = step.placements.front();
        return text + " (from the only solution) => " + CellName(p.cell, notation) + "=" +
               static_cast<char>('0' + p.digit);
    }
    text += ':';
    if (step.digits) {
        text += ' ';
        text += DigitList(step.digits);
    }
    if (!step.houses.empty()) {
        text += " in ";
        for (size_t i = 0; i < step.houses.size(); ++i)
            text += (i ? houseGap : "") + HouseName(step.houses[i], notation);
    }
    // A written chain takes the place of the proving cells, so at most one bracket appears.
    if (!step.chain.empty()) {
        text += " (" + InNotation(step.chain, notation) + ')';
    } else if (!step.provingCells.empty()) {
        text += " (";
        for (size_t i = 0; i < step.provingCells.size(); ++i)
            text += (i ? cellGap : "") + CellName(step.provingCells[i], notation);
        text += ')';
    }
    text += " =>";
    // Shared by both loops, so a placement after eliminations still gets its comma: "=> r1c7<>2,
    // r5c5=2".
    bool first = true;
    for (const CellDigit& e : step.eliminations) {
        text += first ? " " : ", ";
        text += CellName(e.cell, notation) + "<>" + static_cast<char>('0' + e.digit);
        first = false;
    }
    for (const CellDigit& p : step.placements) {
        text += first ? " " : ", ";
        text += CellName(p.cell, notation) + "=" + static_cast<char>('0' + p.digit);
        first = false;
    }
    return text;
}

bool ApplyStep(CandidateGrid& grid, const Step& step)
{
    // &= does not short-circuit: after a misfit the remaining changes are still tried, so false
    // can leave the grid partly changed.
    bool fits = true;
    for (const CellDigit& e : step.eliminations)
        fits &= grid.Eliminate(e.cell, e.digit);
    for (const CellDigit& p : step.placements)
        fits &= grid.Place(p.cell, p.digit);
    return fits;
}
