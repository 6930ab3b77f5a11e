// The single-candidate pass on board masks: the candidates of columns 0..7
// of a row are worked out at once, one lane a cell (Lanes.h), and those of
// column 8 on their own.
#include "base/Lanes.h"
#include "solver/MaskedPasses.h"

namespace {

// Exactly one digit: false for none.
bool IsOneDigit(unsigned digits)
{
    return digits != 0 && (digits & (digits - 1)) == 0;
}

}  // namespace

int FillSingleCandidates(CellButtons& cellButtons, Soduco& state, BoardMasks& masks)
{
    int result = kPassNothing;
    Lanes columns = Lanes::Load(masks.digitsInCol);
    for (int band = 0; band < 3; ++band) {
        const unsigned* box = masks.digitsInBox + 3 * band;
        Lanes boxes = Lanes::ByThrees(box[0], box[1], box[2]);
        for (int r = 3 * band; r < 3 * band + 3; ++r) {
            const unsigned empty = masks.emptyInRow[r];
            const Lanes candidates = AndNot(Lanes::Splat(kDigitBits1To9), Lanes::Splat(masks.digitsInRow[r]) | columns | boxes);
            // The first empty cell of the row with one candidate.
            const unsigned singles = candidates.SingleBit() & empty;
            int c = -1;
            if (singles != 0)
                c = __builtin_ctz(singles);
            else if ((empty & 0x100u) && IsOneDigit(masks.Candidates(r, 8)))
                c = 8;
            if (c < 0)
                continue;
            const int d = __builtin_ctz(masks.Candidates(r, c));
            PlaceDerivedDigit(cellButtons, state, Element(r, c, d));
            masks.Place(r, c, d);
            result = kPassProgress;
            columns = Lanes::Load(masks.digitsInCol);
            boxes = Lanes::ByThrees(box[0], box[1], box[2]);
        }
    }
    return result;
}
