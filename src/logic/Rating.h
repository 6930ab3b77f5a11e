// The rating of a puzzle by the logical solver: the level of the hardest
// technique on its path, the weight of the hardest step, and the path
// itself. Defined only for a board with exactly one solution.
#pragma once

#include <vector>

#include "logic/Step.h"
#include "logic/Technique.h"
#include "model/Luach.h"

struct Rating {
    enum class Outcome { Rated, NoSolution, NotUnique };
    Outcome outcome = Outcome::NoSolution;
    Level level = Level::Easy;             // Rated only
    int scoreTenths = 0;                   // the hardest step's weight; Rated only
    Technique hardest = Technique::FullHouse;  // the hardest step's technique; Rated only
    int steps = 0;                         // the steps of the path; Rated only
};

// Rates a board of values 0..9 (0 empty). A complete board is Rated with
// no steps: Easy, score 0, hardest FullHouse. A value outside 0..9 or givens
// that collide give NoSolution. Thread-safe.
Rating RatePuzzle(const Luach& board);
// The same, and path filled with every step (empty unless Rated).
Rating RatePuzzle(const Luach& board, std::vector<Step>& path);

// The rating with a ceiling, for a board already known to have exactly one
// solution (nothing is counted): the path runs only the rungs up to
// ceiling, so a puzzle that needs a harder one is given up on as soon as
// none of them applies. True with rating set, exactly RatePuzzle's, when they
// solve it; false otherwise. A ceiling of Beyond is RatePuzzle itself.
bool RateUnderCeiling(const Luach& board, Level ceiling, Rating& rating);

// Which of two steps is the harder: by level, then weight.
bool HarderThan(Technique a, Technique b);
