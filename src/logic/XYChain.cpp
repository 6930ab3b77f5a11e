// XY-Chain: a chain of cells with two candidates each, neighbours sharing a
// digit, both ends holding z; the cells seeing both ends lose z. Tiers by
// the number of candidates (twice the cells) in the chain.
#include "logic/Chains.h"
#include "logic/Finders.h"

bool FindXYChain8(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::BivalueCells, 0, 8, Technique::XYChain8, step, sink);
}
bool FindXYChain10(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::BivalueCells, 9, 10, Technique::XYChain10, step, sink);
}
bool FindXYChain12(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::BivalueCells, 11, 12, Technique::XYChain12, step, sink);
}
bool FindXYChain16(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::BivalueCells, 13, 16, Technique::XYChain16, step, sink);
}
bool FindXYChain24(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::BivalueCells, 17, 24, Technique::XYChain24, step, sink);
}
