#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Puzzles.h"
#include "SolveHelpers.h"
#include "TestDraws.h"
#include "solver/DeductionPasses.h"
#include "solver/MaskedPasses.h"

namespace {

// A board from (row, col, digit) triples, loaded as the solve command loads one.
Soduco Board(std::initializer_list<Element> cells)
{
    Soduco state = StateOf("");
    for (const Element& e : cells)
        state.SetCell(e);
    return state;
}

std::vector<Element> StackOf(const Soduco& state)
{
    return std::vector<Element>(state.elements, state.elements + state.iptElements + 1);
}

const Soduco kBandExample = Board({{0, 0, 1}, {0, 1, 2}, {1, 4, 5}, {2, 7, 5}});
const Soduco kBandExampleTransposed = Board({{0, 0, 1}, {1, 0, 2}, {4, 1, 5}, {7, 2, 5}});

}  // namespace

TEST(CrossHatchColumnBands, PlacesTheDigitTheTwoOtherRowsForce)
{
    TextDialog dialog;
    Soduco state = kBandExample;
    EXPECT_EQ(CrossHatchColumnBands(dialog.cellButtons, state), kPassProgress);
    EXPECT_EQ(StackOf(state), std::vector<Element>({{0, 2, 5}}));
    EXPECT_EQ(state.values.At(0, 2), 5);
    EXPECT_EQ(state.GetBox(0).slots[2], 5);  // the mirror follows
    EXPECT_EQ(dialog.cells[2].Text(), "5");

    const Soduco after = state;
    EXPECT_EQ(CrossHatchRowBands(dialog.cellButtons, state), kPassNothing);
    EXPECT_TRUE(state == after);
}

TEST(CrossHatchRowBands, PlacesTheDigitTheTwoOtherColumnsForce)
{
    TextDialog dialog;
    Soduco state = kBandExampleTransposed;
    EXPECT_EQ(CrossHatchColumnBands(dialog.cellButtons, state), kPassNothing);
    EXPECT_EQ(state.iptElements, -1);
    EXPECT_EQ(CrossHatchRowBands(dialog.cellButtons, state), kPassProgress);
    EXPECT_EQ(StackOf(state), std::vector<Element>({{2, 0, 5}}));
    EXPECT_EQ(dialog.cells[18].Text(), "5");
}

