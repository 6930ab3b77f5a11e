// The grid commands on the in-memory dialog: the cell step, writing the grid
// from a state, and the grid check with its marks and counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTexts.h"
#include "RecordingDialog.h"
#include "board/Clear.h"
#include "board/Grid.h"
#include "board/GridCheck.h"
#include "solver/Soduco.h"
#include "controls/TextControls.h"
#include "model/Texts.h"

namespace {

// Row and column count from 0 and the cells run row by row: Cell(3, 4) is 31 and Cell(8, 8) is 80.
int Cell(int r, int c)
{
    return 9 * r + c;
}
}  // namespace

TEST(StepCell, StepsByTheFirstTwoCharacters)
{
    struct Case {
        const char* before;
        const char* after;
        int value;
    };
    // A value below 9 goes up by one; 9 or more wraps to 0. The new text is two characters wide, "
    // 6" or "-2". Only two characters are read: "123" is 12 and wraps, "-99" is -9 and becomes -8,
    // and "  7" is two blanks, which read as 0 and step to 1.
    const Case cases[] = {
        {" 9", " 0", 0},   {"9", " 0", 0},    {" 0", " 1", 1},   {"0", " 1", 1},
        {"-3", "-2", -2},  {"-1", " 0", 0},   {"5", " 6", 6},
        {"123", " 0", 0},  // reads 12
        {"-99", "-8", -8},  // reads -9
        {"99999999999", " 0", 0},
        // Not a number within the first two characters: read as 0.
        {"abc", " 1", 1},  {"", " 1", 1},     {"-", " 1", 1},    {"  7", " 1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        TextDialog dialog;
        dialog.cells[Cell(3, 4)].SetText(c.before);
        EXPECT_EQ(StepCell(Cell(3, 4), dialog.cellButtons), c.value);
        EXPECT_EQ(dialog.cells[Cell(3, 4)].Text(), c.after);
    }
}

// From -3, three steps give -2, -1 and 0, as a negative value climbs like any other. Number 9 must
// be the first cell of the second row; counted down the columns it would be Cell(0, 1).
TEST(StepCell, ACellNumberNamesRowsFirstAndAMarkStepsBackToZero)
{
    TextDialog dialog;
    dialog.cells[Cell(8, 8)].SetText("-3");
    EXPECT_EQ(StepCell(80, dialog.cellButtons), -2);
    EXPECT_EQ(StepCell(80, dialog.cellButtons), -1);
    EXPECT_EQ(StepCell(80, dialog.cellButtons), 0);
    EXPECT_EQ(dialog.cells[Cell(8, 8)].Text(), " 0");
    EXPECT_EQ(StepCell(9, dialog.cellButtons), 1);
    EXPECT_EQ(dialog.cells[Cell(1, 0)].Text(), " 1");
    // Nothing else moved.
    int stepped = 0;
    // Cell 80 is back at " 0", so only cell 9 may differ; this relies on a new TextDialog holding
    // " 0" in every cell.
    for (const std::string& text : dialog.CellTexts())
        stepped += text != " 0" ? 1 : 0;
    EXPECT_EQ(stepped, 1);
}

TEST(WriteGrid, WritesEveryCellInItsForm)
{
    TextDialog dialog;
    EnterBoard(dialog, "123");
    WriteGrid(Luach(), dialog.cellButtons, CellForm::Padded);
    EXPECT_EQ(dialog.CellTexts(), std::vector<std::string>(81, " 0"));

    Soduco state;
    state.ResetCells();
    state.SetCell(Element(0, 0, 5));
    state.SetCell(Element(4, 4, -5));
    state.SetCell(Element(8, 8, 12));
    // The numbers are not held to 1 to 9: -5 and 12 come out as they are. Without a form argument
    // no blank is added, so an empty cell is "0".
    WriteGrid(state.values, dialog.cellButtons);
    std::vector<std::string> expected(81, "0");
    expected[Cell(0, 0)] = "5";
    expected[Cell(4, 4)] = "-5";
    expected[Cell(8, 8)] = "12";
    EXPECT_EQ(dialog.CellTexts(), expected);
}

// The check enters the cells in row-major order and stops at the first digit that repeats one in
// its row, column or box. That cell's text becomes -3, while the earlier cell of the pair keeps
// its digit.
TEST(CheckGrid, MarksTheCellThatCompletesARepeatAndCountsUpToIt)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, const char*>> cells;
        int marked;
        const char* filled;
    };
    // The marked cell is itself counted. In the last case the repeat at cell 8 comes before the
    // one at cell 54, so the count is 2, not 4.
    const Case cases[] = {
        {"same row", {{Cell(0, 0), "5"}, {Cell(0, 4), "5"}}, Cell(0, 4), "2"},
        {"same box, other row and column", {{Cell(0, 0), "7"}, {Cell(1, 1), "7"}}, Cell(1, 1), "2"},
        {"same column", {{Cell(2, 6), "3"}, {Cell(7, 6), "3"}}, Cell(7, 6), "2"},
        // Cells after the marked one are not entered, so not counted.
        {"later cells", {{Cell(0, 0), "5"}, {Cell(0, 4), "5"}, {Cell(0, 5), "1"}, {Cell(8, 8), "9"}}, Cell(0, 4), "2"},
        // The first repeat in row-major order wins, whatever follows.
        {"first of two", {{Cell(0, 4), "5"}, {Cell(0, 8), "5"}, {Cell(2, 0), "7"}, {Cell(6, 0), "7"}}, Cell(0, 8), "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialog dialog;
        EnterBoard(dialog, "");
        for (const auto& cell : c.cells)
            dialog.cells[cell.first].SetText(cell.second);
        std::vector<std::string> expected = dialog.CellTexts();
        expected[static_cast<size_t>(c.marked)] = "-3";

        CheckGrid(dialog);
        EXPECT_EQ(dialog.CellTexts(), expected);
        EXPECT_EQ(dialog.filledCells.Text(), c.filled);
        EXPECT_EQ(dialog.solutions.Text(), " 0");
        // RecordingDialog keeps both messages in order; a TextDialog shows just the last one.
        EXPECT_EQ(dialog.Messages(), std::vector<std::string>({text::kNumbersCollision, text::kBoardCollision}));
    }
}

