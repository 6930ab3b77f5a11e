// The deduction passes on board masks: the rules, results, placements and
// texts of the plain passes (DeductionPasses.h), found from bit masks that
// the caller builds from the state and keeps for as long as only these passes
// change the board, so that all the sweeps of an iteration share one set.
// Each pass visits only the cells where its rule can fire, in the order in
// which the plain pass meets them.
#pragma once

#include "controls/Controls.h"
#include "solver/BoardMasks.h"
#include "solver/DeductionPasses.h"
#include "solver/Soduco.h"

int CrossHatchColumnBands(CellButtons& cellButtons, Soduco& state, BoardMasks& masks);
int CrossHatchRowBands(CellButtons& cellButtons, Soduco& state, BoardMasks& masks);
int FillSingleCandidates(CellButtons& cellButtons, Soduco& state, BoardMasks& masks);
