// The fill of "Generate": a chronological backtracking search over the 81
// cells in row-major order that turns an empty board into a random complete,
// valid one. Every cell's candidates are tried in the order Shuffle(seed)
// gives them, so a seed always yields the same board.
#pragma once

#include "solver/Soduco.h"
#include "controls/Controls.h"

constexpr int kFillComplete = 0;
constexpr int kFillExhausted = 1;  // ran out at cell (0, 0): "Err.No.2: No Backward."

// state: every cell 0 and every cursor -1. Each digit placed shows in its cell
// button; a dead end shows the running count of dead ends ("-1", "-2", ...)
// until the cell is filled again.
int FillBoard(Soduco& state, int seed, DialogControls& dialog);
