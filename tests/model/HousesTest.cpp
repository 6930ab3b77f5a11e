// The house table: 27 houses of nine cells, three houses and 20 peers a cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "model/Houses.h"

TEST(Houses, EachHouseHoldsNineCellsOfOneRowColumnOrBox)
{
    const HouseTable& table = Houses();
    for (int h = 0; h < kHouses; ++h) {
        const std::set<int> cells(std::begin(table.cells[h]), std::end(table.cells[h]));
        EXPECT_EQ(cells.size(), 9u) << h;
        EXPECT_TRUE(std::is_sorted(std::begin(table.cells[h]), std::end(table.cells[h]))) << h;
        for (const int cell : cells) {
            ASSERT_GE(cell, 0);
            ASSERT_LT(cell, 81);
            const int same = h < kColumnHouse ? RowOf(cell) : h < kBoxHouse ? ColumnOf(cell) : BoxOf(cell);
            EXPECT_EQ(same, h % 9) << "house " << h << ", cell " << cell;
        }
    }
    const int box4[9] = {30, 31, 32, 39, 40, 41, 48, 49, 50};
    EXPECT_TRUE(std::equal(std::begin(box4), std::end(box4), table.cells[kBoxHouse + 4]));
    const int column2[9] = {2, 11, 20, 29, 38, 47, 56, 65, 74};
    EXPECT_TRUE(std::equal(std::begin(column2), std::end(column2), table.cells[kColumnHouse + 2]));
}

TEST(Houses, ACellsHousesAndPlacesPointBackAtIt)
{
    const HouseTable& table = Houses();
    for (int cell = 0; cell < 81; ++cell) {
        EXPECT_EQ(table.houses[cell][0], kRowHouse + RowOf(cell));
        EXPECT_EQ(table.houses[cell][1], kColumnHouse + ColumnOf(cell));
        EXPECT_EQ(table.houses[cell][2], kBoxHouse + BoxOf(cell));
        for (int kind = 0; kind < 3; ++kind)
            EXPECT_EQ(table.cells[table.houses[cell][kind]][table.indexIn[cell][kind]], cell) << cell;
    }
    EXPECT_EQ(table.indexIn[40][2], 4);  // r5c5, the middle of box 5
    EXPECT_EQ(table.indexIn[80][2], 8);
    EXPECT_EQ(table.indexIn[20][2], 8);  // r3c3, the last of box 1
}

// The peers are the cells of the cell's three houses but itself, in
// ascending order, and exactly the cells it sees.
TEST(Houses, PeersAreTheOtherCellsOfTheThreeHouses)
{
    const HouseTable& table = Houses();
    for (int cell = 0; cell < 81; ++cell) {
        std::set<int> expected;
        for (const int h : table.houses[cell])
            expected.insert(std::begin(table.cells[h]), std::end(table.cells[h]));
        expected.erase(cell);
        ASSERT_EQ(expected.size(), static_cast<size_t>(kPeers));
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), table.peers[cell])) << cell;
        for (int other = 0; other < 81; ++other) {
            EXPECT_EQ(Sees(cell, other), expected.count(other) == 1) << cell << " " << other;
            EXPECT_EQ(Sees(cell, other), Sees(other, cell));
        }
    }
    EXPECT_TRUE(Sees(0, 20));   // same box only
    EXPECT_FALSE(Sees(0, 30));
    EXPECT_FALSE(Sees(40, 40));
}

// A peer's digit in any of the three houses takes the candidate; a cell that
// sees none, the cell's own value and anything outside 1..9 do not.
TEST(Houses, CandidateBitsAreTheDigitsNoPeerHolds)
{
    int values[81] = {};
    values[4] = 1;    // r1c5: the row of cell 0
    values[63] = 2;   // r8c1: its column
    values[20] = 3;   // r3c3: its box only
    values[40] = 4;   // r5c5: no peer
    values[8] = -3;   // a mark in the row
    values[72] = 10;  // not a digit, in the column
    values[0] = 9;    // the cell itself
    const unsigned expected = (1u << 4) | (1u << 5) | (1u << 6) | (1u << 7) | (1u << 8) | (1u << 9);
    EXPECT_EQ(CandidateBits(values, 0), expected);
    EXPECT_EQ(CandidateBits(values, 30), 0x3FEu & ~(1u << 4));  // r4c4 sees only the 4 in its box
    int full[81];
    for (int cell = 0; cell < 81; ++cell)
        full[cell] = 1 + (cell % 9 + 3 * (cell / 9) + cell / 27) % 9;  // a solved grid
    for (int cell = 0; cell < 81; ++cell)
        EXPECT_EQ(CandidateBits(full, cell), 1u << full[cell]) << cell;
}
