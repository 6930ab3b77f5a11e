// The single-candidate pass on board masks: only the empty cells of a row
// are visited, each cell's candidates are the digits that none of its row,
// column and box masks holds.
#include "solver/MaskedPasses.h"

namespace {

// The box of cell (r, c) is rowBoxes[r] + colBoxes[c]: boxRows * (r / boxRows)
// + c / boxCols, as BoxOf and LinearIndex give it.
struct BoxTables {
    int rowBoxes[9];
    int colBoxes[9];
};

BoxTables MakeBoxTables(int boxRows, int boxCols)
{
    BoxTables tables{};
    for (int i = 0; i < 9; ++i) {
        tables.rowBoxes[i] = Element(i, 0, -1).BoxOf(boxRows, boxCols).LinearIndex(boxRows, boxCols);
        tables.colBoxes[i] = Element(0, i, -1).BoxOf(boxRows, boxCols).col;
    }
    return tables;
}

const BoxTables kThreeByThree = MakeBoxTables(3, 3);

}  // namespace

int FillSingleCandidates(CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols, BoardMasks& masks)
{
    const BoxTables boxes = boxRows == 3 && boxCols == 3 ? kThreeByThree : MakeBoxTables(boxRows, boxCols);
    int result = kPassNothing;
    for (int r = 0; r < 9; ++r) {
        const int rowBoxes = boxes.rowBoxes[r];
        const unsigned rowDigits = masks.digitsInRow[r];
        for (unsigned empty = masks.emptyInRow[r]; empty != 0; empty &= empty - 1) {
            const int c = __builtin_ctz(empty);
            const unsigned candidates =
                kAllDigits & ~(rowDigits | masks.digitsInCol[c] | masks.digitsInBox[rowBoxes + boxes.colBoxes[c]]);
            // Exactly one candidate; a cell without any is passed over.
            if (candidates == 0 || (candidates & (candidates - 1)) != 0)
                continue;
            const int d = __builtin_ctz(candidates);
            PlaceDerivedDigit(cellButtons, state, Element(r, c, d));
            masks.Place(r, c, d);
            result = kPassProgress;
            break;
        }
    }
    return result;
}
