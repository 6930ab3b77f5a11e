// Check puzzle and Show solution on the in-memory dialog: the board read as
// GO - Solve reads it, the four messages and the bad-board error, the
// solutions box, the cells left alone by Check and filled by Show solution,
// and the cells where two solutions differ. Counts come from the brute force.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardTexts.h"
#include "BruteForce.h"
#include "Puzzles.h"
#include "SolveHelpers.h"
#include "commands/CheckPuzzle.h"
#include "session/MessageMeanings.h"
#include "controls/TextControls.h"
#include "model/Texts.h"

namespace {

const std::string kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
const std::string kEmpty(81, '.');

// A solved grid with the four cells of a deadly rectangle cleared: two rows
// and two columns across two boxes holding a b / b a, so exactly two ways.
std::string TwoWayBoard()
{
    for (int r1 = 0; r1 < 9; ++r1) {
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            for (int c1 = 0; c1 < 9; ++c1) {
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    const bool twoBoxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
                    const auto at = [](int r, int c) { return kSolved[static_cast<size_t>(9 * r + c)]; };
                    if (twoBoxes && at(r1, c1) == at(r2, c2) && at(r1, c2) == at(r2, c1)) {
                        std::string board = kSolved;
                        for (const int cell : {9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2})
                            board[static_cast<size_t>(cell)] = '.';
                        return board;
                    }
                }
            }
        }
    }
    return kSolved;
}

// The solved grid with cells cleared, in a fixed scattered order, until the
// brute force counts between low and high solutions; a cell that would take
// the count past high stays.
std::string BoardWithSolutionsBetween(int low, int high)
{
    std::string board = kSolved;
    for (size_t k = 0; k < 81; ++k) {
        const size_t i = 7 * k % 81;
        board[i] = '.';
        const int count = BruteForceCount(board, high + 1);
        if (count > high)
            board[i] = kSolved[i];
        else if (count >= low)
            return board;
    }
    return board;
}

const std::string kTwoWay = TwoWayBoard();
const std::string kSeveral = BoardWithSolutionsBetween(20, 1008);

}  // namespace

TEST(CheckPuzzle, TheFixturesHaveTheCountsTheyClaim)
{
    EXPECT_EQ(BruteForceCount(kTwoWay, 3), 2);
    const int several = BruteForceCount(kSeveral, 1009);
    EXPECT_GE(several, 20);
    EXPECT_LE(several, 1008);
    EXPECT_EQ(BruteForceCount(kExactly1008Solutions, 1010), 1008);
    EXPECT_EQ(BruteForceCount(kExactly1009Solutions, 1010), 1009);
}

