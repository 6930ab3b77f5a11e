#include "commands/Hint.h"

#include <string>

#include "board/CellText.h"
#include "board/Grid.h"
#include "logic/Hint.h"
#include "model/Texts.h"

namespace {

// The message box holds one line: the steps of a hint follow each other.
std::string OneLine(std::string text)
{
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at))
        text.replace(at, 1, "; ");
    return text;
}

bool ReadBoard(DialogControls& dialog, Luach& board)
{
    board = GridValues(dialog.Cells());
    for (const int v : board.cells) {
        if (v < 0 || v > 9) {
            dialog.Message().SetText(text::kBadSoduco);
            return false;
        }
    }
    return true;
}

std::string WholeStep(const Hint& hint)
{
    if (hint.outcome != Hint::Outcome::Step)
        return hint.second;
    return text::HintText(OneLine(hint.second));
}

}  // namespace

HintShown OnHint(DialogControls& dialog, const std::vector<int>& typed, int stage)
{
    HintShown shown;
    Luach board;
    if (!ReadBoard(dialog, board)) {
        shown.badBoard = true;
        return shown;
    }
    const Hint hint = MakeHint(board, typed);
    shown.culprit = hint.culprit;
    shown.found = hint.outcome == Hint::Outcome::Step;
    if (stage < 2) {
        dialog.Message().SetText(hint.first);
        return shown;
    }
    dialog.Message().SetText(WholeStep(hint));
    for (const Step& step : hint.steps) {
        shown.provingCells.insert(shown.provingCells.end(), step.provingCells.begin(), step.provingCells.end());
        for (const CellDigit& placed : step.placements)
            shown.targetCells.push_back(placed.cell);
        for (const CellDigit& gone : step.eliminations) {
            shown.targetCells.push_back(gone.cell);
            shown.eliminations.push_back(gone);
        }
    }
    return shown;
}

int OnApplyHint(DialogControls& dialog, const std::vector<int>& typed)
{
    Luach board;
    if (!ReadBoard(dialog, board))
        return -1;
    const Hint hint = MakeHint(board, typed);
    if (hint.outcome != Hint::Outcome::Step || hint.placement.cell < 0) {
        dialog.Message().SetText(hint.second);
        return -1;
    }
    SetCellValue(hint.placement.cell + 1, hint.placement.digit, dialog.Cells());
    dialog.Message().SetText(WholeStep(hint));
    return hint.placement.cell;
}
