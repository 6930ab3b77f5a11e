// The guess step: the first empty cell (row-major) gets the next digit of its
// candidate order, shuffled from the clock at the cell's first try, and a
// guess entry goes on the decision stack so that backtracking comes back here.
#pragma once

#include "solver/Soduco.h"
#include "controls/Controls.h"

// Results of GuessStep.
constexpr int kGuessPlaced = 1;       // a digit placed, a guess entry pushed
constexpr int kGuessExhausted = 2;    // no candidate left: "Warn.No.8: "
constexpr int kGuessBadOrder = 4;     // -1 in the stored order: "Err.No.7: Illegal Niple."

// The candidates of cell (r, c) whose box is box: the digits that stand in
// none of its row and column (read from values) and its box (read from the
// box mirror), ascending, then zeros; their number in count. A value outside
// 1..9 blocks nothing. The two compute the same list: the plain one with the
// group views, the other with one bit per digit.
Niple GuessCandidates(const Soduco& state, int r, int c, int box);
Niple GuessCandidatesByBits(const Soduco& state, int r, int c, int box);
using CandidateList = Niple (*)(const Soduco& state, int r, int c, int box);

// The list of the digits d whose bit d is set, as the candidate lists give it.
Niple DigitList(unsigned digits);

// Needs at least one empty cell; candidates lists the digits that may go there.
int GuessStep(Control& messageBox, CellButtons& cellButtons, Soduco& state, CandidateList candidates = GuessCandidates);
// The same for a caller that knows the first empty cell (r, c) and its
// candidate list already.
int GuessAt(Control& messageBox, CellButtons& cellButtons, Soduco& state, int r, int c, const Niple& missing);
