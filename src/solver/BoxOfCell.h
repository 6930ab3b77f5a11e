// The box of a cell: the one formula every part of the solver, the counter
// and the generator uses to find which of the nine 3 x 3 boxes holds a cell.
// Boxes are numbered 0..8 row-major, like the cells.
#pragma once

// The box of cell (row, col), both 0..8: 3 * (row / 3) + col / 3.
constexpr int BoxOfCell(int row, int col)
{
    return 3 * (row / 3) + col / 3;
}
