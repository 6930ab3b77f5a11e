// Judges the logical solver's steps against a board's solution: every
// elimination removes a digit the solution does not hold there, every
// placement puts the solution's digit, and a whole path ends on the solution.
#pragma once

#include <string>
#include <vector>

#include "logic/Step.h"
#include "model/Luach.h"

// Empty when step agrees with solution; else what is wrong.
std::string StepFault(const Step& step, const Luach& solution);

// Empty when every step of path agrees with solution, each fits the grid it
// meets (starting from board) and the last one leaves the grid equal to
// solution; else what is wrong, naming the step.
std::string PathFault(const Luach& board, const std::vector<Step>& path, const Luach& solution);
