// Helpers for the tests of the guess step, the passes and the solve command:
// boards from text, the board and trace read back, a dialog that keeps every
// message shown.
#pragma once

#include <string>
#include <vector>

#include "RecordingDialog.h"
#include "solver/Soduco.h"
#include "controls/TextControls.h"

// A state as the solve command loads one: cursors -1, the 81 cells from a
// row-major string ('1'-'9' digits, anything else empty), the mirror rebuilt.
Soduco StateOf(const std::string& board81);
// The 81 values of a state as a row-major string ('1'-'9', '.' for 0, '?'
// for anything else).
std::string BoardOf(const Soduco& state);
// The 81 cell texts joined into one string: an 81-character board when every
// text is a single digit.
std::string GridOf(const TextDialog& dialog);

// Row 0 holds 1 to 4, column 0 holds 5 to 8 and box 0 holds 9: no digit
// fits the empty cell (0, 0).
extern const char kNothingFitsTheCorner[];

// The iteration numbers of the trace's blocks, in file order.
std::vector<int> BlockIterations(const std::string& trace);

