// X-Chain: an alternating chain of one digit, strong links where a house
// holds the digit in two places; the cells seeing both ends lose it. Tiers
// by the number of candidates in the chain.
#include "logic/Chains.h"
#include "logic/Finders.h"

// The chains of row.n to row.m candidates.
bool FindXChain(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::SingleDigit, row.n, row.m, row.technique, step, sink);
}
