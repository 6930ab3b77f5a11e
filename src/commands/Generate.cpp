// The "Generate" command: the boxes read, the generator seeded, a complete
// board filled, then cells cleared as the mode list chooses.
//
// "Unique" clears up to 50 cells, each only after a carving test has shown
// that its digit stays forced, and traces the carving to "../Soduco.dump".
// Once no filled cell can pass either test for any pick, further steps would
// only trace the same state up to step 99 and then draw in vain until the
// step limit. The clearing therefore writes those blocks and ends there,
// silently: the puzzle and the trace are the ones the endless loop leaves,
// in a millisecond instead of a million steps. The limit and its message
// remain for a board on which some cell could still pass.
#include "commands/Generate.h"

#include "board/GridCheck.h"
#include "commands/GenerateInputs.h"
#include "commands/GenerateModes.h"
#include "generator/BoardFill.h"
#include "generator/Carving.h"
#include "model/Random.h"
#include "model/Texts.h"

namespace {

constexpr int kCellsToClear = 50;
constexpr int kTracedSteps = 100;  // steps below this write a trace block
constexpr int kStepLimit = 1000000;

// The start both modes share; returns the percent box's value, which only
// "Multiple" uses.
int StartGenerate(DialogControls& dialog, Soduco& state)
{
    const GenerateInputs inputs = ReadGenerateInputs(dialog);
    state.ResetCells();
    const int seed = StartRandom(inputs);
    state.FillTryIndex(-1);
    // A fill that runs out has shown its message; the clearing goes on, on
    // whatever the board then holds.
    FillBoard(state, seed, dialog);
    return inputs.percent;
}

void ClearCell(Soduco& state, CellButtons& cells, int r, int c)
{
    state.SetCell(Element(r, c, 0));
    cells.At(r, c).SetText("0");
}

void ClearForUnique(Soduco& state, DialogControls& dialog)
{
    state.OpenDump();
    state.DumpIteration(0);
    int cleared = 0;
    int step = 0;
    bool canClear = AnyCellRemovable(state);
    while (cleared < kCellsToClear) {
        ++step;
        if (step < kTracedSteps)
            state.DumpIteration(step);
        if (step == kStepLimit) {
            dialog.Message().SetText(text::kTooManyTrials);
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
            ClearCell(state, dialog.Cells(), accepted.row, accepted.col);
            // Only a cleared cell changes what the tests can accept.
            canClear = AnyCellRemovable(state);
        }
    }
}

}  // namespace

void OnGenerate(DialogControls& dialog)
{
    switch (dialog.Mode().GetSelection()) {
    case kModeMultiple:
        GenerateMultiple(dialog);
        break;
    case kModeUnique:
        GenerateUnique(dialog);
        break;
    default:
        // Free text in the mode list's field selects nothing.
        break;
    }
}

void GenerateMultiple(DialogControls& dialog)
{
    Soduco state;
    const int percent = StartGenerate(dialog, state);
    // In double precision, so a clamped percent of INT_MIN is still exact
    // enough: 100 or more keeps every cell, a negative percent clears all.
    const double clearBelow = (100.0 - percent) / 100.0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const double x = NextRandom() / static_cast<double>(kRandomMax);
            if (clearBelow > x)
                ClearCell(state, dialog.Cells(), r, c);
        }
    }
    CheckGrid(dialog);
}

void GenerateUnique(DialogControls& dialog)
{
    Soduco state;
    StartGenerate(dialog, state);
    ClearForUnique(state, dialog);
    CheckGrid(dialog);
    state.CloseDump();
}
