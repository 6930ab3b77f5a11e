// The board as tests see it: the 81 cell texts as one string, the digits as
// one line, a board entered on any dialog, and the puzzle that runs a solve
// to its iteration limit. The message texts come from model/Texts.h.
#pragma once

#include <string>

#include "controls/Controls.h"
#include "controls/TextControls.h"
#include "model/Texts.h"

// The 81 cell texts joined, with between after each one: an 81-character
// board when every text is a single digit and between is empty.
std::string JoinedCellTexts(const TextDialog& dialog, const std::string& between = "");
// The grid as kavlet-cli writes grids: 81 characters, the digit of a cell
// whose value is 1 to 9 ("5" or " 5"), or "." for any other text ("0", marks).
std::string DigitLine(const TextDialog& dialog);
// Sets the 81 cell texts of any dialog from a row-major string: '1'-'9'
// digits, anything else "0".
void EnterBoard(DialogControls& dialog, const std::string& board81);

// 17 givens; the exhaustive search behind it needs far more than 20003
// iterations, whatever order the clock gives the candidates.
extern const char kLimitPuzzle[];
constexpr int kIterationLimit = 20003;
