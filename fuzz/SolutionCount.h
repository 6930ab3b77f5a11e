// The solution counter behind the solve target's oracle: bitmask
// backtracking with naked and hidden singles, sharing no code with the
// program's solver, and bounded by a budget of search nodes. The plain
// counter of the test support has no propagation: on some sparse grids the
// fuzzer finds, it searched for 40 s where this one needs milliseconds.
#pragma once

#include <string>

// The number of solutions of an 81-character board ('1'-'9' givens, anything
// else empty), counting no further than cap; -1 when the budget of search
// nodes ran out before the count was settled.
int CountSolutionsWithin(const std::string& board, int cap, long budget);
