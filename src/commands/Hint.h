// "Hint" and "Apply hint": the logical solver's next step on the board in the
// cells, told in two stages, and the digit it leads to placed on request.
// The cells change only on Apply hint.
#pragma once

#include <vector>

#include "controls/Controls.h"
#include "logic/Step.h"

// What a hint shows, for the dialog to paint.
struct HintShown {
    bool badBoard = false;            // a cell held a value outside 0..9: "Err.No.10: Bad Soduco"
    bool found = false;               // a step was found (the board has one solution)
    std::vector<int> provingCells;    // stage 2: the cells that prove the step
    std::vector<int> targetCells;     // stage 2: where it places or eliminates
    std::vector<CellDigit> eliminations;  // stage 2: what it eliminates, for struck-out candidates
    int culprit = -1;                 // a board without solution: the typed cell to take back
};

// Stage 1 names the technique and the house; stage 2 says the whole step
// and points at its cells. typed lists the cells the player filled, oldest
// first. The message box says the hint.
HintShown OnHint(DialogControls& dialog, const std::vector<int>& typed, int stage);

// Places the digit the next step leads to, as a cell step writes it (" 5"),
// and says the step; returns the cell (0..80), or -1 when nothing was placed
// and the message box says why.
int OnApplyHint(DialogControls& dialog, const std::vector<int>& typed);
