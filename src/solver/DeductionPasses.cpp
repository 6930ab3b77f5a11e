// The placement that all deduction passes share.
#include "solver/DeductionPasses.h"

#include "model/TextNumber.h"

void PlaceDerivedDigit(CellButtons& cellButtons, Soduco& state, Element digit)
{
    state.PushDerived(digit);
    state.SetCell(digit);
    cellButtons.At(digit.row, digit.col).SetText(DigitText(digit.value));
}
