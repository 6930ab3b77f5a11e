// The board masks, built with one table look-up and one OR per cell and
// group, without a branch on the cell's value.
#include "solver/BoardMasks.h"

#include <array>
#include <cstdint>

namespace {

// A cell value as the masks see it: 0 for a negative marker, 1 for an empty
// cell, 1 + d for a digit d, 11 for a value above 9 (filled, not a digit).
int ValueClass(int v)
{
    return v < 0 ? 0 : (v > 10 ? 11 : v + 1);
}

// The code of a cell at position i of its line, by value class: its digit's
// bit (bits 1..9), "empty at i" (bit 16 + i) and "filled at i" (bit 32 + i).
// OR-ing the codes of a line's nine cells gives all three of its masks.
using CellCodes = std::array<std::array<std::uint64_t, 12>, 9>;

constexpr CellCodes MakeCellCodes()
{
    CellCodes codes{};
    for (int i = 0; i < 9; ++i) {
        codes[i][1] = std::uint64_t{1} << (16 + i);
        for (int d = 1; d <= 9; ++d)
            codes[i][1 + d] = (std::uint64_t{1} << d) | (std::uint64_t{1} << (32 + i));
        codes[i][11] = std::uint64_t{1} << (32 + i);
    }
    return codes;
}

constexpr CellCodes kCellCodes = MakeCellCodes();

unsigned DigitsOf(std::uint64_t code)
{
    return static_cast<unsigned>(code) & kDigitBits1To9;
}

unsigned EmptyOf(std::uint64_t code)
{
    return static_cast<unsigned>(code >> 16) & 0x1FFu;
}

unsigned FilledOf(std::uint64_t code)
{
    return static_cast<unsigned>(code >> 32) & 0x1FFu;
}

// The masks from the cell codes; with kDigitsOnly every value is taken to
// lie in 0..9, whose class is the value plus one.
template <bool kDigitsOnly>
void Build(BoardMasks& masks, const Soduco& state)
{
    auto classOf = [](int v) { return kDigitsOnly ? v + 1 : ValueClass(v); };
    const int* cells = state.values.cells;
    for (int line = 0; line < 9; ++line) {
        std::uint64_t row = 0;
        std::uint64_t col = 0;
        std::uint64_t box = 0;
#pragma GCC unroll 9
        for (int i = 0; i < 9; ++i) {
            row |= kCellCodes[i][classOf(cells[9 * line + i])];
            col |= kCellCodes[i][classOf(cells[9 * i + line])];
            // Box b is column b of the mirror, as the box view reads it.
            box |= kCellCodes[0][classOf(state.boxValues.At(i, line))];
        }
        masks.digitsInRow[line] = DigitsOf(row);
        masks.emptyInRow[line] = EmptyOf(row);
        masks.filledInRow[line] = FilledOf(row);
        masks.digitsInCol[line] = DigitsOf(col);
        masks.emptyInCol[line] = EmptyOf(col);
        masks.filledInCol[line] = FilledOf(col);
        masks.digitsInBox[line] = DigitsOf(box);
    }
}

}  // namespace

BoardMasks::BoardMasks(const Soduco& state)
{
    Build<false>(*this, state);
}

BoardMasks::BoardMasks(const Soduco& state, bool digitsOnly)
{
    if (digitsOnly)
        Build<true>(*this, state);
    else
        Build<false>(*this, state);
}

void BoardMasks::Place(int r, int c, int d)
{
    const unsigned bit = 1u << d;
    digitsInRow[r] |= bit;
    digitsInCol[c] |= bit;
    digitsInBox[BoxOfCell(r, c)] |= bit;
    emptyInRow[r] &= ~(1u << c);
    emptyInCol[c] &= ~(1u << r);
    filledInRow[r] |= 1u << c;
    filledInCol[c] |= 1u << r;
}
