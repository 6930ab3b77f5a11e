// The guess step. The cell's cursor (tryIndex) counts its tries since it was
// last reset; the order stored at the first try is walked on unchanged, and
// the freshly computed candidate list only bounds the cursor. Since the
// state below a guess is the same whenever backtracking returns to it, that
// bound is the same at every try of the cell.
#include "solver/GuessStep.h"

#include <ctime>

#include "model/Random.h"
#include "model/TextNumber.h"

int GuessStep(Control& messageBox, CellButtons& cellButtons, Soduco& state, int boxRows, int boxCols)
{
    // Whole calendar seconds: two first tries within one second of cells with
    // the same candidates get the same order.
    const int seed = static_cast<int>(std::time(nullptr));
    SeedRandom(static_cast<unsigned int>(seed));

    const Element cell = state.FirstEmptyCell();
    const int r = cell.row;
    const int c = cell.col;
    const int box = Element(r, c, -1).BoxOf(boxRows, boxCols).LinearIndex(boxRows, boxCols);
    // The digits that stand in none of the cell's row, column and box,
    // ascending, then zeros; their number in count.
    const Niple missing = state.GetBox(box).Presence(state.GetRow(r), state.GetColumn(c)).MissingDigits();
    const int n = missing.count;

    int& cursor = state.tryIndex.At(r, c);
    const int t = cursor + 1;
    if (t >= n) {
        messageBox.SetText("Warn.No.8: ");
        return kGuessExhausted;
    }
    cursor = t;

    Niple& order = state.candidates[9 * r + c];
    if (t == 0)
        order = missing.Shuffle(seed);
    const int digit = order.slots[t];
    if (digit == -1) {
        messageBox.SetText("Err.No.7: Illegal Niple.");
        return kGuessBadOrder;
    }

    state.PushGuess(Element(r, c, -2), order);
    state.SetCell(Element(r, c, digit));
    cellButtons.At(r, c).SetText(DigitText(digit));
    return kGuessPlaced;
}
