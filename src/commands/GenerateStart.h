// The start that both modes of "Generate" share: the boxes read, the
// generator seeded, the state reset and filled with a complete board.
#pragma once

#include "solver/Soduco.h"
#include "controls/Controls.h"

// Returns the percent box's value, which only "Multiple" uses.
int StartGenerate(DialogControls& dialog, Soduco& state);
