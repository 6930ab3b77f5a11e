// A random complete, valid grid drawn from the calling thread's sequence of
// the program's random generator: the same seed gives the same grid on any
// machine and any thread.
#pragma once

#include "model/Luach.h"

// Draws from NextRandom only; the caller seeds it.
Luach RandomSolutionGrid();

// A shuffle of values[0..n-1] by Fisher-Yates with NextRandom draws.
void ShuffleWithDraws(int* values, int n);
