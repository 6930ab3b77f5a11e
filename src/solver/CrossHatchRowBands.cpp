// Band cross-hatching on the three bands of rows, step by step: the column
// pass with rows and columns exchanged. For each row r3 of a band, the columns
// v where the band's two other rows hold digits and r3 is empty; in each, the
// smallest digit that the two other columns of v's block hold and neither
// column v nor the box does goes to (r3, v), unless row r3 holds it already
// ("-6", contradiction).
#include "solver/DeductionPasses.h"

int CrossHatchRowBands(CellButtons& cellButtons, Soduco& state)
{
    int result = kPassNothing;
    for (int band = 0; band <= 6; band += 3) {
        for (int k = 0; k < 3; ++k) {
            // The row that must hold the empty cell, r3, is band+2, band, band+1.
            const int r1 = band + k % 3;
            const int r2 = band + (k + 1) % 3;
            const int r3 = band + (k + 2) % 3;
            // A placement fills only (r3, v) of a column already passed, so
            // the three views stay valid for the columns still to come.
            const Niple v1 = state.GetRow(r1);
            const Niple v2 = state.GetRow(r2);
            const Niple v3 = state.GetRow(r3);
            for (int start = 0; start <= 8;) {
                const int v = v3.FirstGapBetween(start, v1, v2);
                if (v == -1)
                    break;
                start = v + 1;
                const int block = 3 * (v / 3);
                const int o1 = v == block ? block + 1 : block;
                const int o2 = v == block + 2 ? block + 1 : block + 2;
                const int b = band + v / 3;
                const int d =
                    state.GetBox(b).DigitForcedBy(state.GetColumn(o1), state.GetColumn(o2), state.GetColumn(v));
                if (d == -1)
                    continue;
                // d stands neither in column v nor in box b: only row r3 can block it.
                if (state.IsDigitBlocked(Element(r3, v, d)) == 1) {
                    cellButtons.At(r3, v).SetText("-6");
                    return kPassContradiction;
                }
                result = kPassProgress;
                PlaceDerivedDigit(cellButtons, state, Element(r3, v, d));
            }
        }
    }
    return result;
}
