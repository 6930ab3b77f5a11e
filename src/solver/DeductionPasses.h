// The deduction passes that the solve loop runs while its direction is
// NEUTRAL, in this order: band cross-hatching on columns, on rows, then single
// candidates. Each digit a pass places is pushed as a derived entry, written
// into the state and shown at once in its cell button ("%d").
#pragma once

#include <string>

#include "solver/Soduco.h"
#include "controls/Controls.h"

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
int FillSingleCandidates(CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols);

// ---- Shared by the passes, the guess step and the solve loop ----

// The board as bit masks, built from a state and kept in step with every
// digit a pass places, so each rule sees the board as it stands.
//   digitsIn*: bit d for each digit d (1..9) of a row, column or box, read
//     as the group views read them (rows and columns from values, boxes
//     from the box mirror); a value outside 1..9 blocks nothing.
//   emptyIn*, filledIn*: bit c of a row (bit r of a column) for a cell that
//     holds 0, or 1 or more; a negative marker is neither.
struct BoardMasks {
    explicit BoardMasks(const Soduco& state);
    // The same, for a caller that knows every value and mirror value lies in
    // 0..9 (as in a solve whose grid held nothing else), which saves testing.
    BoardMasks(const Soduco& state, bool digitsOnly);
    // Records digit d placed at the empty cell (r, c).
    void Place(int r, int c, int d);

    unsigned digitsInRow[9];
    unsigned digitsInCol[9];
    unsigned digitsInBox[9];
    unsigned emptyInRow[9];
    unsigned emptyInCol[9];
    unsigned filledInRow[9];
    unsigned filledInCol[9];
    // The cell a band pass marked "-5" or "-6" when it met its
    // contradiction; (-1, -1, -1) until then.
    Element marked;
};

// The passes on masks that the caller built from the state and keeps for as
// long as only these passes change it, so that all the sweeps of a NEUTRAL
// iteration share one set instead of building one a pass.
int CrossHatchColumnBands(CellButtons& cellButtons, Soduco& state, BoardMasks& masks);
int CrossHatchRowBands(CellButtons& cellButtons, Soduco& state, BoardMasks& masks);
int FillSingleCandidates(CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols, BoardMasks& masks);

// The lines of a band: columns (the cross lines are rows) or rows.
enum class BandLines { Columns, Rows };
// The cross-hatching rule over the three bands of one orientation; marker is
// the text shown in a cell whose forced digit is blocked.
int CrossHatchBands(CellButtons& cellButtons, Soduco& state, BoardMasks& masks, BandLines lines, const char* marker);

// The digits (bit d) of row r, column c and box b as the views read them.
unsigned CellDigitsAround(const Soduco& state, int r, int c, int b);

// The text "%d" of a digit 0..9, made once.
const std::string& DigitText(int d);
