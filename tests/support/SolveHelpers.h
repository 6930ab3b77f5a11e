// Helpers for the tests of the board files, the guess step, the passes and
// the solve command: boards from text, the board read back, a dialog that
// keeps every message shown.
#pragma once

#include <string>
#include <vector>

#include "BoardTexts.h"
#include "RecordingDialog.h"
#include "TraceReader.h"
#include "solver/Soduco.h"
#include "controls/TextControls.h"

// The 81 cells of a row-major string: '1'-'9' digits, anything else (and
// anything past the end of the text) 0.
Luach LuachOf(const std::string& board81);
// A state as the solve command loads one: cursors -1, the 81 cells from a
// row-major string ('1'-'9' digits, anything else empty), the mirror rebuilt.
Soduco StateOf(const std::string& board81);
// The 81 values of a state as a row-major string ('1'-'9', '.' for 0, '?'
// for anything else).
std::string BoardOf(const Soduco& state);

// Row 0 holds 1 to 4, column 0 holds 5 to 8 and box 0 holds 9: no digit
// fits the empty cell (0, 0).
extern const char kNothingFitsTheCorner[];

