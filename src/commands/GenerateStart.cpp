#include "commands/GenerateStart.h"

#include "generator/BoardFill.h"
#include "commands/GenerateInputs.h"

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
