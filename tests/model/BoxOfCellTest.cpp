// BoxOfCell: the box that holds a cell, numbered 0..8 row-major.
#include <gtest/gtest.h>

#include "model/Element.h"

TEST(BoxOfCell, GivesTheBoxNumber)
{
    struct Case {
        int row, col, box;
    };
    const Case cases[] = {{8, 4, 7}, {0, 0, 0}, {3, 8, 5}, {4, 5, 4}, {2, 6, 2}, {6, 2, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(BoxOfCell(c.row, c.col), c.box) << c.row << ", " << c.col;
}

// Boxes are numbered 0 to 8 in row-major order, nine cells each, and the
// cells of a box are three consecutive rows by three consecutive columns.
TEST(BoxOfCell, EveryCellHasTheBoxOfItsBandAndStack)
{
    int cellsInBox[9] = {};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int box = BoxOfCell(r, c);
            ASSERT_GE(box, 0);
            ASSERT_LT(box, 9);
            EXPECT_EQ(box / 3, r / 3) << r << ", " << c;
            EXPECT_EQ(box % 3, c / 3) << r << ", " << c;
            ++cellsInBox[box];
        }
    }
    for (int count : cellsInBox)
        EXPECT_EQ(count, 9);
}

// BoxOfCell is the box coordinate of BoxOf(3, 3) counted by LinearIndex(3, 3).
TEST(BoxOfCell, AgreesWithTheElementsBoxOf)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(BoxOfCell(r, c), Element(r, c, 0).BoxOf(3, 3).LinearIndex(3, 3)) << r << ", " << c;
    }
}
