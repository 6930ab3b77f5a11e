// The looks of the 81 cells: a digit that repeats in its row, column or box
// is a conflict in both its cells and nowhere else; the focused cell's row,
// column, box and digit are highlighted; descriptions follow kind and marks;
// a drawing touches only the cells whose look changed.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "session/CellLooks.h"

namespace {

// The cells as the dialog shows them, from 81 characters ('.' empty).
void Show(CellLooks& looks, const std::string& board)
{
    // An empty cell becomes " 0", with a leading blank, and any other character a text of its own.
    // The board must have 81 characters, as each is read by index.
    std::string texts[81];
    for (int i = 0; i < 81; ++i)
        texts[i] = board[static_cast<size_t>(i)] == '.' ? " 0" : std::string(1, board[static_cast<size_t>(i)]);
    looks.Follow(texts);
}

// which points to a bool member of CellLook, so the same helper collects conflicts or highlights.
// Comparing the whole set also catches cells marked by mistake.
std::set<int> Where(const CellLooks& looks, bool CellLook::*which)
{
    std::set<int> cells;
    for (int i = 0; i < 81; ++i) {
        if (looks.At(i).*which)
            cells.insert(i);
    }
    return cells;
}

// Starts from 81 dots and places the given digits; cell is 9 * row + column and must be below 81.
std::string Board(std::initializer_list<std::pair<int, char>> digits)
{
    std::string board(81, '.');
    for (const auto& [cell, digit] : digits)
        board[static_cast<size_t>(cell)] = digit;
    return board;
}

}  // namespace

TEST(CellLooks, ARepeatedDigitIsAConflictInBothItsCells)
{
    struct Case {
        const char* name;
        std::string board;
        std::set<int> conflicts;
    };
    // The 5s in cells 0 and 80 share no row, column or box. Cells 30 (row 3, column 3) and 50 (row
    // 5, column 5) share only the middle box. Among the three 9s, cells 1 and 9 meet only in the
    // box.
    const Case cases[] = {
        {"no repetition", Board({{0, '5'}, {1, '3'}, {9, '6'}, {80, '5'}}), {}},
        {"in a row", Board({{0, '5'}, {8, '5'}, {40, '5'}}), {0, 8}},
        {"in a column", Board({{4, '7'}, {76, '7'}}), {4, 76}},
        {"in a box only", Board({{30, '2'}, {50, '2'}}), {30, 50}},
        {"three of a kind", Board({{0, '9'}, {1, '9'}, {9, '9'}}), {0, 1, 9}},
        {"a mark and 0 are no digits", "-" + std::string(80, '.'), {}},
    };
    for (const Case& c : cases) {
        CellLooks looks;
        Show(looks, c.board);
        EXPECT_EQ(Where(looks, &CellLook::conflict), c.conflicts) << c.name;
    }
}

TEST(CellLooks, TheFocusedCellsHousesAndDigitAreHighlighted)
{
    CellLooks looks;
    Show(looks, Board({{40, '4'}, {0, '4'}, {80, '1'}}));
    EXPECT_TRUE(Where(looks, &CellLook::highlighted).empty());
    looks.SetFocusCell(40);  // row 4, column E, the middle box
    const std::set<int> lit = Where(looks, &CellLook::highlighted);
    EXPECT_EQ(lit.size(), 8u + 8u + 4u + 1u);  // row, column, rest of the box, the other 4
    // The ends of the row (36, 44), the ends of the column (4, 76) and two opposite corners of the
    // box (30, 50).
    EXPECT_TRUE(lit.count(36) && lit.count(44) && lit.count(4) && lit.count(76) && lit.count(30) && lit.count(50));
    EXPECT_TRUE(lit.count(0));
    // The focused cell itself is left out of its own highlight.
    EXPECT_FALSE(lit.count(40));
    EXPECT_FALSE(lit.count(80));
    // -1 stands for no focus and must take away every highlight.
    looks.SetFocusCell(-1);
    EXPECT_TRUE(Where(looks, &CellLook::highlighted).empty());
}

