// Alternating inference chains over the candidates of a grid, the engine of
// the X-Chain, XY-Chain and alternating-inference-chain rungs. A chain
// starts and ends with a strong link (at least one of two candidates is
// true) and alternates them with weak links (at most one is true), so one
// of its two ends is true: every candidate weakly linked to both ends goes,
// and a chain that comes back to its own start places that candidate (a
// discontinuous nice loop).
//
// A chain is written candidate by candidate, "=" for a strong link and "-"
// for a weak one: "r1c2=5 = r1c7=5 - r4c7=5 = r4c1=5" (r1c2 or r4c1 is 5).
#pragma once

#include "logic/CandidateGrid.h"
#include "logic/Step.h"

enum class ChainLinks {
    SingleDigit,   // X-Chain: one digit, strong links are houses with two places
    BivalueCells,  // XY-Chain: strong links inside cells with two candidates
    Mixed,         // both kinds of strong link; weak links inside cells too
};

// The longest chain searched, in candidates, for every kind.
constexpr int kMostChainNodes = 24;

// The chains of one tier: every elimination or placement whose shortest
// chain of the kind has fewestNodes..mostNodes candidates, grouped by that
// chain (one step a chain). Without a sink, the step with the shortest
// chain (the first in scan order among equals).
bool FindChainTier(const CandidateGrid& grid, ChainLinks links, int fewestNodes, int mostNodes,
                   Technique technique, Step& step, StepSink* sink);

// "r5c7=2", the chains' name of a candidate.
std::string CandidateText(int cell, int digit);
