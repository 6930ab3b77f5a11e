// The board as the cell buttons hold it, read and written as a grid of
// values: what Copy and Paste (and a board read from a file) go through.
#pragma once

#include "controls/Controls.h"
#include "model/Luach.h"

// Every cell shows its value written bare ("5", "0"), as a board file loads.
void ShowBoard(const Luach& board, CellButtons& cells);
// The value of every cell text, read as every command reads it.
Luach GridValues(CellButtons& cells);
