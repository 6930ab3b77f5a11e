// An independent reference solver: plain bitmask backtracking, sharing no
// code with the program's solver, used as an oracle in tests.
#pragma once

#include <string>

// Number of solutions of an 81-character board ('1'-'9' givens, anything
// else empty), counting no further than cap.
int CountSolutions(const std::string& board, int cap);
// True when grid (81 characters) is a complete valid solution keeping every
// given digit of puzzle.
bool IsSolutionOf(const std::string& grid, const std::string& puzzle);
// True when no row, column or box of the board repeats a digit.
bool HasNoCollision(const std::string& board);
