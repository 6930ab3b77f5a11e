// "Rate puzzle": how hard the puzzle in the cells is for a person, by the
// logical solver, in the message box. The cells do not change.
#pragma once

#include "controls/Controls.h"

// "Rate: Hard, 4.2 (XY-Wing), 31 steps.", "Rate: not unique.", "Rate: no
// solution.", or "Err.No.10: Bad Soduco" for a cell outside 0..9.
void OnRatePuzzle(DialogControls& dialog);
