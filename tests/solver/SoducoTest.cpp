#include <gtest/gtest.h>

#include <string>

#include "solver/Soduco.h"

namespace {

// A full valid board: row r holds ((3r + r/3 + k) mod 9) + 1 for k = 0..8.
void FillValid(Soduco& s)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            s.values.At(r, c) = (3 * r + r / 3 + c) % 9 + 1;
    }
    s.RebuildBoxValues();
}

}  // namespace

TEST(Soduco, AFreshStateIsAnEmptyBoardWithNothingToUnwind)
{
    Soduco s;
    EXPECT_EQ(s.CountEmptyCells(), 81);
    EXPECT_EQ(s.FirstEmptyCell(), Element(0, 0, 0));
    EXPECT_EQ(s.CheckCollisions(), 0);
    EXPECT_EQ(s.n_solutions, 0);
    // Nothing was pushed, so the first unwind finds the stack exhausted.
    EXPECT_EQ(s.Unwind(), 1);
}

TEST(Soduco, ADefaultElementNamesNoCell)
{
    // The search for an empty cell of a full board answers with a default
    // element, as every slot of a fresh stack holds one.
    Soduco full;
    for (int i = 0; i < 81; ++i)
        full.SetCell(Element(i / 9, i % 9, 1 + (i % 9 + 3 * (i / 9) + i / 27) % 9));
    EXPECT_EQ(full.CountEmptyCells(), 0);
    EXPECT_EQ(full.FirstEmptyCell(), Element());
    EXPECT_EQ(Soduco().elements[0], Element());
}

TEST(Soduco, SetCellKeepsTheMirrorInStep)
{
    struct Case {
        int row, col, mirror;
    };
    const Case cases[] = {{4, 5, 49}, {0, 8, 20}, {8, 0, 60}, {8, 8, 80}, {0, 0, 0}};
    for (const Case& c : cases) {
        Soduco s;
        s.ResetCells();
        s.SetCell(Element(c.row, c.col, 7));
        EXPECT_EQ(s.values.cells[9 * c.row + c.col], 7);
        EXPECT_EQ(s.boxValues.cells[c.mirror], 7) << c.row << "," << c.col;
        EXPECT_EQ(Soduco::MirrorIndex(c.row, c.col), c.mirror);
    }
}

TEST(Soduco, RebuildBoxValuesMatchesSetCell)
{
    Soduco direct;
    Soduco viaSetCell;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            direct.values.At(r, c) = 9 * r + c;
            viaSetCell.SetCell(Element(r, c, 9 * r + c));
        }
    }
    direct.RebuildBoxValues();
    EXPECT_EQ(direct.boxValues, viaSetCell.boxValues);
}

TEST(Soduco, ResetCellsEmptiesEverythingAndZeroesCursors)
{
    Soduco s;
    FillValid(s);
    s.FillTryIndex(-1);
    s.ResetCells();
    EXPECT_EQ(s.CountEmptyCells(), 81);
    for (int i = 0; i < 81; ++i) {
        EXPECT_EQ(s.boxValues.cells[i], 0);
        EXPECT_EQ(s.tryIndex.cells[i], 0);
    }
}

TEST(Soduco, EmptyCells)
{
    Soduco s;
    s.ResetCells();
    EXPECT_EQ(s.FirstEmptyCell(), Element(0, 0, 0));
    FillValid(s);
    EXPECT_EQ(s.FirstEmptyCell(), Element(-1, -1, -1));
    EXPECT_EQ(s.CountEmptyCells(), 0);
    s.SetCell(Element(6, 3, 0));
    s.SetCell(Element(7, 1, 0));
    s.SetCell(Element(2, 2, -5));  // a marker counts as filled
    EXPECT_EQ(s.FirstEmptyCell(), Element(6, 3, 0));
    EXPECT_EQ(s.CountEmptyCells(), 2);

    // The only empty cell, wherever it lies.
    for (int i = 0; i < 81; ++i) {
        Soduco one;
        FillValid(one);
        one.SetCell(Element(i / 9, i % 9, 0));
        EXPECT_EQ(one.FirstEmptyCell(), Element(i / 9, i % 9, 0)) << "cell " << i;
    }
}

TEST(Soduco, EqualityIgnoresOnlyTheSolutionCount)
{
    Soduco a;
    FillValid(a);
    Soduco b;
    b = a;
    b.n_solutions = 12;
    EXPECT_TRUE(a == b);

    Soduco cursor = a;
    cursor.tryIndex.At(3, 3) = 2;
    EXPECT_FALSE(a == cursor);

    Soduco stack = a;
    stack.elements[80].Set(1, 1, 1);
    EXPECT_FALSE(a == stack);

    Soduco order = a;
    order.candidates[40].slots[0] = 9;
    EXPECT_FALSE(a == order);

    Soduco beyond = a;
    beyond.elements[81].Set(1, 1, 1);  // above the entries a solve uses
    EXPECT_TRUE(a == beyond);
}

// An assignment copies entries 0..80 and beyond them up to the slot above
// the top, which the trace shows and Unwind reads; a copy all of them.
TEST(Soduco, AssignmentCopiesTheEntriesReadAndACopyAllOfThem)
{
    struct Case {
        int top;     // iptElements of the source
        bool copied;  // whether entry 200 goes with the copy
    };
    const Case cases[] = {{-1, false}, {40, false}, {198, false}, {199, true}, {600, true}, {1016, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("top " + std::to_string(c.top));
        Soduco source;
        FillValid(source);
        source.elements[3].Set(1, 2, 3);
        source.elements[80].Set(7, 7, 7);
        source.elements[200].Set(4, 5, 6);
        source.iptElements = c.top;
        source.n_solutions = 7;

        Soduco assigned;
        assigned.elements[200].Set(8, 8, 8);
        assigned = source;
        const Soduco constructed(source);
        const Soduco* copies[] = {&assigned, &constructed};
        for (const Soduco* copy : copies) {
            EXPECT_TRUE(*copy == source);
            EXPECT_EQ(copy->elements[3], Element(1, 2, 3));
            EXPECT_EQ(copy->elements[80], Element(7, 7, 7));
            EXPECT_EQ(copy->n_solutions, 7);
            const int shown = c.top + 1 < Soduco::kStackSize ? c.top + 1 : Soduco::kStackSize - 1;
            for (int i = 0; i <= shown; ++i)
                ASSERT_EQ(copy->elements[i], source.elements[i]) << "entry " << i;
        }
        EXPECT_EQ(assigned.elements[200], c.copied ? Element(4, 5, 6) : Element(8, 8, 8));
        for (int i = 0; i < Soduco::kStackSize; ++i)
            ASSERT_EQ(constructed.elements[i], source.elements[i]) << "entry " << i;
        EXPECT_EQ(constructed.elements[200], Element(4, 5, 6));
    }
}
