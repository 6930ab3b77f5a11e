// Carving a complete grid into a puzzle by orbits of a symmetry: an orbit's
// givens are cleared together, and only while the puzzle keeps exactly one
// solution (the exact counter decides). Clearing more givens never removes a
// solution, so an orbit that cannot be cleared now never can later, and one
// pass leaves no orbit that could still be cleared.
#pragma once

#include <functional>
#include <vector>

#include "generator/Symmetry.h"
#include "model/Luach.h"

// Exactly one solution, by the exact counter.
bool HasOneSolution(const Luach& puzzle);

// A further test a cleared orbit must pass to stay cleared (the puzzle as it
// would be, with exactly one solution); none when empty.
using CarveTest = std::function<bool(const Luach& puzzle)>;

// One pass over order (indices into OrbitsOf(symmetry)): each orbit whose
// cells are all given is cleared when the puzzle then has exactly one
// solution and passes test. puzzle must have exactly one solution.
// Returns how many orbits were cleared.
int CarveOrbits(Luach& puzzle, Symmetry symmetry, const std::vector<int>& order, const CarveTest& test = CarveTest());

// No single given can be cleared without a second solution (and the puzzle
// has exactly one).
bool IsMinimal(const Luach& puzzle);
// No orbit of givens can be cleared without a second solution.
bool IsOrbitMinimal(const Luach& puzzle, Symmetry symmetry);
