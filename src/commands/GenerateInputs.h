// The two boxes that "Generate" reads: the percent of cells that "Multiple"
// keeps, and the seed. Both are read as their first line, at most 11
// characters, through the program's one checked number parser.
#pragma once

#include "controls/Controls.h"

struct GenerateInputs {
    // 50 when the box does not begin with a number; clamped to the int range.
    int percent = 50;
    // The seed typed, clamped to the int range; unused when seedFromClock.
    int seed = 0;
    // A seed box that begins with a blank, or holds no number, asks for the clock.
    bool seedFromClock = true;
};

GenerateInputs ReadGenerateInputs(DialogControls& dialog);

// The clock in seconds, brought into an int as the C run-time's seed would
// be: the seed a blank seed box takes.
int ClockSeconds();

// Seeds the program's generator and returns the seed that the fill's
// shuffles use: the typed seed for both, or from the clock two readings,
// the first for the generator and the second for the shuffles.
int StartRandom(const GenerateInputs& inputs);
