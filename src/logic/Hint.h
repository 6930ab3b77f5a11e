// The hint of the logical solver for a board in play (the givens and the
// digits typed so far, with the candidates earlier hints eliminated): what
// to look for first, then the steps that lead to one digit, only those the
// digit needs, with the cells that prove them.
#pragma once

#include <string>
#include <vector>

#include "logic/Notation.h"
#include "logic/Step.h"
#include "model/Luach.h"

struct Hint {
    enum class Outcome { Step, Solved, NoSolution, NotUnique };
    Outcome outcome = Outcome::NoSolution;
    // Outcome::Step: the steps the placement needs, in the order they are
    // made, then the step that places the digit (always the last).
    std::vector<Step> steps;
    CellDigit placement{-1, 0};  // what "apply" places (Outcome::Step)
    // Outcome::NoSolution: the most recently typed cell whose digit, taken
    // away alone, gives the board a solution again, and that digit; -1 and 0
    // when there is none.
    int culprit = -1;
    int culpritDigit = 0;
};

// The hint for a board of values 0..9 (0 empty); typed lists the cells the
// player filled, oldest first (cells not holding a digit are passed over);
// known holds the candidates earlier hints eliminated on this board or one
// it grew from: the hint starts from the candidates without them (one the
// board's solution needs, or of a filled cell, is passed over). A value
// outside 0..9 or colliding digits give NoSolution.
Hint MakeHint(const Luach& board, const std::vector<int>& typed, const std::vector<CellDigit>& known = {});

// The first stage: "Hint: look for a hidden single in box 4." (the house of
// the first step the placement needs, or of the placing step itself; a
// naked single's box), or what the board is ("Hint: the board is solved.").
std::string HintFirstStage(const Hint& hint, Notation notation);
// The second stage: every step's sentence, one a line; for a board without
// a step, the one line of what it is (and, without a solution, the digit
// to take back).
std::string HintSteps(const Hint& hint, Notation notation);
// The second stage in one short line, for a box of one line: "Hint: hidden
// single in column C." (the placing step and its house, and how many steps
// it needs before it); for a board without a step, as HintSteps.
std::string HintShort(const Hint& hint, Notation notation);

// Whether the pattern of step still stands on grid as it was found (the
// same technique on the same proving cells, making at least the same
// eliminations and placements, as far as the grid still allows them);
// found, when given, gets the pattern as it stands on grid.
bool StepHolds(const CandidateGrid& grid, const Step& step, Step* found = nullptr);