// A value outside 0 to 9 counts as filled but does not collide: the two equal clamped numbers
// share a column and a box, yet neither is marked.
TEST(CheckGrid, MarkersAndOddTextsAreReadAsNumbers)
{
    RecordingDialog dialog;
    EnterBoard(dialog, "123456789");
    dialog.Message().SetText("kept");
    dialog.cells[Cell(1, 0)].SetText("-5");            // a marker: filled
    dialog.cells[Cell(1, 1)].SetText("-6");
    dialog.cells[Cell(2, 0)].SetText(" 4");             // blanks first
    dialog.cells[Cell(3, 0)].SetText("abc");            // no number: empty
    dialog.cells[Cell(4, 0)].SetText("99999999999");    // clamped, never a digit
    dialog.cells[Cell(5, 0)].SetText("99999999999");
    dialog.cells[Cell(6, 0)].SetText("-99999999999");
    const std::vector<std::string> texts = dialog.CellTexts();

    CheckGrid(dialog);
    EXPECT_EQ(dialog.CellTexts(), texts);  // no collision, no mark
    // Nine digits in the first row, two markers, the 4 and three clamped numbers make 15; "abc"
    // reads as 0 and is left out.
    EXPECT_EQ(dialog.filledCells.Text(), "15");
    EXPECT_EQ(dialog.solutions.Text(), " 0");
    EXPECT_EQ(dialog.Messages(), std::vector<std::string>({"kept"}));
}

TEST(CheckGrid, ADigitThatBlanksHideStillCollides)
{
    TextDialog dialog;
    EnterBoard(dialog, "4");
    dialog.cells[Cell(0, 8)].SetText(" 4");
    CheckGrid(dialog);
    EXPECT_EQ(dialog.cells[Cell(0, 8)].Text(), "-3");
    EXPECT_EQ(dialog.message.Text(), text::kBoardCollision);
}

TEST(OnClear, EmptiesTheGridAndTheMessage)
{
    TextDialog dialog;
    EnterBoard(dialog, "5...5");
    dialog.message.SetText(text::kFinished);
    dialog.solutions.SetText("3");
    OnClear(dialog);
    // The cells and the filled count are cleared to a plain "0", the solutions box to a padded "
    // 0".
    EXPECT_EQ(dialog.CellTexts(), std::vector<std::string>(81, "0"));
    EXPECT_EQ(dialog.filledCells.Text(), "0");
    EXPECT_EQ(dialog.solutions.Text(), " 0");
    EXPECT_EQ(dialog.message.Text(), "");
}

// Unlike StepCell, this reads the whole leading number, so "12" gives 12 and "3x" gives 3. A
// number too large for an int stops at the int's limit.
TEST(CellValue, ReadsTheLeadingIntegerOrZero)
{
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {
        {"7", 7},     {" 7", 7},    {"-5", -5},         {"12", 12},          {"3x", 3},
        {"x3", 0},    {"", 0},      {" ", 0},           {"+", 0},            {"--1", 0},
        {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellValue(c.text), c.value) << '"' << c.text << '"';
}

// Only 0 to 9 in every cell reads as digits; one text outside them, wherever
// it stands, leaves the bad board message and nothing else.
TEST(ReadDigits, RefusesAnyCellOutsideZeroToNine)
{
    const struct {
        int cell;
        const char* text;
        bool read;
    } cases[] = {
        {0, "9", true}, {40, " 0", true}, {80, "abc", true},  // no number reads as 0
        {0, "-3", false}, {40, "10", false}, {80, "-1", false}, {80, "99999999999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cell) + " \"" + c.text + "\"");
        TextDialog dialog;
        dialog.Message().SetText("kept");
        dialog.cells[Cell(4, 4)].SetText("7");
        // Written after the 7, so the case on cell 40 replaces it; the board is then expected to
        // hold 0 there, and 7 in the other cases.
        dialog.cells[c.cell].SetText(c.text);
        Luach board;
        EXPECT_EQ(ReadDigits(dialog, board), c.read);
        EXPECT_EQ(dialog.Message().GetText(), c.read ? "kept" : text::kBadSoduco);
        if (c.read) {
            EXPECT_EQ(board.cells[40], c.cell == 40 ? 0 : 7);
            EXPECT_EQ(board.cells[c.cell], CellValue(c.text));
        }
    }
}
