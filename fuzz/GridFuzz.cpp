// The cell step and the grid check on arbitrary cell texts: the step always
// lands on a value from -8 to 9 shown with "%2d", and the grid check marks at
// most one cell "-3", always with a collision message, and counts 0 to 81
// filled cells.
#include <string>

#include "FuzzInput.h"
#include "model/TextNumber.h"
#include "commands/Grid.h"

namespace {

std::string Width2(int v)
{
    char text[16];
    std::snprintf(text, sizeof text, "%2d", v);
    return text;
}

void CheckStep(TextDialog& dialog, int n)
{
    const int v = StepCell(n, dialog.cellButtons);
    FUZZ_CHECK(v >= -8 && v <= 9, "step left the range: " + std::to_string(v));
    FUZZ_CHECK(dialog.cells[n - 1].Text() == Width2(v), "step text is not %2d of its value");
}

void CheckGridCheck(TextDialog& dialog)
{
    const std::vector<std::string> before = dialog.CellTexts();
    CheckGrid(dialog);
    const std::vector<std::string> after = dialog.CellTexts();
    int changed = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i])
            continue;
        ++changed;
        FUZZ_CHECK(after[i] == "-3", "a cell changed to something other than the collision mark");
    }
    FUZZ_CHECK(changed <= 1, "more than one cell marked");
    const std::string message = dialog.message.Text();
    if (changed == 1 || message == "Err.No.3: Numbers-Collision.")
        FUZZ_CHECK(message == "Err.No.1: Un-defined Board Numbers-Collision.", "a mark without the collision message");
    FUZZ_CHECK(message.empty() || message == "Err.No.1: Un-defined Board Numbers-Collision.", "unexpected message: " + message);
    int filled = -1;
    FUZZ_CHECK(ScanInt(dialog.filledCells.Text(), filled) && filled >= 0 && filled <= 81, "filled-cells count out of range");
    FUZZ_CHECK(dialog.solutions.Text() == " 0", "solutions box not reset");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextDialog dialog;
    FillCells(dialog, data, size);
    // The first byte picks the cell to step, as a click would.
    if (size > 0)
        CheckStep(dialog, 1 + data[0] % 81);
    CheckGridCheck(dialog);
    return 0;
}
