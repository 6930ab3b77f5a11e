// Band cross-hatching, step by step, written once for both orientations:
// the lines of a band are columns and the cross lines rows, or the other
// way round, and the rule reads each through its view. For each line l3 of
// a band, the cross lines v where the band's two other lines hold digits
// and l3 is empty; in each, the smallest digit that the two other cross
// lines of v's block hold and neither v nor the box does goes to the cell
// of l3 on v, unless l3 holds it already (a contradiction, marked).
#include "solver/DeductionPasses.h"

namespace {

// How one orientation walks the board.
struct Orientation {
    Niple (Soduco::*line)(int) const;   // the view of a line of a band
    Niple (Soduco::*cross)(int) const;  // the view of a cross line
    bool linesAreColumns;
    const char* marker;  // the text of a contradiction's cell
};

constexpr Orientation kColumnBands = {&Soduco::GetColumn, &Soduco::GetRow, true, "-5"};
constexpr Orientation kRowBands = {&Soduco::GetRow, &Soduco::GetColumn, false, "-6"};

int CrossHatchBands(CellButtons& cellButtons, Soduco& state, const Orientation& walk)
{
    auto line = [&](int i) { return (state.*walk.line)(i); };
    auto cross = [&](int i) { return (state.*walk.cross)(i); };
    int result = kPassNothing;
    for (int band = 0; band <= 6; band += 3) {
        for (int k = 0; k < 3; ++k) {
            // The line that must hold the empty cell, l3, is band+2, band, band+1.
            const int l1 = band + k % 3;
            const int l2 = band + (k + 1) % 3;
            const int l3 = band + (k + 2) % 3;
            // A placement fills only the cell of l3 on a cross line already
            // passed, so the three views stay valid for the cross lines to come.
            const Niple v1 = line(l1);
            const Niple v2 = line(l2);
            const Niple v3 = line(l3);
            for (int start = 0; start <= 8;) {
                const int v = v3.FirstGapBetween(start, v1, v2);
                if (v == -1)
                    break;
                start = v + 1;
                const int block = 3 * (v / 3);
                const int o1 = v == block ? block + 1 : block;
                const int o2 = v == block + 2 ? block + 1 : block + 2;
                const int r = walk.linesAreColumns ? v : l3;
                const int c = walk.linesAreColumns ? l3 : v;
                const int d = state.GetBox(BoxOfCell(r, c)).DigitForcedBy(cross(o1), cross(o2), cross(v));
                if (d == -1)
                    continue;
                // d stands neither in v nor in the box: only l3 can block it.
                if (state.IsDigitBlocked(Element(r, c, d)) == 1) {
                    cellButtons.At(r, c).SetText(walk.marker);
                    return kPassContradiction;
                }
                result = kPassProgress;
                PlaceDerivedDigit(cellButtons, state, Element(r, c, d));
            }
        }
    }
    return result;
}

}  // namespace

int CrossHatchColumnBands(CellButtons& cellButtons, Soduco& state)
{
    return CrossHatchBands(cellButtons, state, kColumnBands);
}

int CrossHatchRowBands(CellButtons& cellButtons, Soduco& state)
{
    return CrossHatchBands(cellButtons, state, kRowBands);
}
