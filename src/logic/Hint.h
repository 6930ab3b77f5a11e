// The hint of the logical solver for a board in play (the givens and the
// digits typed so far): what to look for first, then the whole step with
// the cells that prove it, and the digit it lets one place.
#pragma once

#include <string>
#include <vector>

#include "logic/Step.h"
#include "model/Luach.h"

struct Hint {
    enum class Outcome { Step, Solved, NoSolution, NotUnique };
    Outcome outcome = Outcome::NoSolution;
    // Outcome::Step: the step shown, then, when it only eliminates, the steps
    // after it up to and including the first one that places a digit.
    std::vector<Step> steps;
    CellDigit placement{-1, 0};  // what "apply" places (Outcome::Step)
    // Outcome::NoSolution: the most recently typed cell whose digit, taken
    // away alone, gives the board a solution again; -1 when there is none.
    int culprit = -1;
    std::string first;   // "Hint: look for a hidden single in box 5."
    std::string second;  // every step's sentence, one a line
};

// The hint for a board of values 0..9 (0 empty); typed lists the cells the
// player filled, oldest first (cells not holding a digit are passed over).
// A value outside 0..9 or colliding digits give NoSolution.
Hint MakeHint(const Luach& board, const std::vector<int>& typed);
