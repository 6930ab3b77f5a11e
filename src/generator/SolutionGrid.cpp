// The grid is filled by a depth-first search that always takes the empty cell
// with the fewest candidates and tries its digits in a drawn order; with the
// three diagonal boxes drawn first (they are independent) it seldom steps back.
#include "generator/SolutionGrid.h"

#include <cstdint>

#include "model/Houses.h"
#include "model/Random.h"

namespace {

using Mask = std::uint16_t;
constexpr Mask kAllDigits = 0x1FF;

struct FillState {
    int digit[81] = {};
    Mask row[9] = {}, col[9] = {}, box[9] = {};  // digits used
};

Mask Free(const FillState& s, int cell)
{
    return static_cast<Mask>(kAllDigits & ~(s.row[cell / 9] | s.col[cell % 9] | s.box[BoxOf(cell)]));
}

void Set(FillState& s, int cell, int d)
{
    const Mask bit = static_cast<Mask>(1u << (d - 1));
    s.digit[cell] = d;
    s.row[cell / 9] |= bit;
    s.col[cell % 9] |= bit;
    s.box[BoxOf(cell)] |= bit;
}

void Unset(FillState& s, int cell)
{
    const Mask bit = static_cast<Mask>(~(1u << (s.digit[cell] - 1)));
    s.digit[cell] = 0;
    s.row[cell / 9] &= bit;
    s.col[cell % 9] &= bit;
    s.box[BoxOf(cell)] &= bit;
}

bool Fill(FillState& s)
{
    int best = -1;
    int bestCount = 10;
    for (int cell = 0; cell < 81; ++cell) {
        if (s.digit[cell] != 0)
            continue;
        const int count = __builtin_popcount(Free(s, cell));
        if (count < bestCount) {
            best = cell;
            bestCount = count;
            if (count <= 1)
                break;
        }
    }
    if (best < 0)
        return true;
    if (bestCount == 0)
        return false;
    int digits[9];
    int n = 0;
    const Mask free = Free(s, best);
    for (int d = 1; d <= 9; ++d) {
        if (free & (1u << (d - 1)))
            digits[n++] = d;
    }
    ShuffleWithDraws(digits, n);
    for (int i = 0; i < n; ++i) {
        Set(s, best, digits[i]);
        if (Fill(s))
            return true;
        Unset(s, best);
    }
    return false;
}

}  // namespace

void ShuffleWithDraws(int* values, int n)
{
    for (int i = n - 1; i > 0; --i) {
        const int j = IndexFromDraw(i + 1, NextRandom());
        const int t = values[i];
        values[i] = values[j];
        values[j] = t;
    }
}

Luach RandomSolutionGrid()
{
    FillState s;
    for (int box = 0; box < 9; box += 4) {
        int digits[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        ShuffleWithDraws(digits, 9);
        for (int i = 0; i < 9; ++i)
            Set(s, Houses().cells[kBoxHouse + box][i], digits[i]);
    }
    Fill(s);  // always completes: any three diagonal boxes extend to a grid
    Luach grid;
    for (int cell = 0; cell < 81; ++cell)
        grid.cells[cell] = s.digit[cell];
    return grid;
}