TEST(CellLooks, DescriptionsFollowKindsAndMarks)
{
    CellLooks looks;
    looks.Kinds()[0] = CellKind::Given;
    looks.Kinds()[1] = CellKind::Tried;
    looks.Kinds()[2] = CellKind::Given;
    bool ambiguous[81] = {};
    ambiguous[3] = true;
    looks.SetAmbiguous(ambiguous);
    // Cells 0 and 2 both hold 5 in row 0, which adds the conflict to cell 0's description. Cell 3
    // stays empty but was marked ambiguous above.
    Show(looks, Board({{0, '5'}, {1, '4'}, {2, '5'}}));
    EXPECT_EQ(looks.At(0).description, "5, given, conflict");
    EXPECT_EQ(looks.At(1).description, "4, tried");
    EXPECT_EQ(looks.At(3).description, "empty, ambiguous");
    looks.ClearAmbiguous();
    EXPECT_EQ(looks.At(3).description, "empty");
}

TEST(CellLooks, ADrawingTouchesOnlyTheCellsThatChanged)
{
    CellLooks looks;
    Show(looks, std::string(81, '.'));
    int first = 0;
    // The callback gets the cell, its present look and the look last drawn, which is null while
    // the cell has never been drawn. The first drawing therefore covers all 81 cells.
    looks.DrawChanged([&first](int, const CellLook&, const CellLook* drawn) {
        EXPECT_EQ(drawn, nullptr);
        ++first;
    });
    EXPECT_EQ(first, 81);
    Show(looks, Board({{10, '3'}, {12, '3'}}));
    std::set<int> drawnCells;
    looks.DrawChanged([&drawnCells](int cell, const CellLook& look, const CellLook* drawn) {
        // A failed ASSERT returns from the lambda only, so the drawing goes on with the next cell.
        ASSERT_NE(drawn, nullptr);
        EXPECT_NE(*drawn, look);
        drawnCells.insert(cell);
    });
    // The two 3s stand in row 1, at columns 1 and 3; no other cell's look depends on them without
    // a focus.
    EXPECT_EQ(drawnCells, (std::set<int>{10, 12}));
    // Each drawing becomes the basis for the next, so a repeat without a change must not call back
    // at all.
    looks.DrawChanged([](int cell, const CellLook&, const CellLook*) { ADD_FAILURE() << cell; });
}

TEST(CellLooks, AKindChangedThroughKindsShowsWhateverSetterComesNext)
{
    // The history writes kinds straight into Kinds(); a setter whose own
    // input is unchanged must still take them up.
    const std::string board = Board({{0, '5'}});
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas cannot capture; the board is passed in as an
        // argument instead.
        void (*setter)(CellLooks&, const std::string&);
    };
    const Case cases[] = {
        {"Follow with the same texts", [](CellLooks& looks, const std::string& b) { Show(looks, b); }},
        {"SetAmbiguous with the same cells",
         [](CellLooks& looks, const std::string&) {
             const bool none[81] = {};
             looks.SetAmbiguous(none);
         }},
        {"ClearHint with no hint", [](CellLooks& looks, const std::string&) { looks.ClearHint(); }},
        {"ShowCandidates as it was", [](CellLooks& looks, const std::string&) { looks.ShowCandidates(false); }},
    };
    for (const Case& c : cases) {
        CellLooks looks;
        Show(looks, board);
        // The baseline: a digit whose kind is still Empty. It shows that the later "given" comes
        // from the write through Kinds().
        ASSERT_EQ(looks.At(0).description, "5, empty") << c.name;
        looks.Kinds()[0] = CellKind::Given;
        c.setter(looks, board);
        EXPECT_EQ(looks.At(0).kind, CellKind::Given) << c.name;
        EXPECT_EQ(looks.At(0).description, "5, given") << c.name;
    }
}
