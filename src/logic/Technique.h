// The rungs of the logical solver: each technique with its level and its
// weight, in one table. The weight (tenths) orders the ladder inside a level
// and is the score of a puzzle whose hardest step it is.
#pragma once

#include <string>

#include "logic/Levels.h"

// Every technique the ladder knows. New techniques are added at the end
// (before kCount) with a row in the table of Technique.cpp.
enum class Technique {
    FullHouse,
    HiddenSingleBox,
    HiddenSingleLine,
    NakedSingle,
    Pointing,
    Claiming,
    LockedPair,
    NakedPair,
    HiddenPair,
    LockedTriple,
    NakedTriple,
    HiddenTriple,
    XWing,
    FinnedXWing,
    SashimiXWing,
    Swordfish,
    XYWing,
    XYZWing,
    UniqueRectangle1,
    UniqueRectangle2,
    UniqueRectangle3,
    UniqueRectangle4,
    NakedQuad,
    Jellyfish,
    HiddenQuad,
    BugPlusOne,
    Skyscraper,
    TwoStringKite,
    TurbotFish,
    EmptyRectangle,
    WWing,
    RemotePair,
    SimpleColouring,
    // Fiendish. A chain's number is the most candidates its tier holds.
    FinnedSwordfish,
    SashimiSwordfish,
    FinnedJellyfish,
    SashimiJellyfish,
    XChain6,
    XChain8,
    XChain10,
    XChain14,
    XChain20,
    XYChain8,
    XYChain10,
    XYChain12,
    XYChain16,
    XYChain24,
    Aic6,
    Aic8,
    Aic10,
    Aic14,
    Aic18,
    Aic24,
    SueDeCoq,
    AlsXZ,
    AlsXYWing,
    // Diabolical
    ContradictionChain,
    CellForcingChain,
    HouseForcingChain,
    DynamicContradiction,
    DynamicCellForcing,
    DynamicHouseForcing,
    DynamicLockedContradiction,
    DynamicLockedCellForcing,
    DynamicLockedHouseForcing,
    // What no rung can do: one cell placed from the exact counter's solution.
    Search,
    kCount
};

struct TechniqueInfo {
    Technique technique;
    const char* name;       // "Hidden single", "X-Wing", ...
    const char* article;    // "a" or "an", for "look for an X-Wing"
    Level level;
    int weightTenths;       // 23 for 2.3
    const char* lookFor;    // what a hint tells one to look for: "a hidden single", "pointing candidates"
};

const TechniqueInfo& InfoOf(Technique technique);
inline const char* NameOf(Technique technique) { return InfoOf(technique).name; }
inline Level LevelOf(Technique technique) { return InfoOf(technique).level; }
inline int WeightOf(Technique technique) { return InfoOf(technique).weightTenths; }