TEST(CrossHatchBands, ABlockedForcedDigitMarksTheCellAndStops)
{
    struct Case {
        const char* name;
        Soduco board;
        int (*pass)(CellButtons&, Soduco&);
        int row, col;
        const char* mark;
    };
    Soduco columns = kBandExample;
    columns.SetCell(Element(6, 2, 5));
    Soduco rows = kBandExampleTransposed;
    rows.SetCell(Element(2, 6, 5));
    const Case cases[] = {
        {"columns", columns, CrossHatchColumnBands, 0, 2, "-5"},
        {"rows", rows, CrossHatchRowBands, 2, 0, "-6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextDialog dialog;
        Soduco state = c.board;
        EXPECT_EQ(c.pass(dialog.cellButtons, state), kPassContradiction);
        EXPECT_EQ(dialog.cells[9 * c.row + c.col].Text(), c.mark);
        EXPECT_EQ(state.values.At(c.row, c.col), 0);
        EXPECT_EQ(state.iptElements, -1);
    }
}

TEST(CrossHatchColumnBands, PlacementsBeforeAContradictionStay)
{
    // The example's 5 at (0, 2) in the first band; in the last band rows 4
    // and 5 force a 6 into (3, 8), which column 8 already holds.
    Soduco state = kBandExample;
    for (const Element& e : {Element(3, 6, 3), Element(3, 7, 4), Element(4, 0, 6), Element(5, 1, 6), Element(8, 8, 6)})
        state.SetCell(e);
    TextDialog dialog;
    EXPECT_EQ(CrossHatchColumnBands(dialog.cellButtons, state), kPassContradiction);
    EXPECT_EQ(StackOf(state), std::vector<Element>({{0, 2, 5}}));
    EXPECT_EQ(dialog.cells[2].Text(), "5");
    EXPECT_EQ(dialog.cells[9 * 3 + 8].Text(), "-5");
    EXPECT_EQ(state.values.At(3, 8), 0);
}

TEST(CrossHatchColumnBands, OfTwoForcedDigitsTheSmallerWins)
{
    // Rows 1 and 2 hold both 5 and 7 outside box 0.
    Soduco state = Board({{0, 0, 1}, {0, 1, 2}, {1, 4, 7}, {1, 5, 5}, {2, 7, 5}, {2, 8, 7}});
    TextDialog dialog;
    EXPECT_EQ(CrossHatchColumnBands(dialog.cellButtons, state), kPassProgress);
    ASSERT_GE(state.iptElements, 0);
    EXPECT_EQ(state.elements[0], Element(0, 2, 5));
}

TEST(DeductionPasses, EmptyAndFullBoardsGiveNothing)
{
    const Soduco full = StateOf("534678912672195348198342567859761423426853791713924856961537284287419635345286179");
    for (const Soduco& board : {StateOf(""), full}) {
        TextDialog dialog;
        Soduco state = board;
        const std::vector<std::string> texts = dialog.CellTexts();
        EXPECT_EQ(CrossHatchColumnBands(dialog.cellButtons, state), kPassNothing);
        EXPECT_EQ(CrossHatchRowBands(dialog.cellButtons, state), kPassNothing);
        EXPECT_EQ(FillSingleCandidates(dialog.cellButtons, state), kPassNothing);
        EXPECT_TRUE(state == board);
        EXPECT_EQ(dialog.CellTexts(), texts);
    }
}

TEST(FillSingleCandidates, FillsTheOneDigitARowLeaves)
{
    TextDialog dialog;
    Soduco state = StateOf("12345678.");
    EXPECT_EQ(FillSingleCandidates(dialog.cellButtons, state), kPassProgress);
    EXPECT_EQ(StackOf(state), std::vector<Element>({{0, 8, 9}}));
    EXPECT_EQ(state.GetBox(2).slots[2], 9);
    EXPECT_EQ(dialog.cells[8].Text(), "9");
}

TEST(FillSingleCandidates, OnePlacementPerRowAndCall)
{
    // (0, 0) can only be 1 and (0, 1) only 2, but one call fills (0, 0) alone.
    Soduco state = StateOf(
        "..3456789"
        "........."
        "........."
        "........."
        "........."
        "2........"
        ".1......."
        "........."
        ".........");
    TextDialog dialog;
    EXPECT_EQ(FillSingleCandidates(dialog.cellButtons, state), kPassProgress);
    EXPECT_EQ(StackOf(state), std::vector<Element>({{0, 0, 1}}));
    EXPECT_EQ(FillSingleCandidates(dialog.cellButtons, state), kPassProgress);
    EXPECT_EQ(StackOf(state), std::vector<Element>({{0, 0, 1}, {0, 1, 2}}));
}

TEST(FillSingleCandidates, LaterRowsSeeAnEarlierPlacement)
{
    // (0, 8) must be 9; then (1, 6), which shares its box and had 3 and 9
    // left, has only 3: both in one call.
    Soduco state = StateOf(
        "12345678."
        "45612...."
        "........."
        "........."
        "........."
        "........."
        "........."
        "........."
        ".........");
    TextDialog dialog;
    EXPECT_EQ(FillSingleCandidates(dialog.cellButtons, state), kPassProgress);
    EXPECT_EQ(StackOf(state), std::vector<Element>({{0, 8, 9}, {1, 6, 3}}));
}

TEST(FillSingleCandidates, ACellWithoutCandidatesIsPassedOver)
{
    Soduco state = StateOf(kNothingFitsTheCorner);
    const Soduco before = state;
    TextDialog dialog;
    EXPECT_EQ(FillSingleCandidates(dialog.cellButtons, state), kPassNothing);
    EXPECT_TRUE(state == before);
}

// The passes on masks find their cells from bit masks of the board; the plain
// passes take row, column and box views for every cell examined. On every
// board, including markers, numbers above 9, repeated digits and a mirror out
// of step, both must place the same digits in the same order, write the same
// texts and return the same codes, sweep after sweep on one set of masks, as
// the solve loop runs them.
TEST(DeductionPasses, AgreeWithTheLiteralPassesOnManyBoards)
{
    std::vector<std::string> boards;
    for (const char* set : {"qqwing_any_2000.txt", "17clue_2000.txt", "forum_hardest_1905_11plus_2000.txt"}) {
        for (const std::string& puzzle : SamplePuzzles(LoadPuzzles(PuzzleSetPath(set)), 60))
            boards.push_back(puzzle);
    }
    ASSERT_GE(boards.size(), 180u);

    TestDraws draw(2024);
    const int oddValues[] = {-5, -6, -3, -1, 10, 12, 2147483647, -2147483647 - 1};
    int placements = 0;
    int contradictions = 0;
    for (size_t i = 0; i < boards.size() * 3; ++i) {
        Soduco start = StateOf(boards[i % boards.size()]);
        // Every board a second and a third time with digits added at random
        // (collisions included) and, now and then, odd values or a stale mirror.
        if (i >= boards.size()) {
            for (int k = draw(12); k > 0; --k)
                start.SetCell(Element(draw(9), draw(9), 1 + draw(9)));
        }
        if (i >= 2 * boards.size()) {
            for (int k = draw(3); k > 0; --k)
                start.SetCell(Element(draw(9), draw(9), oddValues[draw(8)]));
            if (draw(4) == 0)
                start.values.At(draw(9), draw(9)) = 1 + draw(9);
        }
        SCOPED_TRACE("board " + std::to_string(i) + ": " + BoardOf(start));

        TextDialog maskedDialog;
        TextDialog plainDialog;
        Soduco masked = start;
        Soduco plain = start;
        BoardMasks masks(masked);
        for (int sweep = 0; sweep < 40; ++sweep) {
            const int columns = CrossHatchColumnBands(maskedDialog.cellButtons, masked, masks);
            ASSERT_EQ(columns, CrossHatchColumnBands(plainDialog.cellButtons, plain));
            int rows = -1;
            if (columns != kPassContradiction) {
                rows = CrossHatchRowBands(maskedDialog.cellButtons, masked, masks);
                ASSERT_EQ(rows, CrossHatchRowBands(plainDialog.cellButtons, plain));
            }
            int singles = -1;
            if (columns != kPassContradiction && rows != kPassContradiction) {
                singles = FillSingleCandidates(maskedDialog.cellButtons, masked, masks);
                ASSERT_EQ(singles, FillSingleCandidates(plainDialog.cellButtons, plain));
            }
            ASSERT_TRUE(masked == plain);
            ASSERT_EQ(maskedDialog.CellTexts(), plainDialog.CellTexts());
            if (columns == kPassContradiction || rows == kPassContradiction) {
                ++contradictions;
                break;
            }
            if (columns != kPassProgress && rows != kPassProgress && singles != kPassProgress)
                break;
        }
        placements += masked.iptElements + 1;
    }
    // The boards exercised every outcome.
    EXPECT_GT(placements, 1000);
    EXPECT_GT(contradictions, 50);
}

// The single-candidate pass alone, call after call: the two must agree on
// every placement, one row at a time.
TEST(FillSingleCandidates, AgreesWithThePlainPassCallAfterCall)
{
    const std::vector<std::string> boards = SamplePuzzles(LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")), 40);
    ASSERT_EQ(boards.size(), 40u);
    int placements = 0;
    for (const std::string& board : boards) {
        SCOPED_TRACE(board);
        Soduco masked = StateOf(board);
        Soduco plain = masked;
        TextDialog maskedDialog;
        TextDialog plainDialog;
        for (int call = 0; call < 12; ++call) {
            BoardMasks masks(masked);
            const int result = FillSingleCandidates(maskedDialog.cellButtons, masked, masks);
            ASSERT_EQ(result, FillSingleCandidates(plainDialog.cellButtons, plain));
            ASSERT_TRUE(masked == plain);
            ASSERT_EQ(maskedDialog.CellTexts(), plainDialog.CellTexts());
            if (result == kPassNothing)
                break;
        }
        placements += masked.iptElements + 1;
    }
    EXPECT_GT(placements, 150);
}

// The masks must say what the group views say, whatever the cells hold, and
// stay so as digits are placed.
TEST(BoardMasks, SayWhatTheGroupViewsSay)
{
    TestDraws draw(77);
    const int values[] = {0, 1, 5, 9, -1, -5, 10, 32, 33, 2147483647, -2147483647 - 1};
    auto digitsOf = [](const Niple& group) {
        unsigned digits = 0;
        for (int v : group.slots)
            digits |= v >= 1 && v <= 9 ? 1u << v : 0u;
        return digits;
    };
    auto cellsWhere = [](const Niple& group, bool (*holds)(int)) {
        unsigned cells = 0;
        for (int i = 0; i < 9; ++i)
            cells |= holds(group.slots[i]) ? 1u << i : 0u;
        return cells;
    };
    auto isEmpty = [](int v) { return v == 0; };
    auto isFilled = [](int v) { return v >= 1; };
    auto expectViews = [&](const Soduco& state, const BoardMasks& masks) {
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE("group " + std::to_string(i));
            EXPECT_EQ(masks.digitsInRow[i], digitsOf(state.GetRow(i)));
            EXPECT_EQ(masks.digitsInCol[i], digitsOf(state.GetColumn(i)));
            EXPECT_EQ(masks.digitsInBox[i], digitsOf(state.GetBox(i)));
            EXPECT_EQ(masks.emptyInRow[i], cellsWhere(state.GetRow(i), isEmpty));
            EXPECT_EQ(masks.emptyInCol[i], cellsWhere(state.GetColumn(i), isEmpty));
            EXPECT_EQ(masks.filledInRow[i], cellsWhere(state.GetRow(i), isFilled));
            EXPECT_EQ(masks.filledInCol[i], cellsWhere(state.GetColumn(i), isFilled));
        }
    };
    for (int board = 0; board < 300; ++board) {
        Soduco state = StateOf("");
        // From empty to full, collisions and odd values included.
        for (int k = board % 82; k > 0; --k)
            state.SetCell(Element(draw(9), draw(9), draw(4) == 0 ? values[draw(11)] : draw(10)));
        // Now and then a mirror out of step: the boxes follow the mirror.
        if (board % 5 == 0)
            state.boxValues.cells[draw(81)] = draw(10);
        SCOPED_TRACE(BoardOf(state));
        BoardMasks masks(state);
        expectViews(state, masks);
        // A digit placed in an empty cell, as the passes place one (on a
        // board whose mirror is in step, as in a solve).
        const Element cell = state.FirstEmptyCell();
        if (board % 5 != 0 && cell.row >= 0) {
            const int d = 1 + draw(9);
            state.SetCell(Element(cell.row, cell.col, d));
            masks.Place(cell.row, cell.col, d);
            SCOPED_TRACE("after placing " + std::to_string(d));
            expectViews(state, masks);
        }
    }
}
