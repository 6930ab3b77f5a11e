// The deduction passes that the solve loop runs while its direction is
// NEUTRAL, in this order: band cross-hatching on columns, on rows, then single
// candidates. These are the plain passes, which take the row, column and box
// views afresh for every cell they examine; the passes on board masks
// (MaskedPasses.h) do the same work faster, and Passes.h picks between them.
#pragma once

#include "controls/Controls.h"
#include "solver/Soduco.h"

// Results of a pass.
constexpr int kPassNothing = 0;        // no digit placed
constexpr int kPassProgress = 1;       // at least one digit placed, no contradiction
constexpr int kPassContradiction = 2;  // stopped at a blocked forced digit; earlier placements stay

// Cross-hatching a box from the two other lines of its band, where the line
// segment left inside the box has exactly one empty cell. Bands of three
// columns, left to right; a forced digit that its column already holds marks
// the cell "-5" and ends the pass.
int CrossHatchColumnBands(CellButtons& cellButtons, Soduco& state);
// The same on bands of three rows, top to bottom; the mark is "-6".
int CrossHatchRowBands(CellButtons& cellButtons, Soduco& state);
// Fills empty cells that have exactly one candidate, at most one per row and
// call, rows top to bottom; never meets a contradiction (0 or 1).
int FillSingleCandidates(CellButtons& cellButtons, Soduco& state);

// How every pass places a digit: a derived entry on the decision stack, the
// digit in the cell (the box mirror follows), and its text "%d" in the cell
// button.
void PlaceDerivedDigit(CellButtons& cellButtons, Soduco& state, Element digit);
