// What the forcing-chain rungs share: the conclusions every branch of a
// choice agrees on (one of the branches' candidates must be true, so what
// all of them lead to holds), written as one step with a chain per branch.
#pragma once

#include "logic/Propagation.h"
#include "logic/Step.h"

// The step of the branches ids[0..n) (candidates cell * 9 + digit - 1, one
// of which is true): the placements all of them make and the eliminations
// all of them make (those a placement implies left out), with each
// branch's chain to the first conclusion. Broken branches count as agreeing
// with everything. False when they agree on nothing new.
bool CommonConclusions(const CandidateGrid& grid, Propagation kind, const int* ids, int n, Technique technique,
                       Step& step);
