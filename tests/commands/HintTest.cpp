// Hint, Apply hint and Rate puzzle on the in-memory dialog: the two stages
// of a hint leave the cells alone, Apply places the solution's digit as a
// cell step writes it, a board without solution points at the digit typed
// to take back, and Rate reads the board as every command does.
#include <gtest/gtest.h>

#include <string>

#include "BoardTexts.h"
#include "commands/Hint.h"
#include "commands/RatePuzzle.h"
#include "logic/Rating.h"
#include "logic/Technique.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

const std::string kPuzzle = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";

Luach SolutionOf(const std::string& puzzle)
{
    Luach board;
    EXPECT_TRUE(ParseBoardText(puzzle, board));
    const SolutionCount count = CountSolutions(board, 2);
    EXPECT_EQ(count.count, 1);
    return count.first;
}

}  // namespace

TEST(Hint, TheTwoStagesTellTheStepAndLeaveTheCells)
{
    TextDialog dialog;
    EnterBoard(dialog, kPuzzle);
    const std::string before = JoinedCellTexts(dialog);

    const HintShown first = OnHint(dialog, {}, 1);
    EXPECT_TRUE(first.found);
    EXPECT_EQ(dialog.message.Text().rfind("Hint: look for ", 0), 0u) << dialog.message.Text();
    EXPECT_TRUE(first.provingCells.empty());

    const HintShown second = OnHint(dialog, {}, 2);
    EXPECT_EQ(dialog.message.Text().rfind("Hint: ", 0), 0u);
    EXPECT_NE(dialog.message.Text().find('='), std::string::npos) << dialog.message.Text();
    EXPECT_FALSE(second.provingCells.empty());
    EXPECT_FALSE(second.targetCells.empty());
    EXPECT_EQ(JoinedCellTexts(dialog), before);
}

TEST(Hint, ApplyPlacesTheSolutionsDigitUntilTheBoardIsSolved)
{
    TextDialog dialog;
    EnterBoard(dialog, kPuzzle);
    const Luach solution = SolutionOf(kPuzzle);
    int placed = 0;
    for (int cell; (cell = OnApplyHint(dialog, {})) >= 0; ++placed) {
        ASSERT_LT(placed, 81);
        EXPECT_EQ(dialog.cells[cell].Text(), " " + std::to_string(solution.cells[cell])) << cell;
    }
    EXPECT_EQ(DigitLine(dialog), FormatBoardLine(solution));
    EXPECT_EQ(dialog.message.Text(), "Hint: the board is solved.");
    EXPECT_GT(placed, 0);
}

TEST(Hint, ABoardWithoutSolutionPointsAtTheDigitToTakeBack)
{
    const Luach solution = SolutionOf(kPuzzle);
    // A wrong digit in an empty cell that repeats nothing: the only solution
    // is gone, so the board has none until it is taken back.
    Luach board;
    ASSERT_TRUE(ParseBoardText(kPuzzle, board));
    int wrongCell = -1, wrongDigit = 0;
    for (int cell = 0; cell < 81 && wrongCell < 0; ++cell) {
        if (board.cells[cell] != 0)
            continue;
        for (int d = 1; d <= 9 && wrongCell < 0; ++d) {
            Luach tried = board;
            tried.cells[cell] = d;
            if (d != solution.cells[cell] && CountSolutions(tried, 1).count == 0 && FormatBoardLine(tried) != kPuzzle) {
                bool repeats = false;
                for (int other = 0; other < 81; ++other) {
                    const bool sameRow = other / 9 == cell / 9, sameColumn = other % 9 == cell % 9;
                    const bool sameBox = other / 27 == cell / 27 && other % 9 / 3 == cell % 9 / 3;
                    repeats |= other != cell && (sameRow || sameColumn || sameBox) && board.cells[other] == d;
                }
                if (!repeats) {
                    wrongCell = cell;
                    wrongDigit = d;
                }
            }
        }
    }
    ASSERT_GE(wrongCell, 0);
    board.cells[wrongCell] = wrongDigit;
    TextDialog dialog;
    EnterBoard(dialog, FormatBoardLine(board));
    const HintShown hint = OnHint(dialog, {wrongCell}, 2);
    EXPECT_FALSE(hint.found);
    EXPECT_EQ(hint.culprit, wrongCell);
    const std::string cellName = "r" + std::to_string(wrongCell / 9 + 1) + "c" + std::to_string(wrongCell % 9 + 1);
    EXPECT_NE(dialog.message.Text().find(cellName), std::string::npos) << dialog.message.Text();
    EXPECT_EQ(OnApplyHint(dialog, {wrongCell}), -1);
}

TEST(HintAndRate, AMarkedCellIsABadBoard)
{
    TextDialog dialog;
    EnterBoard(dialog, kPuzzle);
    dialog.cells[0].SetText("-3");
    EXPECT_TRUE(OnHint(dialog, {}, 1).badBoard);
    EXPECT_EQ(dialog.message.Text(), text::kBadSoduco);
    dialog.message.SetText("");
    EXPECT_EQ(OnApplyHint(dialog, {}), -1);
    EXPECT_EQ(dialog.message.Text(), text::kBadSoduco);
    dialog.message.SetText("");
    OnRatePuzzle(dialog);
    EXPECT_EQ(dialog.message.Text(), text::kBadSoduco);
}

TEST(RatePuzzle, SaysTheRatingOrWhyThereIsNone)
{
    TextDialog dialog;
    EnterBoard(dialog, kPuzzle);
    OnRatePuzzle(dialog);
    Luach board;
    ASSERT_TRUE(ParseBoardText(kPuzzle, board));
    const Rating rating = RatePuzzle(board);
    ASSERT_EQ(rating.outcome, Rating::Outcome::Rated);
    EXPECT_EQ(dialog.message.Text(),
              text::RateText(LevelName(rating.level), rating.scoreTenths, NameOf(rating.hardest), rating.steps));

    EnterBoard(dialog, "");
    OnRatePuzzle(dialog);
    EXPECT_EQ(dialog.message.Text(), text::kRateNotUnique);

    EnterBoard(dialog, "11" + std::string(79, '.'));
    OnRatePuzzle(dialog);
    EXPECT_EQ(dialog.message.Text(), text::kRateNoSolution);
}
