// The 27 houses of the board in one table (rows 0-8, columns 9-17, boxes
// 18-26), the houses and peers of each cell, and the names of cells and
// houses in the usual notation (r1c1, b1, counted from 1).
#pragma once

#include <cstdint>
#include <string>

#include "solver/BoxOfCell.h"

constexpr int kHouses = 27;
constexpr int kRowHouse = 0;
constexpr int kColumnHouse = 9;
constexpr int kBoxHouse = 18;

inline constexpr int RowOf(int cell) { return cell / 9; }
inline constexpr int ColumnOf(int cell) { return cell % 9; }
inline constexpr int BoxOf(int cell) { return BoxOfCell(cell / 9, cell % 9); }

struct HouseTable {
    int cells[kHouses][9];     // the cells of each house, in reading order
    int houses[81][3];         // row, column and box house of each cell
    int peers[81][20];         // the cells that share a house with a cell
    int indexIn[81][3];        // a cell's place (0-8) within each of its three houses
};

const HouseTable& Houses();

// Whether two cells see each other (share a house; a cell does not see itself).
bool Sees(int a, int b);

// "r5c7" for cell 4 * 9 + 6.
std::string CellName(int cell);
// "r5", "c7", "b5".
std::string HouseName(int house);
// "row 5", "column 7", "box 5".
std::string HouseWords(int house);
