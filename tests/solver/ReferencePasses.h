// The deduction passes written out literally, step by step as the program's
// rules state them, with row, column and box views taken afresh for every
// cell examined. Slow and plain: the oracle for the fast passes.
#pragma once

#include "solver/Soduco.h"
#include "controls/Controls.h"

int ReferenceCrossHatchColumnBands(CellButtons& cellButtons, Soduco& state);
int ReferenceCrossHatchRowBands(CellButtons& cellButtons, Soduco& state);
int ReferenceFillSingleCandidates(CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols);
