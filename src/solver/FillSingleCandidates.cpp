// The single-candidate pass: an empty cell whose row, column and box leave
// exactly one digit gets it. One placement per row and call; later rows of
// the same call already see it.
#include "solver/DeductionPasses.h"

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

}  // namespace

int FillSingleCandidates(CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols, BoardMasks& masks)
{
    constexpr unsigned kAllDigits = 0x3FEu;  // bits 1..9
    // The solve always asks for boxes of 3 x 3: their tables are made once,
    // since eighteen divisions by the sizes cost a third of a call.
    static const BoxTables kThreeByThree = MakeBoxTables(3, 3);
    const BoxTables boxes = boxRows == 3 && boxCols == 3 ? kThreeByThree : MakeBoxTables(boxRows, boxCols);
    int result = kPassNothing;
    for (int r = 0; r < 9; ++r) {
        const int rowBoxes = boxes.rowBoxes[r];
        const unsigned rowDigits = masks.digitsInRow[r];
        // Only the empty cells are looked at. Testing all nine without a
        // branch was tried: a third fewer mispredictions, twice the
        // instructions, slower overall.
        for (unsigned empty = masks.emptyInRow[r]; empty != 0; empty &= empty - 1) {
            const int c = __builtin_ctz(empty);
            const unsigned candidates =
                kAllDigits & ~(rowDigits | masks.digitsInCol[c] | masks.digitsInBox[rowBoxes + boxes.colBoxes[c]]);
            // Exactly one bit (x ^ (x - 1) exceeds x - 1 only for a power of
            // two). A cell without any candidate is passed over.
            if ((candidates ^ (candidates - 1)) <= candidates - 1)
                continue;
            const int d = __builtin_ctz(candidates);
            result = kPassProgress;
            state.PushDerived(Element(r, c, d));
            state.values.At(r, c) = d;
            state.SyncBoxValue(r, c);
            masks.Place(r, c, d);
            cellButtons.At(r, c).SetText(DigitText(d));
            break;
        }
    }
    return result;
}

int FillSingleCandidates(CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols)
{
    BoardMasks masks(state);
    return FillSingleCandidates(cellButtons, state, boxRows, boxCols, masks);
}
