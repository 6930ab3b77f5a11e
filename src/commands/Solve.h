// "GO - Solve": solves the puzzle shown in the cell buttons by deduction,
// guessing and backtracking, counts its solutions (up to 1008), shows the
// outcome in the dialog and traces every iteration to "../Soduco.dump".
#pragma once

#include "controls/Controls.h"

void Solve(DialogControls& dialog);
