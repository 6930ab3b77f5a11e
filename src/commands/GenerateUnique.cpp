// "Unique": the filled board with up to 50 cells cleared, each only after a
// carving test has shown that its digit stays forced, so the puzzle keeps
// exactly one solution. The carving is traced to "../Soduco.dump".
//
// Once no filled cell can pass either test for any pick, further steps would
// only trace the same state up to step 99 and then draw in vain until the
// step limit. The clearing therefore writes those blocks and ends there,
// silently: the puzzle and the trace are the ones the endless loop leaves,
// in a millisecond instead of a million steps. The limit and its message
// remain for a board on which some cell could still pass.
#include "generator/Carving.h"
#include "commands/Generate.h"
#include "commands/GenerateStart.h"
#include "model/Random.h"
#include "commands/Grid.h"

namespace {

constexpr int kCellsToClear = 50;
constexpr int kTracedSteps = 100;  // steps below this write a trace block
constexpr int kStepLimit = 1000000;

void ClearForUnique(Soduco& state, DialogControls& dialog)
{
    state.OpenDump();
    state.DumpIteration(0);
    CellButtons& cells = dialog.Cells();
    int cleared = 0;
    int step = 0;
    bool canClear = AnyCellRemovable(state);
    while (cleared < kCellsToClear) {
        ++step;
        if (step < kTracedSteps)
            state.DumpIteration(step);
        if (step == kStepLimit) {
            dialog.Message().SetText("Err.No.5: Too many trials.>10");
            break;
        }
        if (!canClear) {
            for (int quiet = step + 1; quiet < kTracedSteps; ++quiet)
                state.DumpIteration(quiet);
            break;
        }
        Element accepted;
        if (RandomInRange(0, 1) == 0) {
            accepted = state.RemovableByBand();
            if (accepted.row == -1)
                accepted = state.RemovableBySingle();
        } else {
            accepted = state.RemovableBySingle();
        }
        if (accepted.row >= 0 && accepted.col >= 0) {
            ++cleared;
            state.SetCell(Element(accepted.row, accepted.col, 0));
            cells.At(accepted.row, accepted.col).SetText("0");
            // Only a cleared cell changes what the tests can accept.
            canClear = AnyCellRemovable(state);
        }
    }
}

}  // namespace

void GenerateUnique(DialogControls& dialog)
{
    Soduco state;
    StartGenerate(dialog, state);
    ClearForUnique(state, dialog);
    CheckGrid(dialog);
    state.CloseDump();
}
