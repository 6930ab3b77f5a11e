// The two carving tests of "Unique" generation, apart from their random draws:
// given the picked cell (and, for the band pattern, the orientation), which
// cell they vouch for. Soduco::RemovableByBand and RemovableBySingle draw the
// pick and record what they accept; the clearing loop uses the same tests to
// learn, without drawing, whether any cell can still be cleared.
#pragma once

#include "model/Element.h"
#include "solver/Soduco.h"

// Orientations of the band pattern.
constexpr int kBandOfRows = 1;
constexpr int kBandOfColumns = 2;

// Tags in the value of accepted cells and of the decision-stack entries.
constexpr int kTagBandCell = 1;   // a cell of the band holding the digit, not the target
constexpr int kTagTarget = 2;     // the cell the band pattern clears
constexpr int kTagCompanion = 3;  // one of the two other cells of the target's box line
constexpr int kTagSingle = 30;    // the cell the single-candidate test clears

// Reason codes of a refusal, in the value of (-1, -1, code).
constexpr int kFewerThanThree = 27;  // fewer than three cells of the band hold the digit
constexpr int kCompanionEmpty = 4;   // a companion of the target is empty
constexpr int kDigitMissing = 10;    // some digit stands nowhere in the cell's row, column and box

struct BandPattern {
    // 0..2: the band's cells holding the digit, in scan order; 3, 4: the
    // companions. Only records 0..4 of an accepted pattern are meaningful.
    Element records[10];
    // The target with tag 2, or (-1, -1, reason).
    Element result;
};

// The band pattern for the pick (r, j, digit) in a band of rows (the band of
// column j's box column, target in row j) or of columns (the band of row r's
// box row, target in column r). Reads the board only.
BandPattern FindBandPattern(const Soduco& state, Element pick, int orientation);

// (r, j, 30) when the eight digits other than the pick's own all stand in
// its row, column or box; (-1, -1, 10) otherwise. Reads the board only.
Element FindSingleCandidate(const Soduco& state, Element pick);

// True when some filled cell, taken as the pick, passes the band pattern in
// either orientation or the single-candidate test.
bool AnyCellRemovable(const Soduco& state);
