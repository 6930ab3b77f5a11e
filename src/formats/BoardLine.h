// The board as one line of text, the form in which puzzles are shared:
// 81 characters, row 0 first, a digit for a cell holding 1-9 and "." for
// any other cell. Reading is lenient about the drawings people paste.
#pragma once

#include <string>
#include <string_view>

#include "model/Luach.h"

// Reads a board: '1'-'9' are digits, '0' and '.' empty cells; blanks, tabs,
// line ends and the grid-drawing characters '|', '+' and '-' are skipped.
// True with board set when exactly 81 cells were read and nothing else stood
// in the text; false with board unchanged otherwise.
bool ParseBoardText(std::string_view text, Luach& board);

// Why ParseBoardText refuses text: "a character other than 1-9, 0 and ."
// when one stands in it, else how many cells it holds ("80 cells").
std::string BoardTextFault(std::string_view text);

// The 81-character line of a board, without a line end.
std::string FormatBoardLine(const Luach& board);
