/*
 * Copies a 9 by 9 board between a Luach and the cell texts, row by row; reading goes through
 * CellValue and adds no range check of its own.
 */
#include "commands/BoardCells.h"

#include <string>

#include "commands/Grid.h"

void ShowBoard(const Luach& board, CellButtons& cells)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            cells.At(r, c).SetText(std::to_string(board.At(r, c)));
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
