/*
 * Moves all 81 values between the buttons and a Luach, row by row, leaving the text forms to
 * WriteCellValue and CellValue.
 */
#include "board/Grid.h"

#include "model/Texts.h"

void WriteGrid(const Luach& values, CellButtons& cells, CellForm form)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            WriteCellValue(cells.At(r, c), values.At(r, c), form);
    }
}

Luach GridValues(CellButtons& cells)
{
    Luach values;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            values.At(r, c) = CellValue(cells.At(r, c).GetText());
    }
    return values;
}

bool ReadDigits(DialogControls& dialog, Luach& board)
{
    board = GridValues(dialog.Cells());
    // board is already overwritten here, so after a false return it holds the rejected values too.
    if (board.HoldsOnlyDigits())
        return true;
    dialog.Message().SetText(text::kBadSoduco);
    return false;
}
