// The search's {-n+m} move on arbitrary boards: the first three bytes choose
// how many orbits are taken away and put in, the symmetry and the draws'
// seed; the rest are the cell texts, read as the dialog reads them. The move
// gives nothing or a puzzle with exactly one solution by the reference
// counter, of digits 1..9, that differs from the board by exactly that many
// orbits of givens taken away and orbits put in, and keeps the symmetry
// when the board had it.
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "ReferenceCounter.h"
#include "board/CellText.h"
#include "formats/BoardLine.h"
#include "generator/NeighbourMove.h"
#include "generator/Symmetry.h"
#include "model/Random.h"

namespace {

constexpr Symmetry kSymmetries[] = {Symmetry::None, Symmetry::Rotate180, Symmetry::Rotate90, Symmetry::Mirror,
                                    Symmetry::Diagonal};

// The orbits that changed, as taken away (all given before, all empty
// after) or put in (all empty before, all digits after); false when an
// orbit changed in any other way.
bool SplitChanges(const Luach& before, const Luach& after, Symmetry symmetry, int& removed, int& added)
{
    removed = added = 0;
    for (const std::vector<int>& orbit : OrbitsOf(symmetry)) {
        int gone = 0, put = 0, same = 0;
        for (int cell : orbit) {
            if (before.cells[cell] == after.cells[cell])
                ++same;
            else if (before.cells[cell] != 0 && after.cells[cell] == 0)
                ++gone;
            else if (before.cells[cell] == 0 && after.cells[cell] >= 1 && after.cells[cell] <= 9)
                ++put;
        }
        const int size = static_cast<int>(orbit.size());
        if (same == size)
            continue;
        if (gone == size)
            ++removed;
        else if (put == size)
            ++added;
        else
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    NeighbourMove move;
    move.remove = data[0] % (NeighbourMove::kMost + 1);
    move.add = (data[0] / (NeighbourMove::kMost + 1)) % (NeighbourMove::kMost + 1);
    move.symmetry = kSymmetries[data[1] % 5];
    const unsigned seed = data[2];
    TextDialog dialog;
    FillCells(dialog, data + 3, size - 3);
    Luach board;
    for (int i = 0; i < 81; ++i)
        board.cells[i] = CellValue(dialog.cells[i].Text());

    SeedRandom(seed);
    Luach moved;
    if (!MoveToNeighbour(board, move, moved))
        return 0;
    const std::string where = FormatBoardLine(board) + " -" + std::to_string(move.remove) + "+" +
                              std::to_string(move.add) + " " + SymmetryName(move.symmetry) + " gave " +
                              FormatBoardLine(moved);
    for (int v : moved.cells)
        FUZZ_CHECK(v >= 0 && v <= 9, "a value outside 0..9: " + where);
    FUZZ_CHECK(!(moved == board), "the board itself: " + where);
    FUZZ_CHECK(ReferenceCountSolutions(moved, 2).count == 1, "not exactly one solution: " + where);
    int removed = 0, added = 0;
    FUZZ_CHECK(SplitChanges(board, moved, move.symmetry, removed, added), "an orbit half changed: " + where);
    FUZZ_CHECK(removed == move.remove && added == move.add,
               std::to_string(removed) + " orbits taken away and " + std::to_string(added) + " put in: " + where);
    if (KeepsSymmetry(board, move.symmetry))
        FUZZ_CHECK(KeepsSymmetry(moved, move.symmetry), "the symmetry lost: " + where);
    return 0;
}
