// The control IDs of the main dialog: each control's objectName is its ID as
// a decimal number. Layout, binding and tests name controls only through
// these; the numbers themselves are part of how the dialog is known.
#pragma once

namespace ControlId {

constexpr int kExit = 2;
constexpr int kSolve = 1004;
// The 81 cells, row by row from row 0, column A.
constexpr int kFirstCell = 1006;
constexpr int kLastCell = kFirstCell + 80;
constexpr int kLoad = 1091;
constexpr int kSave = 1092;
constexpr int kClear = 1093;
constexpr int kGenerate = 1094;
constexpr int kPercent = 1095;
constexpr int kMessage = 1097;
constexpr int kFilledCells = 1098;
constexpr int kSeed = 1100;
constexpr int kSolutions = 1101;
constexpr int kModeList = 1105;

// The cell at row (0..8) and column (0..8, A..I).
constexpr int Cell(int row, int col)
{
    return kFirstCell + 9 * row + col;
}

// The cell index (0..80, row by row) of a cell's ID.
constexpr int CellIndex(int id)
{
    return id - kFirstCell;
}

}  // namespace ControlId
