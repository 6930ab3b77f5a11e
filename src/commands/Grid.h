// The cell buttons as the board between commands: the cell step, the start-up
// fill, the display of a state, the grid check and the Clear command.
#pragma once

#include "solver/Soduco.h"
#include "controls/Controls.h"

// Steps cell n (1..81) from 0 up to 9 and back to 0; returns the new value.
int StepCell(int n, CellButtons& cellButtons);
// Every cell shows " 0".
void ZeroGrid(CellButtons& cellButtons);
// The cells show the state's values ("%d").
void ShowState(const Soduco& state, CellButtons& cellButtons);
// Re-reads the grid, marks the first colliding cell "-3", and refreshes the
// filled-cells box and the solutions box.
void CheckGrid(DialogControls& dialog);
// "Clear": every cell "0", the grid check, an empty message box.
void OnClear(DialogControls& dialog);

// Sets the text "%d" of v; the texts of the digits are made once.
void SetNumberText(Control& control, int v);

// The value of a cell text as every command reads it: the integer it begins
// with, 0 when it begins with none.
int CellValue(const std::string& text);
