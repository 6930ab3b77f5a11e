// What both raters do first: a board of digits with exactly one solution is
// set up as a candidate grid; anything else says why it cannot be rated.
#pragma once

#include "logic/CandidateGrid.h"
#include "model/Luach.h"
#include "solver/SolutionCounter.h"

enum class Ratable { No, NotUnique, Yes };

// Yes when board holds only 0 to 9, has one solution (in count.first) and
// its givens make a consistent grid; NotUnique for several solutions; No
// otherwise (a value outside 0 to 9, no solution).
Ratable PrepareRating(const Luach& board, CandidateGrid& grid, SolutionCount& count);
