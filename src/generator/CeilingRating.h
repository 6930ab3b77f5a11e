// The logical solver's rating with a ceiling: the ladder run with only its
// rungs up to a level, so that a puzzle harder than that is given up on as
// soon as no such rung applies, without the costly rungs above. The path is
// the one the full rating takes (a round of the lowest rung's instances at a time), so a puzzle
// rated under the ceiling gets exactly RatePuzzle's level, score and steps.
#pragma once

#include "logic/Rating.h"
#include "model/Luach.h"

// For a board with exactly one solution: true with rating set when the
// rungs up to ceiling solve it; false when it needs a harder one. A ceiling
// of Beyond is the full rating (always true).
bool RateUnderCeiling(const Luach& board, Level ceiling, Rating& rating);

// Whether the ladder has a rung of the level (Beyond: the Search step).
bool LadderHasLevel(Level level);
