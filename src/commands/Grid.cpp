// The grid helpers: the cell step, the start-up fill, the display of a state,
// the grid check and "Clear". Every cell text is read through CellValue.
#include "commands/Grid.h"

#include "model/TextNumber.h"

namespace {

// "%2d": a single digit gets a leading blank.
std::string FormatWidth2(int v)
{
    std::string text = std::to_string(v);
    if (text.size() < 2)
        text.insert(text.begin(), ' ');
    return text;
}

// Enters the grid into the check state row by row and stops at the first
// cell that completes a repeated digit, which is marked "-3".
void EnterUntilCollision(Soduco& check, DialogControls& dialog)
{
    CellButtons& cells = dialog.Cells();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const Element cell(r, c, CellValue(cells.At(r, c).GetText()));
            check.SetCell(cell);
            if (check.CellInCollision(cell)) {
                cells.At(r, c).SetText("-3");
                dialog.Message().SetText("Err.No.3: Numbers-Collision.");
                return;
            }
        }
    }
}

}  // namespace

void SetNumberText(Control& control, int v)
{
    if (v >= 0 && v <= 9)
        control.SetText(DigitText(v));
    else
        control.SetText(std::to_string(v));
}

int CellValue(const std::string& text)
{
    return IntOrDefault(text, 0);
}

int StepCell(int n, CellButtons& cellButtons)
{
    const int r = (n - 1) / 9;
    const int c = (n - 1) % 9;
    Control& cell = cellButtons.At(r, c);
    int v = IntOrDefault(cell.GetText(3), 0, 2);
    v = v + 1 > 9 ? 0 : v + 1;
    cell.SetText(FormatWidth2(v));
    return v;
}

void ZeroGrid(CellButtons& cellButtons)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            cellButtons.At(r, c).SetText(" 0");
    }
}

void ShowState(const Soduco& state, CellButtons& cellButtons)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            SetNumberText(cellButtons.At(r, c), state.values.At(r, c));
    }
}

void CheckGrid(DialogControls& dialog)
{
    Soduco check;
    check.ResetCells();
    EnterUntilCollision(check, dialog);
    SetNumberText(dialog.FilledCells(), 81 - check.CountEmptyCells());
    dialog.FilledCells().Refresh();
    dialog.Solutions().SetText(" 0");
    dialog.Solutions().Refresh();
    if (check.CheckCollisions() == 2)
        dialog.Message().SetText("Err.No.1: Un-defined Board Numbers-Collision.");
}

void OnClear(DialogControls& dialog)
{
    CellButtons& cells = dialog.Cells();
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            cells.At(r, c).SetText("0");
    }
    CheckGrid(dialog);
    dialog.Message().SetText("");
}
