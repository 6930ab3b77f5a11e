// The single-candidate test: a cell whose row, column and box hold the eight
// other digits can hold nothing but its own, so it may be cleared.
#include "generator/Carving.h"

Element FindSingleCandidate(const Soduco& state, Element pick)
{
    if (pick.row < 0 || pick.col < 0)
        return Element(-1, -1, kDigitMissing);
    const Niple missing = state.CandidatesOf(pick.row, pick.col);
    // The cell's own digit is present, so nothing missing means that the
    // eight others stand around it.
    if (missing.count == 0)
        return Element(pick.row, pick.col, kTagSingle);
    return Element(-1, -1, kDigitMissing);
}

Element Soduco::RemovableBySingle()
{
    const Element accepted = FindSingleCandidate(*this, values.RandomFilledCell());
    if (accepted.row >= 0)
        PushDerived(accepted);
    return accepted;
}
