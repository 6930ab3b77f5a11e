// Band cross-hatching on board masks, written once for both orientations.
//
// A band of three lines l1, l2, l3 (columns, say) and a cross line v (a row):
//
//        l1 l2 l3
//   o1    .  .  .      d stands in o1 and in o2 (outside this box), but
//   v     x  x  _      neither in v nor in the box: inside the box d can
//   o2    .  .  .      only go to v, where the one empty cell is (v, l3).
//
// If l3 already holds d, the board has no solution.
#include "base/Lanes.h"
#include "solver/MaskedPasses.h"

namespace {

// The rule for one orientation: with columns as lines, the cross lines are
// rows; with rows as lines, they are columns.
template <bool kColumns>
int CrossHatch(CellButtons& cellButtons, Soduco& state, BoardMasks& masks, const char* marker)
{
    // Along a line, bit v is the cell at cross line v.
    const unsigned* lineDigits = kColumns ? masks.digitsInCol : masks.digitsInRow;
    const unsigned* crossDigits = kColumns ? masks.digitsInRow : masks.digitsInCol;
    const unsigned* filled = kColumns ? masks.filledInCol : masks.filledInRow;
    const unsigned* empty = kColumns ? masks.emptyInCol : masks.emptyInRow;
    auto boxOf = [](int band, int v) { return kColumns ? BoxOfCell(v, band) : BoxOfCell(band, v); };

    // What the rule forces on cross line v, before the box is taken into
    // account: the digits standing in both other cross lines of v's block
    // and not in v. It does not depend on the band, so it is worked out once
    // a call, and again for a block where a digit is placed.
    unsigned across[9];
    auto work = [&](int block) {
        const unsigned x0 = crossDigits[block];
        const unsigned x1 = crossDigits[block + 1];
        const unsigned x2 = crossDigits[block + 2];
        across[block] = x1 & x2 & ~x0;
        across[block + 1] = x0 & x2 & ~x1;
        across[block + 2] = x0 & x1 & ~x2;
    };
    work(0);
    work(3);
    work(6);

    // Bit v: something is forced on cross line v in the band, i.e. across[v]
    // holds a digit that the band's box on v lacks; cross lines 0..7 at once,
    // one lane each (Lanes.h), and line 8 on its own. With it the scans below
    // visit only the gaps where the rule fires.
    Lanes acrossLanes = Lanes::Load(across);
    auto forcedOn = [&](int band) {
        const unsigned b0 = masks.digitsInBox[boxOf(band, 0)];
        const unsigned b1 = masks.digitsInBox[boxOf(band, 3)];
        const unsigned b2 = masks.digitsInBox[boxOf(band, 6)];
        const unsigned lines = AndNot(acrossLanes, Lanes::ByThrees(b0, b1, b2)).NonZero();
        return lines | ((across[8] & ~b2) != 0 ? 0x100u : 0u);
    };

    int result = kPassNothing;
    for (int band = 0; band < 9; band += 3) {
        unsigned forcedLines = forcedOn(band);
        // Unrolled, so that each of the three scans knows its lines.
#pragma GCC unroll 3
        for (int k = 0; k < 3; ++k) {
            // l3, the line that must hold the empty cell, is band+2, band, band+1.
            const int l1 = band + k % 3;
            const int l2 = band + (k + 1) % 3;
            const int l3 = band + (k + 2) % 3;
            unsigned gaps = filled[l1] & filled[l2] & empty[l3] & forcedLines;
            while (gaps != 0) {
                const int v = __builtin_ctz(gaps);
                const int r = kColumns ? v : l3;
                const int c = kColumns ? l3 : v;
                // The smallest digit wins.
                const int d = __builtin_ctz(across[v] & ~masks.digitsInBox[boxOf(band, v)]);
                // d stands neither in v nor in the box, so only l3 can block it.
                if (lineDigits[l3] & (1u << d)) {
                    cellButtons.At(r, c).SetText(marker);
                    return kPassContradiction;
                }
                result = kPassProgress;
                PlaceDerivedDigit(cellButtons, state, Element(r, c, d));
                masks.Place(r, c, d);
                work(v - v % 3);
                acrossLanes = Lanes::Load(across);
                forcedLines = forcedOn(band);
                // The placement filled only (v, l3): the scan goes on above v.
                gaps = filled[l1] & filled[l2] & empty[l3] & forcedLines & ~((2u << v) - 1u);
            }
        }
    }
    return result;
}

}  // namespace

int CrossHatchColumnBands(CellButtons& cellButtons, Soduco& state, BoardMasks& masks)
{
    return CrossHatch<true>(cellButtons, state, masks, "-5");
}

int CrossHatchRowBands(CellButtons& cellButtons, Soduco& state, BoardMasks& masks)
{
    return CrossHatch<false>(cellButtons, state, masks, "-6");
}
