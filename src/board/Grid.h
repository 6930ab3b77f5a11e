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
