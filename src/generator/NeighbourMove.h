// The {-n+m} move of the neighbourhood search: n givens (with a symmetry, n
// orbits of givens) taken away and m empty cells (orbits) given a digit,
// never one of those just cleared, the result kept only when the exact
// counter finds exactly one solution. Any board goes in; out comes a puzzle
// with one solution, or nothing.
#pragma once

#include "generator/Symmetry.h"
#include "model/Luach.h"

struct NeighbourMove {
    static constexpr int kMost = 3;  // the most orbits taken away or put in
    int remove = 1;
    int add = 1;
    Symmetry symmetry = Symmetry::None;
};

// One move from puzzle, its choices drawn from the calling thread's sequence
// of the program's random generator (the caller seeds it). The digits put in
// come from one of two solutions of the board with the givens taken away,
// so that the result has at least that solution. True with moved set when
// moved has exactly one solution and differs from puzzle; moved then keeps
// the symmetry whenever puzzle did. False, moved unspecified, when the
// draw gave nothing: too few givens or empty cells, values outside 0..9,
// no solution or more than one after the move.
bool MoveToNeighbour(const Luach& puzzle, const NeighbourMove& move, Luach& moved);
