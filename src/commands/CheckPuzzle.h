// "Check puzzle" and "Show solution": the exact count of the board's
// solutions in the message and solutions boxes, and, for Show solution, the
// first solution written into the empty cells. The board is read as GO - Solve
// reads it; Check changes no cell.
#pragma once

#include "controls/Controls.h"

// Counting stops here; the boxes say "more than" one below it.
constexpr int kCheckCap = 1009;

// What a check found, for the dialog to paint.
struct PuzzleCheck {
    bool badBoard = false;    // a cell held a value outside 0..9; nothing counted
    int count = 0;            // solutions, at most kCheckCap
    bool ambiguous[81] = {};  // cells where the first two solutions differ
    bool written[81] = {};    // cells that Show solution filled
};

PuzzleCheck OnCheckPuzzle(DialogControls& dialog);
// Checks, and with a solution fills the empty cells with the first one found
// and the filled-cells box with 81.
PuzzleCheck OnShowSolution(DialogControls& dialog);
