// X-Chain: an alternating chain of one digit, strong links where a house
// holds the digit in two places; the cells seeing both ends lose it. Tiers
// by the number of candidates in the chain.
#include "logic/Chains.h"
#include "logic/Finders.h"

bool FindXChain6(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::SingleDigit, 0, 6, Technique::XChain6, step, sink);
}
bool FindXChain8(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::SingleDigit, 7, 8, Technique::XChain8, step, sink);
}
bool FindXChain10(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::SingleDigit, 9, 10, Technique::XChain10, step, sink);
}
bool FindXChain14(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::SingleDigit, 11, 14, Technique::XChain14, step, sink);
}
bool FindXChain20(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::SingleDigit, 15, 20, Technique::XChain20, step, sink);
}
