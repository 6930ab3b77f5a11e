// The table of techniques, made from TechniqueRows.h, and Search, the step
// of the exact counter's solution that no rung gives (weighted above every
// rung).
#include "logic/Technique.h"

#include "logic/Finders.h"
#include "logic/Houses.h"
#include "logic/Propagation.h"

namespace {

constexpr TechniqueInfo kTable[] = {
#define KAVLET_TECHNIQUE(value, name, article, level, weight, lookFor, finder, n, m) \
    {Technique::value, name, article, Level::level, weight, lookFor, finder, static_cast<int>(n), static_cast<int>(m)},
#include "logic/TechniqueRows.h"
#undef KAVLET_TECHNIQUE
    {Technique::Search, "Search", "a", Level::Beyond, 100, "the next digit by search", nullptr, 0, 0},
};

}  // namespace

// The reference points into the constant table, so it stays valid for the whole run and callers
// may keep it.
const TechniqueInfo& InfoOf(Technique technique)
{
    // The cast to an unsigned type turns a negative value into a very large index, so the single
    // upper-bound test on the next line covers both ends.
    const size_t index = static_cast<size_t>(technique);
    // A value outside the table, kCount included, gets the Search row: level Beyond, weight 100.
    // The fallback is looked up by its enum value, so it still finds Search when techniques are
    // added after it.
    return kTable[index < sizeof kTable / sizeof kTable[0] ? index : static_cast<size_t>(Technique::Search)];
}

bool FindInstances(Technique technique, const CandidateGrid& grid, Step& step, StepSink* sink)
{
    const TechniqueInfo& row = InfoOf(technique);
    return row.find != nullptr && row.find(grid, row, step, sink);
}
