// Luach, the 9x9 grid of ints: its list of filled cells, the random pick of
// one of them, and equality.
#include <gtest/gtest.h>

#include "model/Luach.h"
#include "model/Random.h"

namespace {

// Each row is the digits 1 to 9 shifted: row 1 starts at (3 + 0 + 0) % 9 + 1 = 4, row 3 at (9 + 1
// + 0) % 9 + 1 = 2. No cell is 0, so all 81 count as filled.
Luach FullGrid()
{
    Luach grid;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            grid.At(r, c) = (3 * r + r / 3 + c) % 9 + 1;
    }
    return grid;
}

}  // namespace

TEST(Luach, FreshGridIsZero)
{
    const Luach grid;
    // top is the index of the last item, not a count, so -1 stands for an empty list.
    EXPECT_EQ(grid.FilledCells().top, -1);
}

TEST(Luach, FilledCellsListsFullGridInRowMajorOrder)
{
    const Luach grid = FullGrid();
    const Stack list = grid.FilledCells();
    EXPECT_EQ(list.top, 80);
    EXPECT_EQ(list.items[0], Element(0, 0, grid.At(0, 0)));
    EXPECT_EQ(list.items[9], Element(1, 0, grid.At(1, 0)));
    EXPECT_EQ(list.items[80], Element(8, 8, grid.At(8, 8)));
    EXPECT_EQ(list.items[81], Element());  // beyond top: untouched
}

TEST(Luach, NegativeCellsCountAsFilled)
{
    Luach grid;
    grid.At(3, 4) = -5;
    const Stack list = grid.FilledCells();
    ASSERT_EQ(list.top, 0);
    EXPECT_EQ(list.items[0], Element(3, 4, -5));
}

TEST(Luach, RandomFilledCellWithOneCellAlwaysPicksIt)
{
    Luach grid;
    grid.At(6, 2) = 8;
    for (unsigned seed = 0; seed < 50; ++seed) {
        SeedRandom(seed);
        EXPECT_EQ(grid.RandomFilledCell(), Element(6, 2, 8));
    }
}

TEST(Luach, RandomFilledCellFollowsTheDraw)
{
    const Luach grid = FullGrid();
    SeedRandom(12345);
    const int draw = NextRandom();
    // Seeding again rewinds the sequence, so the pick below starts from the same draw;
    // RangeFromDraw takes that draw as an argument.
    SeedRandom(12345);
    const int index = RangeFromDraw(0, 80, draw);
    // On a full grid the list position equals the cell number, so index 47 is row 5, column 2.
    EXPECT_EQ(grid.RandomFilledCell(), Element(index / 9, index % 9, grid.cells[index]));
}

TEST(Luach, EqualityAfterAssignmentAndAfterChange)
{
    Luach a = FullGrid();
    Luach b;
    b = a;
    EXPECT_TRUE(a == b);
    // This cell held (24 + 2 + 8) % 9 + 1 = 8, so writing 0 is a real change.
    b.At(8, 8) = 0;
    EXPECT_FALSE(a == b);
}

TEST(Luach, HoldsOnlyDigitsFromZeroToNine)
{
    EXPECT_TRUE(Luach().HoldsOnlyDigits());
    const struct {
        int cell, value;
        // The first and last cells are both tried, with 10 and -1 just outside the allowed range.
        bool digits;
    } cases[] = {{0, 9, true}, {80, 1, true}, {40, -3, false}, {0, 10, false}, {80, -1, false}};
    for (const auto& c : cases) {
        Luach board;
        board.cells[c.cell] = c.value;
        EXPECT_EQ(board.HoldsOnlyDigits(), c.digits) << c.cell << " " << c.value;
    }
}
