// What the subcommands over puzzle lines share for one line: reading it as
// a puzzle (or answering it as a bad line) and the grid of a dialog as a
// line. Safe to call on many threads at once.
#pragma once

#include <string>

#include "controls/TextControls.h"
#include "cli/OrderedRun.h"
#include "model/Luach.h"

// "<line>\tbad" (the line as ShownText shows it) and the message
// "kavlet-cli: FILE:LINE: not a puzzle: WHY" (BoardTextFault, or a line
// cut for its length); false when the line is a puzzle,
// with board set.
bool ReadPuzzleOrBad(const InputLine& item, Luach& board, ItemResult& result);

// The cell texts of a dialog as an 81-character line: the digit of a cell
// showing "1" to "9", "." for any other text.
std::string GridLine(const TextDialog& dialog);
