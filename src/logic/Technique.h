// The rungs of the logical solver: each technique with its level, its
// weight and its finder, one row each in TechniqueRows.h. The weight
// (tenths) orders the ladder inside a level and is the score of a puzzle
// whose hardest step it is.
#pragma once

#include <string>

#include "logic/Levels.h"

class CandidateGrid;
struct Step;
class StepSink;
struct TechniqueInfo;

// Every technique the ladder knows: one value per row of TechniqueRows.h.
enum class Technique {
#define KAVLET_TECHNIQUE(value, ...) value,
#include "logic/TechniqueRows.h"
#undef KAVLET_TECHNIQUE
    // What no rung can do: one cell placed from the exact counter's solution.
    Search,
    kCount
};

// A finder: with sink null, fills step with the first instance of the
// row's technique on the grid (in its scan order) and returns true, or
// returns false (step then undefined). With a sink, hands every instance to
// it in turn (step is its scratch space) and returns true only when the
// sink stopped it. The row's n and m pick the member of the finder's family.
using TechniqueFinder = bool (*)(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink);

// One row of TechniqueRows.h.
struct TechniqueInfo {
    Technique technique;
    const char* name;       // "Hidden single", "X-Wing", ...
    const char* article;    // "a" or "an", for "look for an X-Wing"
    Level level;
    int weightTenths;       // 23 for 2.3
    const char* lookFor;    // what a hint tells one to look for: "a hidden single", "pointing candidates"
    TechniqueFinder find;   // null for Search
    int n;
    int m;
};

const TechniqueInfo& InfoOf(Technique technique);
inline const char* NameOf(Technique technique) { return InfoOf(technique).name; }
inline Level LevelOf(Technique technique) { return InfoOf(technique).level; }
inline int WeightOf(Technique technique) { return InfoOf(technique).weightTenths; }
// Runs the technique's finder (see TechniqueFinder); false for Search.
bool FindInstances(Technique technique, const CandidateGrid& grid, Step& step, StepSink* sink);

