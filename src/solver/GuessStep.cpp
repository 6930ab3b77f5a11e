// The guess step. The cell's cursor (tryIndex) counts its tries since it was
// last reset; the order stored at the first try is walked on unchanged, and
// the freshly computed candidate list only bounds the cursor. Since the
// state below a guess is the same whenever backtracking returns to it, that
// bound is the same at every try of the cell.
#include "solver/GuessStep.h"

#include <ctime>

#include "model/Random.h"
#include "model/TextNumber.h"
#include "solver/BoardMasks.h"
#include "model/Texts.h"

Niple GuessCandidates(const Soduco& state, int r, int c, int /*box*/)
{
    return state.CandidatesOf(r, c);
}

Niple GuessCandidatesByBits(const Soduco& state, int r, int c, int box)
{
    // Bit d for digit d; the unsigned test puts 0 and negatives above 8.
    auto bit = [](int v) { return static_cast<unsigned>(v) - 1u < 9u ? 1u << v : 0u; };
    const int* row = &state.values.cells[9 * r];
    const int* col = &state.values.cells[c];
    const int* inBox = &state.boxValues.cells[box];
    unsigned present = 0;
#pragma GCC unroll 9
    for (int i = 0; i < 9; ++i)
        present |= bit(row[i]) | bit(col[9 * i]) | bit(inBox[9 * i]);
    return DigitList(kDigitBits1To9 & ~present);
}

Niple DigitList(unsigned digits)
{
    Niple list;
    list.ClearSlots();
    int n = 0;
    for (; digits != 0; digits &= digits - 1)
        list.slots[n++] = __builtin_ctz(digits);
    list.count = n;
    return list;
}

int GuessStep(Control& messageBox, CellButtons& cellButtons, Soduco& state, CandidateList candidates)
{
    const Element cell = state.FirstEmptyCell();
    return GuessAt(messageBox, cellButtons, state, cell.row, cell.col,
                   candidates(state, cell.row, cell.col, BoxOfCell(cell.row, cell.col)));
}

int GuessAt(Control& messageBox, CellButtons& cellButtons, Soduco& state, int r, int c, const Niple& missing)
{
    // Whole calendar seconds: two first tries within one second of cells with
    // the same candidates get the same order.
    const int seed = static_cast<int>(std::time(nullptr));
    SeedRandom(static_cast<unsigned int>(seed));

    const int n = missing.count;

    int& cursor = state.tryIndex.At(r, c);
    const int t = cursor + 1;
    if (t >= n) {
        messageBox.SetText(text::kGuessExhausted);
        return kGuessExhausted;
    }
    cursor = t;

    Niple& order = state.candidates[9 * r + c];
    if (t == 0)
        order = missing.Shuffle(seed);
    const int digit = order.slots[t];
    if (digit == -1) {
        messageBox.SetText(text::kIllegalNiple);
        return kGuessBadOrder;
    }

    state.PushGuess(Element(r, c, -2), order);
    state.SetCell(Element(r, c, digit));
    cellButtons.At(r, c).SetText(DigitText(digit));
    return kGuessPlaced;
}
