// "Generate": fills the board with a random complete solution seeded from the
// seed box or the clock, then clears cells: at random by the percent box
// ("Multiple"), or up to 50 cells that stay forced ("Unique").
#pragma once

#include "controls/Controls.h"

// Runs the mode selected in the mode list; does nothing when none is selected.
void OnGenerate(DialogControls& dialog);
void GenerateMultiple(DialogControls& dialog);
void GenerateUnique(DialogControls& dialog);
