/*
 * Finds a cell's button from its number and writes values as text. StepCell and SetCellValue both
 * go through CellAt and then WriteCellValue in the padded form, so cell 40 is row 4, column 4.
 */
#include "board/CellText.h"

#include <cassert>

namespace {

const std::string kPaddedDigitTexts[10] = {" 0", " 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8", " 9"};

Control& CellAt(int cell, CellButtons& cellButtons)
{
    return cellButtons.At(cell / 9, cell % 9);
}

}  // namespace

void WriteCellValue(Control& control, int v, CellForm form)
{
    // Also guards the index into the ten ready-made texts; other values, such as -3, are formatted
    // anew.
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

int StepCell(int cell, CellButtons& cellButtons)
{
    Control& button = CellAt(cell, cellButtons);
    int v = IntOrDefault(button.GetText(3), 0, 2);
    // 9 goes back to 0, and so does a larger number.
    v = v + 1 > 9 ? 0 : v + 1;
    WriteCellValue(button, v, CellForm::Padded);
    return v;
}

void SetCellValue(int cell, int value, CellButtons& cellButtons)
{
    assert(cell >= 0 && cell < 81 && value >= 0 && value <= 9);
    WriteCellValue(CellAt(cell, cellButtons), value, CellForm::Padded);
}
