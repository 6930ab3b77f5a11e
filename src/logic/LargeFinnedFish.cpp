// Finned and sashimi Swordfish and Jellyfish: the finned fish of three and
// four base lines (see FinnedFish.h).
#include "logic/FinnedFish.h"
#include "logic/Finders.h"

bool FindFinnedSwordfish(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindFinnedFish(grid, 3, false, Technique::FinnedSwordfish, step, sink);
}
bool FindSashimiSwordfish(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindFinnedFish(grid, 3, true, Technique::SashimiSwordfish, step, sink);
}
bool FindFinnedJellyfish(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindFinnedFish(grid, 4, false, Technique::FinnedJellyfish, step, sink);
}
bool FindSashimiJellyfish(const CandidateGrid& grid, Step& step, StepSink* sink)
{
    return FindFinnedFish(grid, 4, true, Technique::SashimiJellyfish, step, sink);
}
