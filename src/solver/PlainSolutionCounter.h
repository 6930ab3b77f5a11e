// The exact solution counter written plainly: the same search as
// CountSolutions (SolutionCounter.h), the same counts and the same first two
// solutions, on candidate sets per cell only. The tests hold the fast
// counter to it; nothing else calls it.
#pragma once

#include "solver/SolutionCounter.h"

SolutionCount CountSolutionsPlain(const Luach& board, int cap);
