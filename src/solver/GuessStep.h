// The guess step: the first empty cell (row-major) gets the next digit of its
// candidate order, shuffled from the clock at the cell's first try, and a
// guess entry goes on the decision stack so that backtracking comes back here.
#pragma once

#include "solver/Soduco.h"
#include "controls/Controls.h"

// Results of GuessStep.
constexpr int kGuessPlaced = 1;       // a digit placed, a guess entry pushed
constexpr int kGuessExhausted = 2;    // no candidate left: "Warn.No.8: "
constexpr int kGuessBadOrder = 4;     // -1 in the stored order: "Err.No.7: Illegal Niple."

// Needs at least one empty cell. boxRows and boxCols only locate the cell's box.
int GuessStep(Control& messageBox, CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols);
