// Copy and Paste of the board as one line of text: 81 characters, row 0
// first, a digit for a cell holding 1-9 and "." for any other cell.
#pragma once

#include <string>

#include "controls/Controls.h"

// The board as one line, with its line end.
std::string OnCopyBoard(DialogControls& dialog);

enum class PasteResult { Pasted, BadText };

// A text that reads as a board is shown as Load shows a file, then the grid
// check runs; any other text leaves the board as it was and the message box
// says "Err.No.15: Bad board text.".
PasteResult OnPasteBoard(DialogControls& dialog, const std::string& text);
