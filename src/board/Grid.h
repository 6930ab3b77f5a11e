// The 81 cell buttons as a grid of values: the one reader and the one writer
// of the whole grid, which every command goes through.
#pragma once

#include "board/CellText.h"
#include "controls/Controls.h"
#include "model/Luach.h"

// Every cell shows its value in the given form.
void WriteGrid(const Luach& values, CellButtons& cells, CellForm form = CellForm::Bare);
// The value of every cell text, read as every command reads it.
Luach GridValues(CellButtons& cells);
// The grid's values into board, for the commands that take digits only:
// false, with "Err.No.10: Bad Soduco" in the message box, when a cell holds
// anything but 0 to 9 (a -3 mark, say).
bool ReadDigits(DialogControls& dialog, Luach& board);
