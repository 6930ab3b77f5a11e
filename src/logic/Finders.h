// The finders of the techniques' rows (see TechniqueFinder in Technique.h),
// one file for each finder; a family of techniques that differ only in a
// size, a type or a kind shares one finder and tells its members apart by
// the row's n and m, as the finder's file says. Each fills step with the
// first instance in its scan order and returns true, or returns false;
// with a sink, each instance in turn goes to the sink. A step it gives
// always changes the grid.
#pragma once

#include "logic/CandidateGrid.h"
#include "logic/Step.h"

// Which pair of strong links FindLinkPair looks for (its n).
enum class LinkPairShape { Skyscraper, Kite, Other };

#define KAVLET_TECHNIQUE(value, name, article, level, weight, lookFor, finder, n, m) \
    bool finder(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink);
#include "logic/TechniqueRows.h"
#undef KAVLET_TECHNIQUE
