// Alternating inference chains and discontinuous nice loops with links of
// both kinds (houses with two places of a digit, cells with two
// candidates): a candidate weakly linked to both ends goes; a chain back to
// its start places it. Tiers by the number of candidates in the chain.
#include "logic/Chains.h"
#include "logic/Finders.h"

bool FindAic6(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::Mixed, 0, 6, Technique::Aic6, step, sink);
}
bool FindAic8(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::Mixed, 7, 8, Technique::Aic8, step, sink);
}
bool FindAic10(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::Mixed, 9, 10, Technique::Aic10, step, sink);
}
bool FindAic14(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::Mixed, 11, 14, Technique::Aic14, step, sink);
}
bool FindAic18(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::Mixed, 15, 18, Technique::Aic18, step, sink);
}
bool FindAic24(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindChainTier(grid, ChainLinks::Mixed, 19, 24, Technique::Aic24, step, sink);
}
