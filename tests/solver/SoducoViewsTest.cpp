/*
 * Exercises the queries a Soduco answers from its cells: copied row, column and box views,
 * collision checks, the blocked-digit test, the range check and the candidate lists. Each test
 * starts from a board emptied by ResetCells and places values through SetCell, which also updates
 * the box-ordered mirror, before it asks anything. The last test also compares candidate lists
 * with the bit masks that CandidateBits computes from the plain cell array.
 */
#include <gtest/gtest.h>

#include "model/Houses.h"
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
    // Each value spells its own position, 43 being row 4, column 3, so a wrong or transposed cell
    // shows up as a wrong number.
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
    // Slot 2 of row 7 is 10 * 7 + 2 = 72, while slot 2 of column 7 is 10 * 2 + 7 = 27; swapping
    // the two views would swap these results.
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

TEST(SoducoViews, CollisionInARow)
{
    Soduco s = EmptyBoard();
    s.SetCell(Element(0, 0, 5));
    s.SetCell(Element(0, 8, 5));
    EXPECT_EQ(s.CheckCollisions(), 2);
    // The answer concerns the groups around a cell, not its own value: columns 1 to 7 are empty
    // here and still report 1.
    for (int c = 0; c < 9; ++c)
        EXPECT_EQ(s.CellInCollision(Element(0, c, 0)), 1);
    EXPECT_EQ(s.CellInCollision(Element(4, 4, 0)), 0);
}

TEST(SoducoViews, CollisionInABoxAlone)
{
    Soduco s = EmptyBoard();
    // These cells differ in both row and column, so box 0 is the only group that holds both
    // sevens.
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
        // Zero is no digit to block, although row 4, column 4 and box 4 are full of zeros.
        EXPECT_EQ(s.IsDigitBlocked(Element(4, 4, 0)), 0);
    }
}

TEST(SoducoViews, CellsInRangeCatchesMarkersAndLargeValues)
{
    for (int bad : {-1, 10, -5}) {
        Soduco s = EmptyBoard();
        // The last cell of the board, so a scan that stops early would miss the bad value.
        s.SetCell(Element(8, 8, bad));
        EXPECT_EQ(s.CellsInRange(0, 9), 0) << bad;
    }
}

// The candidates of a state's cell are the digits missing from its row,
// column and box, in ascending order, and the same as those the plain board
// gives wherever the cell is empty.
TEST(SoducoViews, CandidatesOfAreTheDigitsMissingAround)
{
    Soduco s = EmptyBoard();
    s.SetCell(Element(4, 0, 1));  // row 4
    s.SetCell(Element(8, 4, 2));  // column 4
    s.SetCell(Element(3, 5, 3));  // box 4
    // Shares no group with (4, 4), so 9 stays a candidate and the list is 4 to 9, six digits.
    s.SetCell(Element(0, 0, 9));  // elsewhere
    const Niple candidates = s.CandidatesOf(4, 4);
    ASSERT_EQ(candidates.count, 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(candidates.slots[i], 4 + i);
    const Niple around = s.DigitsAround(4, 4);
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(around.slots[d - 1] >= 0, d <= 3) << d;

    const char* puzzle = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";
    Soduco board = EmptyBoard();
    for (int cell = 0; cell < 81; ++cell)
        board.SetCell(Element(cell / 9, cell % 9, puzzle[cell] == '.' ? 0 : puzzle[cell] - '0'));
    for (int cell = 0; cell < 81; ++cell) {
        if (board.values.cells[cell] != 0)
            continue;
        // Digit d sets bit d, so candidates 4 and 9 would give 16 + 512 = 528.
        unsigned listed = 0;
        const Niple list = board.CandidatesOf(cell / 9, cell % 9);
        for (int i = 0; i < list.count; ++i)
            listed |= 1u << list.slots[i];
        EXPECT_EQ(listed, CandidateBits(board.values.cells, cell)) << "cell " << cell;
    }
}
