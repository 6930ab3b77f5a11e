// What kavlet-cli writes for one puzzle line, one function per subcommand;
// each is safe to call on many threads at once. Output lines are
// tab-separated and end with a line end.
#pragma once

#include <string>

#include "controls/TextControls.h"
#include "cli/OrderedRun.h"
#include "model/Luach.h"

// "<line>\tbad" (tabs in the line shown as blanks) and the message
// "kavlet-cli: FILE:LINE: not a puzzle"; false when the line is a puzzle,
// with board set.
bool ReadPuzzleOrBad(const InputLine& item, Luach& board, ItemResult& result);

// The cell texts of a dialog as an 81-character line: the digit of a cell
// showing "1" to "9", "." for any other text.
std::string GridLine(const TextDialog& dialog);

// check: "<puzzle>\t<count>", count 0..1008 or ">1008"; with solution, then
// "\t<first solution>" ("-" when there is none).
void CheckItem(const InputLine& item, bool solution, ItemResult& result);

// solve: "<puzzle>\t<message>\t<solutions>\t<filled cells>\t<final grid>",
// the texts that GO - Solve leaves in the dialog. The trace goes to
// traceDir/<number>.dump, or nowhere when traceDir is empty.
void SolveItem(const InputLine& item, const std::string& traceDir, ItemResult& result);

// generate: the puzzle that Generate makes with the seed box holding the
// decimal seed, the percent box percentText and the mode list at mode.
std::string GeneratedPuzzle(int seed, int mode, const std::string& percentText);
