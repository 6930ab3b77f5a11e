// The single-candidate pass: an empty cell whose row, column and box leave
// exactly one digit gets it. One placement per row and call; later rows of
// the same call already see it.
#include "solver/DeductionPasses.h"

int FillSingleCandidates(CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols, BoardMasks& masks)
{
    constexpr unsigned kAllDigits = 0x3FEu;  // bits 1..9
    // The box of cell (r, c) is boxRows * (r / boxRows) + c / boxCols, as
    // BoxOf and LinearIndex give it; the divisions by the caller's sizes
    // are done once a row and once a column, not for every cell.
    int colBoxes[9];
    for (int c = 0; c < 9; ++c)
        colBoxes[c] = Element(0, c, -1).BoxOf(boxRows, boxCols).col;
    int result = kPassNothing;
    for (int r = 0; r < 9; ++r) {
        const int rowBoxes = Element(r, 0, -1).BoxOf(boxRows, boxCols).LinearIndex(boxRows, boxCols);
        // Only the empty cells are looked at. Testing all nine without a
        // branch was tried: a third fewer mispredictions, twice the
        // instructions, slower overall.
        for (unsigned empty = masks.emptyInRow[r]; empty != 0; empty &= empty - 1) {
            const int c = __builtin_ctz(empty);
            const unsigned candidates =
                kAllDigits & ~(masks.digitsInRow[r] | masks.digitsInCol[c] | masks.digitsInBox[rowBoxes + colBoxes[c]]);
            // Exactly one bit. A cell without any candidate is passed over.
            if (candidates == 0 || (candidates & (candidates - 1)) != 0)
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
