#include "board/GridCheck.h"

#include "board/CellText.h"
#include "model/Texts.h"
#include "solver/Soduco.h"

namespace {

// Enters the grid into the check state row by row and stops at the first
// cell that completes a repeated digit, which is marked "-3".
void EnterUntilCollision(Soduco& check, DialogControls& dialog)
{
    CellButtons& cells = dialog.Cells();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const Element cell(r, c, CellValue(cells.At(r, c).GetText()));
            check.SetCell(cell);
            if (check.CellInCollision(cell)) {
                cells.At(r, c).SetText(text::kCollisionMark);
                dialog.Message().SetText(text::kNumbersCollision);
                return;
            }
        }
    }
}

}  // namespace

void CheckGrid(DialogControls& dialog)
{
    Soduco check;
    check.ResetCells();
    EnterUntilCollision(check, dialog);
    WriteCellValue(dialog.FilledCells(), 81 - check.CountEmptyCells());
    dialog.FilledCells().Refresh();
    dialog.Solutions().SetText(" 0");
    dialog.Solutions().Refresh();
    if (check.CheckCollisions() == 2)
        dialog.Message().SetText(text::kBoardCollision);
}
