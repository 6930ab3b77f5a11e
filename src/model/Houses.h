// The 27 houses of the board in one table (rows 0-8, columns 9-17, boxes
// 18-26) with the three houses of each cell, its place in each and its 20
// peers. Cells are numbered 0..80 row-major; every part of the program that
// walks houses or peers reads them here.
#pragma once

#include "model/Element.h"

constexpr int kHouses = 27;
constexpr int kRowHouse = 0;
constexpr int kColumnHouse = 9;
constexpr int kBoxHouse = 18;
constexpr int kPeers = 20;

inline constexpr int RowOf(int cell) { return cell / 9; }
inline constexpr int ColumnOf(int cell) { return cell % 9; }
inline constexpr int BoxOf(int cell) { return BoxOfCell(RowOf(cell), ColumnOf(cell)); }

struct HouseTable {
    int cells[kHouses][9];     // the cells of each house, in reading order
    int houses[81][3];         // row, column and box house of each cell
    int peers[81][kPeers];     // the cells that share a house with a cell, ascending
    int indexIn[81][3];        // a cell's place (0-8) within each of its three houses
};

// Built on first use.
const HouseTable& Houses();

// Whether two cells see each other (share a house; a cell does not see itself).
bool Sees(int a, int b);

// The candidates of a cell on a board of 81 values: bit d for each digit d
// (1..9) that no peer holds. Values outside 1..9 hold no digit.
unsigned CandidateBits(const int values[81], int cell);
