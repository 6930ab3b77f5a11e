// Alternating inference chains and discontinuous nice loops with links of
// both kinds (houses with two places of a digit, cells with two
// candidates): a candidate weakly linked to both ends goes; a chain back to
// its start places it. Tiers by the number of candidates in the chain.
#include "logic/Chains.h"
#include "logic/Finders.h"

// The chains of row.n to row.m candidates.
bool FindAic(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::Mixed, row.n, row.m, row.technique, step, sink);
}
