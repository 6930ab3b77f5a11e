// The symmetries a generated puzzle's givens can keep, and their orbits: the
// sets of cells that the symmetry maps onto each other, so that a puzzle
// keeps the symmetry exactly when each orbit is all given or all empty.
#pragma once

#include <string>
#include <vector>

enum class Symmetry {
    None,       // every cell its own orbit
    Rotate180,  // (r, c) with (8-r, 8-c)
    Rotate90,   // (r, c), (c, 8-r), (8-r, 8-c), (8-c, r)
    Mirror,     // (r, c) with (r, 8-c): left and right halves mirrored
    Diagonal,   // (r, c) with (c, r): mirrored in the main diagonal
};

// "none", "rotate180", "rotate90", "mirror", "diagonal".
const char* SymmetryName(Symmetry symmetry);
// The symmetry of one of those names; false when the name is none of them.
bool ParseSymmetry(const std::string& name, Symmetry& symmetry);

// The orbits of the 81 cells (indices 9 * row + col), each in ascending order,
// ordered by their first cell. Every cell stands in exactly one.
const std::vector<std::vector<int>>& OrbitsOf(Symmetry symmetry);

// True when every orbit of the symmetry is all filled or all empty on board.
template <typename Board>
bool KeepsSymmetry(const Board& board, Symmetry symmetry)
{
    for (const std::vector<int>& orbit : OrbitsOf(symmetry)) {
        const bool filled = board.cells[orbit.front()] != 0;
        for (int cell : orbit) {
            if ((board.cells[cell] != 0) != filled)
                return false;
        }
    }
    return true;
}
