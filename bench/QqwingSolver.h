// qqwing's own solve() from libqqwing, as a yardstick inside the benchmark's
// process: the same puzzle timed on both sides in one run, call for call.
// Built only where libqqwing-dev is installed (KAVLET_HAVE_LIBQQWING).
#pragma once

#include <string>

// True when the benchmark was built with libqqwing.
bool HaveQqwingLibrary();

// Wall time in seconds of one qqwing solve of the 81-character puzzle
// (digits, '.' or '0' for an empty cell), history recording off, as
// `qqwing --solve` runs it; negative when qqwing finds no solution or the
// library is not built in. The solution found is written to solution.
double TimeQqwingSolve(const std::string& puzzle, std::string& solution);
