// XY-Chain: a chain of cells with two candidates each, neighbours sharing a
// digit, both ends holding z; the cells seeing both ends lose z. Tiers by
// the number of candidates (twice the cells) in the chain.
#include "logic/Chains.h"
#include "logic/Finders.h"

// The chains of row.n to row.m candidates.
bool FindXYChain(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::BivalueCells, row.n, row.m, row.technique, step, sink);
}
