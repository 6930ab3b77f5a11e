/*
 * Fills Sudoku cells by plain scans of rows, columns and boxes: two passes work through bands of
 * three columns or rows, a third looks for empty cells with one digit left. A digit found is
 * pushed as a derived element, written to the board and shown on its button, so later steps of the
 * same pass build on it. The passes return 1 if they placed anything and 0 if not; the band passes
 * stop with 2 on a blocked digit.
 */
#include "ReferencePasses.h"

#include <string>

namespace {

int BoxNumberOf(int r, int c, int boxRows, int boxCols)
{
    return Element(r, c, -1).BoxOf(boxRows, boxCols).LinearIndex(boxRows, boxCols);
}

void Place(CellButtons& cellButtons, Soduco& state, int r, int c, int d)
{
    state.PushDerived(Element(r, c, d));
    state.SetCell(Element(r, c, d));
    cellButtons.At(r, c).SetText(std::to_string(d));
}

}  // namespace

int ReferenceCrossHatchColumnBands(CellButtons& cellButtons, Soduco& state)
{
    int result = 0;
    for (int band = 0; band <= 6; band += 3) {
        for (int k = 0; k < 3; ++k) {
            // Each column of the band takes one turn as c3, the column being filled: band 3 gives
            // (3, 4, 5), (4, 5, 3), (5, 3, 4).
            const int c1 = band + k % 3;
            const int c2 = band + (k + 1) % 3;
            const int c3 = band + (k + 2) % 3;
            const Niple v1 = state.GetColumn(c1);
            const Niple v2 = state.GetColumn(c2);
            const Niple v3 = state.GetColumn(c3);
            int start = 0;
            while (start >= 0 && start <= 8) {
                const int v = v3.FirstGapBetween(start, v1, v2);
                if (v == -1)
                    break;
                // The three columns were read before this loop, so the search resumes below v
                // rather than meeting a cell just filled.
                start = v + 1;
                const int block = 3 * (v / 3);
                // The other two rows of v's block: v = 4 gives 3 and 5, v = 5 gives 3 and 4.
                const int o1 = v == block ? block + 1 : block;
                const int o2 = v == block + 2 ? block + 1 : block + 2;
                const int b = 3 * (v / 3) + band / 3;
                const int d = state.GetBox(b).DigitForcedBy(state.GetRow(o1), state.GetRow(o2), state.GetRow(v));
                if (d == -1)
                    continue;
                // Cells placed earlier in this pass stay on the board and recorded; only the
                // blocked digit is left out.
                if (state.IsDigitBlocked(Element(v, c3, d)) == 1) {
                    cellButtons.At(v, c3).SetText("-5");
                    return 2;
                }
                result = 1;
                Place(cellButtons, state, v, c3, d);
            }
        }
    }
    return result;
}

int ReferenceCrossHatchRowBands(CellButtons& cellButtons, Soduco& state)
{
    int result = 0;
    for (int band = 0; band <= 6; band += 3) {
        for (int k = 0; k < 3; ++k) {
            const int r1 = band + k % 3;
            const int r2 = band + (k + 1) % 3;
            const int r3 = band + (k + 2) % 3;
            const Niple v1 = state.GetRow(r1);
            const Niple v2 = state.GetRow(r2);
            const Niple v3 = state.GetRow(r3);
            int start = 0;
            while (start >= 0 && start <= 8) {
                const int v = v3.FirstGapBetween(start, v1, v2);
                if (v == -1)
                    break;
                start = v + 1;
                const int block = 3 * (v / 3);
                const int o1 = v == block ? block + 1 : block;
                const int o2 = v == block + 2 ? block + 1 : block + 2;
                // Here the band picks the row of boxes and v the box within it: band 6, v = 4
                // gives box 7.
                const int b = 3 * (band / 3) + v / 3;
                const int d =
                    state.GetBox(b).DigitForcedBy(state.GetColumn(o1), state.GetColumn(o2), state.GetColumn(v));
                if (d == -1)
                    continue;
                if (state.IsDigitBlocked(Element(r3, v, d)) == 1) {
                    cellButtons.At(r3, v).SetText("-6");
                    return 2;
                }
                result = 1;
                Place(cellButtons, state, r3, v, d);
            }
        }
    }
    return result;
}

int ReferenceFillSingleCandidates(CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols)
{
    int result = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            if (state.values.At(r, c) != 0)
                continue;
            const Niple presence =
                state.GetBox(BoxNumberOf(r, c, boxRows, boxCols)).Presence(state.GetRow(r), state.GetColumn(c));
            // A cell with no digit left is skipped as well, so this pass reports no contradiction.
            if (presence.CountEmpty() != 1)
                continue;
            const int d = presence.FirstEmpty();
            result = 1;
            state.PushDerived(Element(r, c, d));
            state.values.At(r, c) = d;
            // No digit is passed here, so values must already hold it.
            state.SyncBoxValue(r, c);
            cellButtons.At(r, c).SetText(std::to_string(d));
            // Ends the row after one fill; the next row reads its groups afresh and sees it.
            break;
        }
    }
    return result;
}
