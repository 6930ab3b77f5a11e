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

// Runs the hint and rating commands on a dialog filled by EnterBoard and compares message, cells
// and returned values with what the solver says about the same puzzle. SolutionOf supplies the
// reference solution, worked out from the puzzle text and not from the dialog. The tests go from
// showing a hint to applying hints until the board is full, then to boards that allow no hint or
// rating.
const std::string kPuzzle = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";

// Counting up to 2 proves that the solution is the only one, which makes count.first a valid
// reference for every digit placed.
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
    // The first step is a hidden single of 4 at B4, in its box.
    const char kFirst[] = "Hint: look for a hidden single in the box of rows 3-5, columns A-C.";
    EXPECT_EQ(dialog.message.Text(), kFirst);
    EXPECT_EQ(first.panel, kFirst);
    for (const HintPart part : first.parts)
        EXPECT_EQ(part, HintPart::None);

    const HintShown second = OnHint(dialog, {}, 2);
    const char kSecond[] = "Hidden single: 4 in the box of rows 3-5, columns A-C (E3, A7, C2, H5) => B4=4";
    EXPECT_EQ(dialog.message.Text(), "Hint: hidden single in the box of rows 3-5, columns A-C.");
    EXPECT_EQ(second.panel, kSecond);
    EXPECT_EQ(second.placement, (CellDigit{9 * 4 + 1, 4}));
    // Each cell in its own part: the four proving digits and the cell that
    // gets the 4; a single eliminates nothing.
    for (int cell = 0; cell < 81; ++cell) {
        const bool proves = cell == 3 * 9 + 4 || cell == 7 * 9 || cell == 2 * 9 + 2 || cell == 5 * 9 + 7;
        const HintPart expected = cell == 9 * 4 + 1 ? HintPart::Gets : proves ? HintPart::Proves : HintPart::None;
        EXPECT_EQ(second.parts[cell], expected) << cell;
    }
    EXPECT_TRUE(second.eliminations.empty());
    EXPECT_EQ(JoinedCellTexts(dialog), before);
}

TEST(Hint, ApplyPlacesTheSolutionsDigitUntilTheBoardIsSolved)
{
    TextDialog dialog;
    EnterBoard(dialog, kPuzzle);
    const Luach solution = SolutionOf(kPuzzle);
    int placed = 0;
    for (int cell; (cell = OnApplyHint(dialog, {}).placement.cell) >= 0; ++placed) {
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
    const HintShown hint = OnHint(dialog, {{wrongCell}, {}}, 2);
    EXPECT_FALSE(hint.found);
    EXPECT_EQ(hint.culprit, wrongCell);
    // The cell as the board labels it: its column letter and row number.
    const std::string cellName = std::string(1, static_cast<char>('A' + wrongCell % 9)) + std::to_string(wrongCell / 9);
    EXPECT_EQ(dialog.message.Text(), "Hint: this board has no solution; without the " + std::to_string(wrongDigit) +
                                         " in " + cellName + " it has one.");
    EXPECT_EQ(OnApplyHint(dialog, {{wrongCell}, {}}).placement.cell, -1);
}

TEST(HintAndRate, AMarkedCellIsABadBoard)
{
    TextDialog dialog;
    EnterBoard(dialog, kPuzzle);
    dialog.cells[0].SetText("-3");
    EXPECT_TRUE(OnHint(dialog, {}, 1).badBoard);
    EXPECT_EQ(dialog.message.Text(), text::kBadSoduco);
    dialog.message.SetText("");
    EXPECT_EQ(OnApplyHint(dialog, {}).placement.cell, -1);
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
    const SeRating se = RateSe(board);
    ASSERT_EQ(se.outcome, SeRating::Outcome::Rated);
    EXPECT_EQ(dialog.message.Text(), text::RateWithErText(LevelName(rating.level), rating.scoreTenths,
                                                          NameOf(rating.hardest), rating.steps, se.erTenths,
                                                          se.epTenths, se.edTenths));

    // A rater stopped before it is done leaves the ER out.
    OnRatePuzzle(dialog, [](const Luach&) {
        SeRating cancelled;
        cancelled.outcome = SeRating::Outcome::Cancelled;
        return cancelled;
    });
    EXPECT_EQ(dialog.message.Text(),
              text::RateText(LevelName(rating.level), rating.scoreTenths, NameOf(rating.hardest), rating.steps));

    EnterBoard(dialog, "");
    OnRatePuzzle(dialog);
    EXPECT_EQ(dialog.message.Text(), text::kRateNotUnique);

    EnterBoard(dialog, "11" + std::string(79, '.'));
    OnRatePuzzle(dialog);
    EXPECT_EQ(dialog.message.Text(), text::kRateNoSolution);
}
