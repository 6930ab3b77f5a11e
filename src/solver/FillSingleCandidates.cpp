// The single-candidate pass, step by step: an empty cell whose row, column
// and box leave exactly one digit gets it. One placement per row and call,
// the first such cell of the row; later rows of the same call already see it.
#include "solver/DeductionPasses.h"

int FillSingleCandidates(CellButtons& cellButtons, Soduco& state)
{
    int result = kPassNothing;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (state.values.At(r, c) != 0)
                continue;
            const Niple presence = state.DigitsAround(r, c);
            if (presence.CountEmpty() != 1)
                continue;
            result = kPassProgress;
            PlaceDerivedDigit(cellButtons, state, Element(r, c, presence.FirstEmpty()));
            break;
        }
    }
    return result;
}
