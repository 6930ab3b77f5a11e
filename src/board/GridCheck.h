// The grid check that follows Clear, Load, Save, Generate, a paste and a
// solve: the first digit that repeats is marked, and the counters refreshed.
#pragma once

#include "controls/Controls.h"

// Re-reads the grid, marks the first colliding cell "-3", and refreshes the
// filled-cells box and the solutions box.
void CheckGrid(DialogControls& dialog);
