// Element: a cell and the number attached to it, its box and box number.
#include <gtest/gtest.h>

#include "model/Element.h"

TEST(Element, BoxOfAndLinearIndexGiveTheBoxNumber)
{
    struct Case {
        Element cell;
        Element box;
        int boxNumber;
    };
    const Case cases[] = {
        {Element(8, 4, 7), Element(2, 1, -1), 7},
        {Element(0, 0, 5), Element(0, 0, -1), 0},
        {Element(3, 8, 1), Element(1, 2, -1), 5},
        {Element(4, 5, 0), Element(1, 1, -1), 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cell.BoxOf(3, 3), c.box);
        EXPECT_EQ(c.cell.BoxOf(3, 3).LinearIndex(3, 3), c.boxNumber);
    }
}

TEST(Element, BoxOfTruncatesTowardZero)
{
    EXPECT_EQ(Element(-1, -1, 0).BoxOf(3, 3), Element(0, 0, -1));
}

// Boxes are numbered 0 to 8 in row-major order, nine cells each, and the
// cells of a box are three consecutive rows by three consecutive columns.
TEST(Element, EveryCellHasTheBoxOfItsBandAndStack)
{
    int cellsInBox[9] = {};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int box = Element(r, c, 0).BoxOf(3, 3).LinearIndex(3, 3);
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

TEST(Element, EqualityComparesAllThreeFields)
{
    EXPECT_TRUE(Element(1, 2, 3) == Element(1, 2, 3));
    EXPECT_FALSE(Element(1, 2, 3) == Element(1, 2, 4));
    EXPECT_FALSE(Element(1, 2, 3) == Element(2, 1, 3));
    Element e;
    e.Set(4, 5, 6);
    EXPECT_EQ(e, Element(4, 5, 6));
}
