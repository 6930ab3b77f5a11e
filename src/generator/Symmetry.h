// The symmetries a generated puzzle's givens can keep, their names in one
// table (the word kavlet-cli takes, the dialog's menu item), and their
// orbits: the sets of cells that the symmetry maps onto each other, so that
// a puzzle keeps the symmetry exactly when each orbit is all given or all
// empty.
#pragma once

#include <string>
#include <vector>

#include "model/Texts.h"

enum class Symmetry {
    None,       // every cell its own orbit
    Rotate180,  // (r, c) with (8-r, 8-c)
    Rotate90,   // (r, c), (c, 8-r), (8-r, 8-c), (8-c, r)
    Mirror,     // (r, c) with (r, 8-c): left and right halves mirrored
    Diagonal,   // (r, c) with (c, r): mirrored in the main diagonal
};

struct SymmetryRow {
    Symmetry symmetry;
    const char* word;      // as typed: "rotate180"
    const char* menuText;  // the dialog's menu item: "180° rotation"
};

// In the order of the enum.
inline constexpr SymmetryRow kSymmetryRows[] = {
    {Symmetry::None, "none", text::kMenuNoSymmetry},
    {Symmetry::Rotate180, "rotate180", text::kMenuRotate180},
    {Symmetry::Rotate90, "rotate90", text::kMenuRotate90},
    {Symmetry::Mirror, "mirror", text::kMenuMirror},
    {Symmetry::Diagonal, "diagonal", text::kMenuDiagonal},
};

// "none", "rotate180", "rotate90", "mirror", "diagonal".
const char* SymmetryName(Symmetry symmetry);
// The dialog's menu item of the symmetry.
const char* SymmetryMenuText(Symmetry symmetry);
// The symmetry of one of those names; false when the name is none of them.
bool ParseSymmetry(const std::string& name, Symmetry& symmetry);
// Every name, in the order of the enum.
std::vector<std::string> SymmetryWords();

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
