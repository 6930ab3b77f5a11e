// A second exact solution counter, written for plainness rather than speed,
// that the fast one (solver/SolutionCounter.h) is held to result for result:
// the same count up to the cap, and the same first and second solutions.
// It shares no code or table with the program.
#pragma once

#include "model/Luach.h"
#include "solver/SolutionCounter.h"

// Counts the solutions of a 9x9 board of values 0..9 (0 empty) up to cap,
// as CountSolutions does: a cap below 1 counts as 1, a value outside 0..9
// or a collision of givens gives no solution.
SolutionCount ReferenceCountSolutions(const Luach& board, int cap);
