/*
 * Builds the logical solver's next step from the cells and turns it into a message line and a
 * HintShown for the dialog. Both commands start in ReadHint, which makes the hint afresh from the
 * current cells and the remembered inputs, so nothing is kept here between calls. A board it
 * refuses returns early, before the message box is set here or a cell changes. Otherwise Shown
 * fills the result for the requested stage, and only the apply command goes on to write a cell.
 */
#include "commands/Hint.h"

#include <string>

#include "board/CellText.h"
#include "board/Grid.h"
#include "logic/Hint.h"
#include "model/Texts.h"

namespace {

constexpr Notation kDialogNotation = Notation::Board;

// The parts of stage 2: proving cells first, so that a cell that also
// loses a candidate or gets the digit shows that instead.
void MarkParts(const Hint& hint, HintShown& shown)
{
    for (const Step& step : hint.steps) {
        for (int cell : step.provingCells)
            shown.parts[cell] = HintPart::Proves;
    }
    for (const Step& step : hint.steps) {
        for (const CellDigit& gone : step.eliminations) {
            shown.parts[gone.cell] = HintPart::Loses;
            shown.eliminations.push_back(gone);
        }
    }
    // Placements come last because later writes win: a cell that proves one step, loses a
    // candidate in another and gets the digit ends as Gets.
    for (const Step& step : hint.steps) {
        for (const CellDigit& placed : step.placements)
            shown.parts[placed.cell] = HintPart::Gets;
    }
}

HintShown Shown(const Hint& hint, int stage)
{
    HintShown shown;
    shown.culprit = hint.culprit;
    shown.found = hint.outcome == Hint::Outcome::Step;
    // Stage 1 leaves parts, eliminations and placement at their defaults, so the result gives away
    // no cell of the step.
    if (stage < 2) {
        shown.panel = HintFirstStage(hint, kDialogNotation);
        return shown;
    }
    shown.panel = HintSteps(hint, kDialogNotation);
    shown.placement = hint.placement;
    MarkParts(hint, shown);
    return shown;
}

// The hint for the board shown; false (with shown marked) when a cell holds
// a value outside 0 to 9.
bool ReadHint(DialogControls& dialog, const HintInputs& memory, Hint& hint, HintShown& shown)
{
    Luach board;
    if (!ReadDigits(dialog, board)) {
        shown.badBoard = true;
        return false;
    }
    hint = MakeHint(board, memory.typed, memory.known);
    return true;
}

}  // namespace

HintShown OnHint(DialogControls& dialog, const HintInputs& memory, int stage)
{
    Hint hint;
    HintShown bad;
    if (!ReadHint(dialog, memory, hint, bad))
        return bad;
    dialog.Message().SetText(stage < 2 ? HintFirstStage(hint, kDialogNotation) : HintShort(hint, kDialogNotation));
    return Shown(hint, stage);
}

HintShown OnApplyHint(DialogControls& dialog, const HintInputs& memory)
{
    Hint hint;
    HintShown bad;
    if (!ReadHint(dialog, memory, hint, bad))
        return bad;
    HintShown shown = Shown(hint, 2);
    dialog.Message().SetText(HintShort(hint, kDialogNotation));
    // A step may only eliminate candidates and lead to no digit; its placement cell is then
    // negative, while 0 is a real cell.
    if (hint.outcome != Hint::Outcome::Step || hint.placement.cell < 0) {
        // Shown has copied the hint's placement, so it is reset here to tell the caller that no
        // cell was written.
        shown.placement = CellDigit{-1, 0};
        return shown;
    }
    SetCellValue(hint.placement.cell, hint.placement.digit, dialog.Cells());
    return shown;
}
