// The finned fish of any size (2 for the X-Wing here; larger sizes are
// rungs of their own): n base lines whose places lie in n cover lines but
// for fins, all fins in one box; the cover lines lose the digit in that box
// outside the base lines. Sashimi: some base line keeps a single place in
// the covers once its fins are taken away.
#pragma once

#include "logic/CandidateGrid.h"
#include "logic/Step.h"

bool FindFinnedFish(const CandidateGrid& grid, int size, bool sashimi, Technique technique, Step& step,
                    StepSink* sink);
