// "Hint" and "Apply hint": the logical solver's next step on the board in the
// cells, told in two stages in the board's own names, and the digit it leads
// to placed on request. The cells change only on Apply hint.
#pragma once

#include <string>
#include <vector>

#include "controls/Controls.h"
#include "logic/Step.h"

// A cell's part in the hint on show, for its look: it proves a step, loses
// a candidate to one, or gets the digit the hint leads to.
enum class HintPart { None, Proves, Loses, Gets };

// What a hint shows, for the dialog to paint and remember.
struct HintShown {
    bool badBoard = false;            // a cell held a value outside 0..9: "Err.No.10: Bad Soduco"
    bool found = false;               // a step was found (the board has one solution)
    HintPart parts[81] = {};          // stage 2: each cell's part (a cell that gets the digit and
                                      // proves a step counts as getting it)
    std::vector<CellDigit> eliminations;  // stage 2: what the steps eliminate, the candidates told
    CellDigit placement{-1, 0};       // stage 2: the digit the hint leads to; Apply hint: the digit placed
    int culprit = -1;                 // a board without solution: the typed cell to take back
    std::string panel;                // the whole stage, a sentence a line, for a panel beside the board
};

// What the dialog remembers for a hint: the cells the player filled, oldest
// first (for a board without solution), and the candidates earlier hints
// eliminated on this board (see MakeHint).
struct HintInputs {
    std::vector<int> typed;
    std::vector<CellDigit> known;
};

// Stage 1 names the technique and the house; stage 2 says the whole step
// and points at its cells. The message box, one line, says the first
// stage, or the second in short ("Hint: hidden single in column C."); the
// whole stage is the panel's text.
HintShown OnHint(DialogControls& dialog, const HintInputs& memory, int stage);

// Places the digit the next step leads to, as a cell step writes it (" 5"),
// and says the step as stage 2 does; returns what it showed, placement
// the digit placed, or placement cell -1 when nothing was placed and the
// message box says why.
HintShown OnApplyHint(DialogControls& dialog, const HintInputs& memory);
