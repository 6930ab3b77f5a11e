/*
 * Turns cell values into button text, with the cell step and digit entry both going through
 * WriteCellValue in padded form. Digits use ready-made texts; other values are formatted on each
 * call.
 */
#include "board/CellText.h"

#include <cassert>

namespace {

const std::string kPaddedDigitTexts[10] = {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"};

// Cells count from 1 along the rows: n = 10 is row 1, column 0.
Control& CellAt(int n, CellButtons& cellButtons)
{
    return cellButtons.At((n - 1) / 9, (n - 1) % 9);
}

}  // namespace

void WriteCellValue(Control& control, int v, CellForm form)
{
    const bool digit = v >= 0 && v <= 9;
    if (form == CellForm::Bare) {
        control.SetText(digit ? DigitText(v) : std::to_string(v));
        return;
    }
    if (digit) {
        control.SetText(kPaddedDigitTexts[v]);
        return;
    }
    std::string text = std::to_string(v);
    if (text.size() < 2)
        text.insert(text.begin(), ' ');
    control.SetText(text);
}

int StepCell(int n, CellButtons& cellButtons)
{
    Control& cell = CellAt(n, cellButtons);
    int v = IntOrDefault(cell.GetText(3), 0, 2);
    // A 9 would become 10, so it wraps to 0.
    v = v + 1 > 9 ? 0 : v + 1;
    WriteCellValue(cell, v, CellForm::Padded);
    return v;
}

void SetCellValue(int n, int value, CellButtons& cellButtons)
{
    assert(n >= 1 && n <= 81 && value >= 0 && value <= 9);
    WriteCellValue(CellAt(n, cellButtons), value, CellForm::Padded);
}
