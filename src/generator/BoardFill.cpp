#include "generator/BoardFill.h"
#include "model/Texts.h"

#include <string>

int FillBoard(Soduco& state, int seed, DialogControls& dialog)
{
    CellButtons& cells = dialog.Cells();
    int deadEnds = 0;
    int cell = 0;
    // Cells after the current one are always empty, so a cell that is entered
    // again sees the same candidates as before and its stored order still fits.
    while (cell < 81) {
        const int r = cell / 9;
        const int j = cell % 9;
        const Niple options = state.CandidatesOf(r, j);
        const int next = state.tryIndex.At(r, j) + 1;
        if (next < options.count) {
            state.tryIndex.At(r, j) = next;
            if (next == 0)
                state.candidates[cell] = options.Shuffle(seed);
            const int digit = state.candidates[cell].slots[next];
            state.SetCell(Element(r, j, digit));
            cells.At(r, j).SetText(std::to_string(digit));
            ++cell;
            continue;
        }

        --deadEnds;
        cells.At(r, j).SetText(std::to_string(deadEnds));
        state.tryIndex.At(r, j) = -1;
        state.SetCell(Element(r, j, 0));
        if (cell == 0) {
            dialog.Message().SetText(text::kNoBackward);
            return kFillExhausted;
        }
        // The previous cell keeps its cursor and order and tries its next
        // candidate; its button shows the old digit until then.
        --cell;
        state.SetCell(Element(cell / 9, cell % 9, 0));
    }
    return kFillComplete;
}
