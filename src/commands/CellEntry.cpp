/*
 * Writes one digit into a cell numbered row by row from 1.
 */
#include "commands/CellEntry.h"

#include <cassert>
#include <string>

void SetCellValue(int n, int value, CellButtons& cellButtons)
{
    assert(n >= 1 && n <= 81 && value >= 0 && value <= 9);
    // Cell 11 gives row 10 / 9 = 1 and column 10 % 9 = 1, both counted from 0.
    cellButtons.At((n - 1) / 9, (n - 1) % 9).SetText(std::string{' ', static_cast<char>('0' + value)});
}