// Message and solutions box for each kind of count; no cell text changes.
TEST(CheckPuzzle, MessageAndSolutionsBox)
{
    const std::string puzzle = LoadPuzzles(PuzzleSetPath("17clue_2000.txt")).at(0);
    std::string collision = puzzle;
    collision[80] = collision[puzzle.find_first_of("123456789")];
    const int several = BruteForceCount(kSeveral, 1009);
    struct Case {
        const char* what;
        std::string board;
        std::string message;
        std::string solutions;
    };
    const Case cases[] = {
        {"17 clues", puzzle, text::kCheckOneSolution, "1"},
        {"a solved grid", kSolved, text::kCheckOneSolution, "1"},
        {"a deadly rectangle", kTwoWay, "Check: 2 solutions.", "2"},
        {"a few solutions", kSeveral, "Check: " + std::to_string(several) + " solutions.", std::to_string(several)},
        {"the empty board", kEmpty, text::kCheckMoreThan1008, "1008"},
        {"exactly 1008", kExactly1008Solutions, "Check: 1008 solutions.", "1008"},
        {"exactly 1009", kExactly1009Solutions, text::kCheckMoreThan1008, "1008"},
        {"a collision", collision, text::kCheckNoSolution, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextDialog dialog;
        EnterBoard(dialog, c.board);
        dialog.filledCells.SetText("17");
        const std::string before = JoinedCellTexts(dialog, "|");
        const PuzzleCheck check = OnCheckPuzzle(dialog);
        EXPECT_FALSE(check.badBoard);
        EXPECT_EQ(dialog.message.Text(), c.message);
        EXPECT_EQ(dialog.solutions.Text(), c.solutions);
        EXPECT_EQ(JoinedCellTexts(dialog, "|"), before);
        EXPECT_EQ(dialog.filledCells.Text(), "17");
    }
}

// The cells are read as GO - Solve reads them: the integer a text begins
// with, so " 5" and "5" are both 5 and a text without one is empty.
TEST(CheckPuzzle, ReadsCellsAsTheSolveDoes)
{
    TextDialog dialog;
    EnterBoard(dialog, kTwoWay);
    for (int i = 0; i < 81; ++i) {
        const std::string text = dialog.cells[i].Text();
        dialog.cells[i].SetText(text == "0" ? (i % 2 ? " 0" : "x") : (i % 2 ? " " + text : text + "z"));
    }
    OnCheckPuzzle(dialog);
    EXPECT_EQ(dialog.message.Text(), "Check: 2 solutions.");
}

// A cell outside 0..9 stops the check before any count: the message only.
TEST(CheckPuzzle, ValuesOutsideTheDigitsAreABadBoard)
{
    for (const char* mark : {"-3", "-5", "-1", "10", "123"}) {
        SCOPED_TRACE(mark);
        for (const bool show : {false, true}) {
            TextDialog dialog;
            EnterBoard(dialog, kTwoWay);
            dialog.cells[44].SetText(mark);
            dialog.solutions.SetText(" 0");
            const std::string before = JoinedCellTexts(dialog, "|");
            const PuzzleCheck check = show ? OnShowSolution(dialog) : OnCheckPuzzle(dialog);
            EXPECT_TRUE(check.badBoard);
            EXPECT_EQ(dialog.message.Text(), text::kBadSoduco);
            EXPECT_EQ(dialog.solutions.Text(), " 0");
            EXPECT_EQ(dialog.filledCells.Text(), "0");
            EXPECT_EQ(JoinedCellTexts(dialog, "|"), before);
        }
    }
}

// Where the two solutions of a deadly rectangle differ: its four cells and
// no other. A unique puzzle has none.
TEST(CheckPuzzle, AmbiguousCellsAreWhereTwoSolutionsDiffer)
{
    TextDialog dialog;
    EnterBoard(dialog, kTwoWay);
    PuzzleCheck check = OnCheckPuzzle(dialog);
    for (int i = 0; i < 81; ++i)
        EXPECT_EQ(check.ambiguous[i], kTwoWay[static_cast<size_t>(i)] == '.') << i;

    EnterBoard(dialog, kSolved);
    check = OnCheckPuzzle(dialog);
    for (int i = 0; i < 81; ++i)
        EXPECT_FALSE(check.ambiguous[i]) << i;
}

// On a board with many solutions the ambiguous cells are empty cells, at
// least four, and fixing one of them to the first solution's digit cuts the
// count, while the solution written by Show solution keeps the givens.
TEST(CheckPuzzle, AmbiguousCellsOfABoardWithManySolutions)
{
    TextDialog dialog;
    EnterBoard(dialog, kSeveral);
    const PuzzleCheck check = OnShowSolution(dialog);
    const std::string first = JoinedCellTexts(dialog);
    ASSERT_TRUE(IsSolutionOf(first, kSeveral)) << first;
    const int count = BruteForceCount(kSeveral, 1009);
    int ambiguous = 0;
    for (int i = 0; i < 81; ++i) {
        if (!check.ambiguous[i])
            continue;
        ++ambiguous;
        EXPECT_EQ(kSeveral[static_cast<size_t>(i)], '.') << i;
        std::string fixed = kSeveral;
        fixed[static_cast<size_t>(i)] = first[static_cast<size_t>(i)];
        EXPECT_LT(BruteForceCount(fixed, 1009), count) << i;
    }
    EXPECT_GE(ambiguous, 4);
}

// Show solution fills only the empty cells ("%d"), sets the filled-cells box
// to 81 and says what Check says; given texts stay as they were.
TEST(ShowSolution, FillsTheEmptyCellsWithTheFirstSolution)
{
    const std::string puzzle = LoadPuzzles(PuzzleSetPath("17clue_2000.txt")).at(5);
    TextDialog dialog;
    EnterBoard(dialog, puzzle);
    dialog.cells[0].SetText(" 0");
    size_t given = puzzle.find_first_of("123456789");
    dialog.cells[given].SetText(std::string(" ") + puzzle[given]);
    const PuzzleCheck check = OnShowSolution(dialog);
    EXPECT_EQ(check.count, 1);
    EXPECT_EQ(dialog.message.Text(), text::kCheckOneSolution);
    EXPECT_EQ(dialog.solutions.Text(), "1");
    EXPECT_EQ(dialog.filledCells.Text(), "81");
    EXPECT_EQ(dialog.cells[given].Text(), std::string(" ") + puzzle[given]);
    std::string grid;
    for (int i = 0; i < 81; ++i) {
        const std::string text = dialog.cells[i].Text();
        EXPECT_EQ(check.written[i], puzzle[static_cast<size_t>(i)] == '.') << i;
        if (check.written[i]) {
            ASSERT_EQ(text.size(), 1u) << i;
        }
        grid += text.back();
    }
    EXPECT_TRUE(IsSolutionOf(grid, puzzle)) << grid;
}

// With no solution the board and the filled-cells box stay.
TEST(ShowSolution, WithoutSolutionTheBoardStays)
{
    TextDialog dialog;
    EnterBoard(dialog, kNothingFitsTheCorner);
    dialog.filledCells.SetText("9");
    const std::string before = JoinedCellTexts(dialog, "|");
    const PuzzleCheck check = OnShowSolution(dialog);
    EXPECT_EQ(check.count, 0);
    EXPECT_EQ(dialog.message.Text(), text::kCheckNoSolution);
    EXPECT_EQ(dialog.solutions.Text(), "0");
    EXPECT_EQ(dialog.filledCells.Text(), "9");
    EXPECT_EQ(JoinedCellTexts(dialog, "|"), before);
    for (const bool written : check.written)
        EXPECT_FALSE(written);
}

// An ambiguous board gets one of its solutions and the count of all, on
// both sides of the cap.
TEST(ShowSolution, AnAmbiguousBoardGetsOneOfItsSolutions)
{
    struct Case {
        std::string board;
        std::string message;
    };
    const Case cases[] = {
        {kEmpty, text::kCheckMoreThan1008},
        {kExactly1008Solutions, "Check: 1008 solutions."},
        {kExactly1009Solutions, text::kCheckMoreThan1008},
    };
    for (const Case& c : cases) {
        TextDialog dialog;
        EnterBoard(dialog, c.board);
        OnShowSolution(dialog);
        EXPECT_EQ(dialog.message.Text(), c.message) << c.board;
        EXPECT_EQ(dialog.solutions.Text(), "1008") << c.board;
        EXPECT_EQ(dialog.filledCells.Text(), "81") << c.board;
        EXPECT_TRUE(IsSolutionOf(JoinedCellTexts(dialog), c.board)) << JoinedCellTexts(dialog);
    }
}

// Every message of Check has plain words for the message box's tooltip.
TEST(CheckPuzzle, EveryMessageHasWords)
{
    const std::string general = MessageMeaning(text::kOneCellAlreadyExists);
    std::vector<std::string> meanings;
    for (const char* message : {text::kCheckOneSolution, "Check: 2 solutions.", "Check: 1008 solutions.",
                                text::kCheckMoreThan1008, text::kCheckNoSolution}) {
        const std::string meaning = MessageMeaning(message);
        EXPECT_NE(meaning, general) << message;
        EXPECT_EQ(meaning.find(message), std::string::npos) << "words, not the message again";
        meanings.push_back(meaning);
    }
    EXPECT_EQ(meanings[1], meanings[2]);
    EXPECT_NE(meanings[0], meanings[1]);
    EXPECT_NE(meanings[3], meanings[1]);
    EXPECT_NE(meanings[4], meanings[1]);
    EXPECT_EQ(MessageMeaning("Check: x solutions."), general);
}
