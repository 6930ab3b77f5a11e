// Element: a cell and the number attached to it.
#include <gtest/gtest.h>

#include "model/Element.h"

TEST(Element, EqualityComparesAllThreeFields)
{
    EXPECT_TRUE(Element(1, 2, 3) == Element(1, 2, 3));
    EXPECT_FALSE(Element(1, 2, 3) == Element(1, 2, 4));
    EXPECT_FALSE(Element(1, 2, 3) == Element(2, 1, 3));
    Element e;
    e.Set(4, 5, 6);
    EXPECT_EQ(e, Element(4, 5, 6));
}

TEST(Element, DefaultNamesNoCell)
{
    const Element e;
    EXPECT_EQ(e.row, -1);
    EXPECT_EQ(e.col, -1);
}

// BoxOf(3, 3) gives the box coordinate, LinearIndex(3, 3) of that the box
// number; the divisions truncate toward zero.
TEST(Element, BoxOfAndLinearIndexGiveTheBox)
{
    struct Case {
        Element cell;
        Element box;
        int number;
    };
    const Case cases[] = {
        {Element(8, 4, 7), Element(2, 1, -1), 7},
        {Element(0, 0, 5), Element(0, 0, -1), 0},
        {Element(3, 8, 1), Element(1, 2, -1), 5},
        {Element(5, 3, -2), Element(1, 1, -1), 4},
        {Element(-1, 7, 0), Element(0, 2, -1), 2},
        {Element(-1, -1, -1), Element(0, 0, -1), 0},
    };
    for (const Case& c : cases) {
        const Element box = c.cell.BoxOf(3, 3);
        EXPECT_EQ(box, c.box) << c.cell.row << ", " << c.cell.col;
        EXPECT_EQ(box.LinearIndex(3, 3), c.number) << c.cell.row << ", " << c.cell.col;
    }
    // Other box shapes divide by their own sides.
    EXPECT_EQ(Element(5, 7, 0).BoxOf(2, 3), Element(2, 2, -1));
    EXPECT_EQ(Element(5, 7, 0).BoxOf(3, 2), Element(1, 3, -1));
}

TEST(Element, LinearIndexIgnoresTheHeight)
{
    const Element box(2, 1, -1);
    EXPECT_EQ(box.LinearIndex(3, 1000), box.LinearIndex(3, 0));
    EXPECT_EQ(box.LinearIndex(3, 3), 7);
    EXPECT_EQ(box.LinearIndex(4, 3), 9);
}
