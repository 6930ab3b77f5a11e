// The ladder of the logical solver: every technique's finder in one table,
// tried in order of level, then weight; the next step is the first rung's
// easiest instance. When no rung applies, one cell is placed from the exact
// counter's solution (the Search step), so that every board with one
// solution can be followed to the end.
#pragma once

#include "logic/CandidateGrid.h"
#include "logic/Step.h"
#include "model/Luach.h"

// A finder: fills step with the easiest instance of its technique on the
// grid and returns true, or returns false (step then undefined).
using TechniqueFinder = bool (*)(const CandidateGrid& grid, Step& step);

struct Rung {
    Technique technique;
    TechniqueFinder find;
};

// The rungs in the order they are tried; count set to their number.
const Rung* LadderRungs(int& count);

// The next logical step on the grid (the lowest rung that applies); false
// when none does or the grid is solved.
bool NextLogicalStep(const CandidateGrid& grid, Step& step);

// The Search step: the empty cell with the fewest candidates (the first in
// reading order among them) gets its digit of solution. False when the grid
// is solved.
bool SearchStep(const CandidateGrid& grid, const Luach& solution, Step& step);

// The next logical step, else the Search step from the solution of the
// grid's digits when there is exactly one. False when the grid is solved,
// or no rung applies and the digits have no solution or several.
// Uniqueness techniques assume the board has one solution.
bool NextStep(const CandidateGrid& grid, Step& step);
