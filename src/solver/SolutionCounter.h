// The exact solution counter: how many solutions a 9x9 board of digits has,
// up to a cap, and the first two found. A search of its own beside the solve
// loop, sharing nothing with it; no state outside the call, so several
// threads may count at once.
#pragma once

#include "model/Luach.h"

struct SolutionCount {
    int count = 0;   // solutions found, at most the cap: count == cap means "cap or more"
    int found = 0;   // how many of first and second hold a solution (0..2)
    Luach first;     // the first solution found
    Luach second;    // the second
};

// Counts the solutions of a 9x9 board of values 0..9 (0 empty) up to cap (>= 1).
// A board whose givens collide has none. No state outside the call; thread-safe.
// A cap below 1 counts as 1; a value outside 0..9 gives a board without solution.
SolutionCount CountSolutions(const Luach& board, int cap);
