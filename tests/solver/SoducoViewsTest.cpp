/*
 * Exercises the queries a board answers about itself: copies of rows, columns and boxes,
 * collisions, blocked digits and value range. Tests that need filled cells place them through
 * SetCell on an emptied board, which keeps the values and their box mirror in step before anything
 * is asked.
 */
#include <gtest/gtest.h>

#include "solver/Soduco.h"

namespace {

Soduco EmptyBoard()
{
    Soduco s;
    s.ResetCells();
    return s;
}

}  // namespace

TEST(SoducoViews, RowColumnAndBoxCopyTheirCells)
{
    Soduco s = EmptyBoard();
    // The value 10r + c spells out its own position, so a misplaced cell is easy to trace: 53 is
    // row 5, column 3, which is slot 3 * (5 - 3) + (3 - 3) = 6 of box 4.
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            s.SetCell(Element(r, c, 10 * r + c));
    }
    const Niple box4 = s.GetBox(4);
    const int expected4[] = {33, 34, 35, 43, 44, 45, 53, 54, 55};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(box4.slots[i], expected4[i]);
    const Niple box2 = s.GetBox(2);
    EXPECT_EQ(box2.slots[0], 6);
    EXPECT_EQ(box2.slots[1], 7);
    EXPECT_EQ(box2.slots[2], 8);
    EXPECT_EQ(box2.slots[3], 16);
    EXPECT_EQ(s.GetRow(7).slots[2], 72);
    EXPECT_EQ(s.GetColumn(7).slots[2], 27);
    EXPECT_EQ(box4.count, 0);
    EXPECT_EQ(box4.mode, 2);
}

TEST(SoducoViews, EmptyBoardHasNoCollisionAndNothingBlocked)
{
    const Soduco s = EmptyBoard();
    EXPECT_EQ(s.CheckCollisions(), 0);
    EXPECT_EQ(s.CellsInRange(0, 9), 1);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(s.CellInCollision(Element(r, c, 0)), 0);
            for (int d = 1; d <= 9; ++d)
                ASSERT_EQ(s.IsDigitBlocked(Element(r, c, d)), 0);
        }
    }
}

// A single pair counts as 2. Every cell of row 0 then reports a collision, even the empty ones,
// because the answer concerns the houses the cell lies in.
TEST(SoducoViews, CollisionInARow)
{
    Soduco s = EmptyBoard();
    s.SetCell(Element(0, 0, 5));
    s.SetCell(Element(0, 8, 5));
    EXPECT_EQ(s.CheckCollisions(), 2);
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(s.CellInCollision(Element(0, c, 0)), 1);
    EXPECT_EQ(s.CellInCollision(Element(4, 4, 0)), 0);
}

// The sevens share box 0 but no row or column, so only the box check can find them.
TEST(SoducoViews, CollisionInABoxAlone)
{
    Soduco s = EmptyBoard();
    s.SetCell(Element(0, 0, 7));
    s.SetCell(Element(1, 1, 7));
    EXPECT_EQ(s.CheckCollisions(), 2);
    EXPECT_EQ(s.CellInCollision(Element(2, 2, 0)), 1);
    EXPECT_EQ(s.CellInCollision(Element(3, 3, 0)), 0);
}

TEST(SoducoViews, MarkersNeverCollide)
{
    Soduco s = EmptyBoard();
    s.SetCell(Element(0, 0, -3));
    s.SetCell(Element(0, 1, -3));
    EXPECT_EQ(s.CheckCollisions(), 0);
}

TEST(SoducoViews, IsDigitBlockedLooksAtRowColumnAndBox)
{
    struct Case {
        Element placed;
        int expected;
    };
    const Case cases[] = {
        {Element(4, 0, 3), 1},  // row 4
        {Element(8, 4, 3), 1},  // column 4
        {Element(5, 5, 3), 1},  // box 4
        {Element(4, 4, 3), 1},  // the cell itself
        {Element(0, 0, 3), 0},  // elsewhere
        {Element(4, 0, 2), 0},  // another digit
    };
    for (const Case& c : cases) {
        Soduco s = EmptyBoard();
        s.SetCell(c.placed);
        EXPECT_EQ(s.IsDigitBlocked(Element(4, 4, 3)), c.expected) << c.placed.row << "," << c.placed.col;
        // The many zeros around (4, 4) must not block a 0, which means empty.
        EXPECT_EQ(s.IsDigitBlocked(Element(4, 4, 0)), 0);
    }
}

TEST(SoducoViews, CellsInRangeCatchesMarkersAndLargeValues)
{
    for (int bad : {-1, 10, -5}) {
        Soduco s = EmptyBoard();
        // The last cell holds the bad value, so a scan that stops early would miss it.
        s.SetCell(Element(8, 8, bad));
        EXPECT_EQ(s.CellsInRange(0, 9), 0) << bad;
    }
}
