// A value typed on a focused cell: the cell shows it as a cell step writes
// a value (" 5", " 0"). Like a click, it runs no grid check and changes no
// other control.
#pragma once

#include "controls/Controls.h"

// Cell n (1..81) shows value (0..9).
void SetCellValue(int n, int value, CellButtons& cellButtons);
