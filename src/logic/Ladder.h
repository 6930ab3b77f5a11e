// The ladder of the logical solver: every technique's finder (the rows of
// TechniqueRows.h), tried in order of level, then weight; the next step is the first rung's
// easiest instance. When no rung applies, one cell is placed from the exact
// counter's solution (the Search step), so that every board with one
// solution can be followed to the end.
#pragma once

#include <vector>

#include "logic/CandidateGrid.h"
#include "logic/Step.h"
#include "model/Luach.h"

// A rung: a technique of TechniqueRows.h and its finder.
struct Rung {
    Technique technique;
    const TechniqueInfo* row;

    bool Find(const CandidateGrid& grid, Step& step, StepSink* sink) const { return row->find(grid, *row, step, sink); }
};

// The rungs in the order they are tried; count set to their number.
const Rung* LadderRungs(int& count);

// The next logical step on the grid (the lowest rung that applies); false
// when none does or the grid is solved.
bool NextLogicalStep(const CandidateGrid& grid, Step& step);

// Every instance of the lowest rung that applies, in its scan order (at
// most kMostInRound); false, with round empty, when none applies. Taking a
// whole round at once makes the path's states the same, cell for cell, on
// any equivalent copy of a board, whatever order the scans meet the
// instances in.
constexpr int kMostInRound = 729;
// Only the rungs up to ceiling are tried (all of them for Beyond).
bool NextLogicalRound(const CandidateGrid& grid, std::vector<Step>& round, Level ceiling = Level::Beyond);

// Drops from step what the grid no longer allows or already holds (an
// elimination already made, a placement already there); false when nothing
// is left.
bool TrimToGrid(const CandidateGrid& grid, Step& step);

// The Search step: the empty cell with the fewest candidates (the first in
// reading order among them) gets its digit of solution. False when the grid
// is solved.
bool SearchStep(const CandidateGrid& grid, const Luach& solution, Step& step);

// The next logical step, else the Search step from the solution of the
// grid's digits when there is exactly one. False when the grid is solved,
// or no rung applies and the digits have no solution or several.
// Uniqueness techniques assume the board has one solution.
bool NextStep(const CandidateGrid& grid, Step& step);
