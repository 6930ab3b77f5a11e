// Check puzzle and Show solution over the control surface, on the exact
// solution counter.
#include "commands/CheckPuzzle.h"

#include <string>

#include "board/Grid.h"
#include "solver/SolutionCounter.h"
#include "model/Texts.h"

namespace {

constexpr int kShownCap = kCheckCap - 1;

// Counts the board of the cell texts and writes the message and solutions
// boxes; solution holds the first solution found when check.count >= 1.
PuzzleCheck Check(DialogControls& dialog, Luach& board, Luach& solution)
{
    PuzzleCheck check;
    if (!ReadDigits(dialog, board)) {
        check.badBoard = true;
        return check;
    }
    const SolutionCount result = CountSolutions(board, kCheckCap);
    check.count = result.count;
    if (result.found == 2) {
        for (int i = 0; i < Luach::kCells; ++i)
            check.ambiguous[i] = result.first.cells[i] != result.second.cells[i];
    }
    solution = result.first;
    dialog.Message().SetText(text::CheckText(result.count, kShownCap));
    dialog.Solutions().SetText(std::to_string(result.count < kShownCap ? result.count : kShownCap));
    dialog.Solutions().Refresh();
    return check;
}

}  // namespace

PuzzleCheck OnCheckPuzzle(DialogControls& dialog)
{
    Luach board, solution;
    return Check(dialog, board, solution);
}

PuzzleCheck OnShowSolution(DialogControls& dialog)
{
    Luach board, solution;
    PuzzleCheck check = Check(dialog, board, solution);
    if (check.badBoard || check.count == 0)
        return check;
    CellButtons& cells = dialog.Cells();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (board.At(r, c) != 0)
                continue;
            cells.At(r, c).SetText(std::to_string(solution.At(r, c)));
            check.written[9 * r + c] = true;
        }
    }
    dialog.FilledCells().SetText("81");
    dialog.FilledCells().Refresh();
    return check;
}
