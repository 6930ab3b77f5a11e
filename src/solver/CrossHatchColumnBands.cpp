// Band cross-hatching on the three bands of columns, step by step: for each
// column c3 of a band, the rows v where the band's two other columns hold
// digits and c3 is empty; in each, the smallest digit that the two other rows
// of v's block hold and neither row v nor the box does goes to (v, c3), unless
// column c3 holds it already ("-5", contradiction).
#include "solver/DeductionPasses.h"

int CrossHatchColumnBands(CellButtons& cellButtons, Soduco& state)
{
    int result = kPassNothing;
    for (int band = 0; band <= 6; band += 3) {
        for (int k = 0; k < 3; ++k) {
            // The column that must hold the empty cell, c3, is band+2, band, band+1.
            const int c1 = band + k % 3;
            const int c2 = band + (k + 1) % 3;
            const int c3 = band + (k + 2) % 3;
            // A placement fills only (v, c3) of a row already passed, so the
            // three views stay valid for the rows still to come.
            const Niple v1 = state.GetColumn(c1);
            const Niple v2 = state.GetColumn(c2);
            const Niple v3 = state.GetColumn(c3);
            for (int start = 0; start <= 8;) {
                const int v = v3.FirstGapBetween(start, v1, v2);
                if (v == -1)
                    break;
                start = v + 1;
                const int block = 3 * (v / 3);
                const int o1 = v == block ? block + 1 : block;
                const int o2 = v == block + 2 ? block + 1 : block + 2;
                const int b = block + band / 3;
                const int d = state.GetBox(b).DigitForcedBy(state.GetRow(o1), state.GetRow(o2), state.GetRow(v));
                if (d == -1)
                    continue;
                // d stands neither in row v nor in box b: only column c3 can block it.
                if (state.IsDigitBlocked(Element(v, c3, d)) == 1) {
                    cellButtons.At(v, c3).SetText("-5");
                    return kPassContradiction;
                }
                result = kPassProgress;
                PlaceDerivedDigit(cellButtons, state, Element(v, c3, d));
            }
        }
    }
    return result;
}
