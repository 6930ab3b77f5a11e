// The band pattern: a digit that stands in all three lines of a band is
// forced into its one free place in the target's box once the two other
// cells of the target's box line are filled.
#include "generator/Carving.h"
#include "model/Random.h"

namespace {

// The two offsets in 0..2 other than offset, ascending.
void OtherOffsets(int offset, int& x, int& y)
{
    x = offset == 0 ? 1 : 0;
    y = offset == 2 ? 1 : 2;
}

}  // namespace

BandPattern FindBandPattern(const Soduco& state, Element pick, int orientation)
{
    BandPattern band;
    if (pick.row < 0 || pick.col < 0) {
        band.result = Element(-1, -1, kFewerThanThree);
        return band;
    }
    const int digit = pick.value;
    const bool rows = orientation == kBandOfRows;
    // A band of rows is chosen by the pick's column, a band of columns by its
    // row; the same number then says which of the three records is the target.
    const int chooser = rows ? pick.col : pick.row;
    const int first = 3 * (chooser / 3);

    // On a valid board each line holds the digit once, so three records at
    // most; a board that repeats a digit keeps only the first three.
    int found = 0;
    for (int line = first; line < first + 3 && found < 3; ++line) {
        for (int along = 0; along < 9 && found < 3; ++along) {
            const int r = rows ? line : along;
            const int c = rows ? along : line;
            if (state.values.At(r, c) == digit)
                band.records[found++] = Element(r, c, kTagBandCell);
        }
    }
    if (found < 3) {
        band.result = Element(-1, -1, kFewerThanThree);
        return band;
    }

    Element& target = band.records[chooser % 3];
    target.value = kTagTarget;
    const int targetRow = target.row;
    const int targetCol = target.col;
    int x = 0, y = 0;
    if (rows) {
        const int start = 3 * (targetCol / 3);
        OtherOffsets(targetCol % 3, x, y);
        band.records[3] = Element(targetRow, start + x, kTagCompanion);
        band.records[4] = Element(targetRow, start + y, kTagCompanion);
    } else {
        const int start = 3 * (targetRow / 3);
        OtherOffsets(targetRow % 3, x, y);
        band.records[3] = Element(start + x, targetCol, kTagCompanion);
        band.records[4] = Element(start + y, targetCol, kTagCompanion);
    }
    for (int i = 3; i <= 4; ++i) {
        if (state.values.At(band.records[i].row, band.records[i].col) == 0) {
            band.result = Element(-1, -1, kCompanionEmpty);
            return band;
        }
    }
    band.result = Element(targetRow, targetCol, kTagTarget);
    return band;
}

Element Soduco::RemovableByBand()
{
    const Element pick = values.RandomFilledCell();
    const int orientation = RandomInRange(kBandOfRows, kBandOfColumns);
    const BandPattern band = FindBandPattern(*this, pick, orientation);
    if (band.result.row < 0)
        return band.result;
    // The trace shows the whole pattern: the band's cells, then the companions.
    for (int i = 0; i < 5; ++i)
        PushDerived(band.records[i]);
    return band.result;
}
