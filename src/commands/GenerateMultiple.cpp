// "Multiple": the filled board with each cell cleared at random, so that
// about the percent box's share of the cells stays filled. The puzzle may
// have several solutions.
#include "commands/Generate.h"
#include "commands/GenerateStart.h"
#include "model/Random.h"
#include "commands/Grid.h"

void GenerateMultiple(DialogControls& dialog)
{
    Soduco state;
    const int percent = StartGenerate(dialog, state);
    // In double precision, so a clamped percent of INT_MIN is still exact
    // enough: 100 or more keeps every cell, a negative percent clears all.
    const double clearBelow = (100.0 - percent) / 100.0;
    CellButtons& cells = dialog.Cells();
    for (int r = 0; r < 9; ++r) {
        for (int j = 0; j < 9; ++j) {
            const double x = NextRandom() / static_cast<double>(kRandomMax);
            if (clearBelow > x) {
                state.SetCell(Element(r, j, 0));
                cells.At(r, j).SetText("0");
            }
        }
    }
    CheckGrid(dialog);
}
