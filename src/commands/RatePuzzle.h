// "Rate puzzle": how hard the puzzle in the cells is for a person, by the
// logical solver, in the message box. The cells do not change.
#pragma once

#include <functional>

#include "controls/Controls.h"
#include "logic/SeRating.h"

// Gives Sudoku Explainer's rating of a puzzle, or one Cancelled when it was
// stopped (a front end may rate on a worker and offer a cancel).
using SeRater = std::function<SeRating(const Luach& board)>;

// "Rate: Hard, 4.2 (XY-Wing), 31 steps; ER 4.2/1.2/1.2.", "Rate: not
// unique.", "Rate: no solution.", or "Err.No.10: Bad Soduco" for a cell
// outside 0..9. A cancelled ER leaves "Rate: Hard, 4.2 (XY-Wing), 31
// steps.". Without a rater, RateSe on this thread.
void OnRatePuzzle(DialogControls& dialog, const SeRater& se = SeRater());
