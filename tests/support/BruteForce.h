// An independent solution counter for tests, benchmarks and fuzz targets:
// plain backtracking over 81-character boards, sharing no code with the
// program's solver, so that it can judge the solver's counts.
#pragma once

#include <string>
#include <vector>

// The number of solutions of an 81-character board ('1'-'9' givens, anything
// else empty), counting no further than cap. A board whose givens repeat a
// digit in a row, column or box has 0. When solutions is given, it receives
// the solutions found, in the order found, as 81-character lines of digits.
int BruteForceCount(const std::string& board81, int cap, std::vector<std::string>* solutions = nullptr);
// The same within a budget of search nodes; -1 when the budget ran out
// before the count was settled (solutions then holds those found so far).
int BruteForceCountWithin(const std::string& board81, int cap, long budget,
                          std::vector<std::string>* solutions = nullptr);

// True when grid (81 characters) is a complete valid solution keeping every
// given digit of puzzle.
bool IsSolutionOf(const std::string& grid, const std::string& puzzle);
// True when no row, column or box of the board repeats a digit.
bool HasNoCollision(const std::string& board);
