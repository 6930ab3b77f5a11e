// The hint: the first rung names the technique and the house, the second
// says every step; a step that only eliminates comes with the steps up to
// the placement it leads to; a board without a solution points at the most
// recent typed digit whose removal gives one back; the next step falls
// back on the search only where it must.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StepCheck.h"
#include "logic/Hint.h"
#include "logic/Ladder.h"
#include "logic/Houses.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

Luach Board(const std::string& line)
{
    Luach board;
    EXPECT_TRUE(ParseBoardText(line, board)) << line;
    return board;
}

// Its first step is a hidden single in box 4 (4 at r5c2).
const char kSinglesFirst[] = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";
// No single to begin with: the ladder's first six steps are pointings
// (box 5 first) that the hidden single of 5 at r7c6 does without; it needs
// only the hidden pair before it.
const char kPointingFirst[] = "..............1..2..3....4.........1.....2..5.4.36.......4...6.51..7....82.......";

Luach SolutionOf(const Luach& board)
{
    const SolutionCount count = CountSolutions(board, 2);
    EXPECT_EQ(count.count, 1);
    return count.first;
}

}  // namespace

TEST(Hint, NamesTheTechniqueAndHouseThenSaysTheStep)
{
    const Luach board = Board(kSinglesFirst);
    const Hint hint = MakeHint(board, {});
    ASSERT_EQ(hint.outcome, Hint::Outcome::Step);
    EXPECT_EQ(HintFirstStage(hint, Notation::RowColumn), "Hint: look for a hidden single in box 4.");
    ASSERT_EQ(hint.steps.size(), 1u);
    EXPECT_EQ(HintSteps(hint, Notation::RowColumn), "Hidden single: 4 in b4 (r4c5,r8c1,r3c3,r6c8) => r5c2=4");
    // The same step in the board's names: rows from 0, columns A-I.
    EXPECT_EQ(HintFirstStage(hint, Notation::Board),
              "Hint: look for a hidden single in the box of rows 3-5, columns A-C.");
    EXPECT_EQ(HintSteps(hint, Notation::Board),
              "Hidden single: 4 in the box of rows 3-5, columns A-C (E3, A7, C2, H5) => B4=4");
    EXPECT_EQ(HintShort(hint, Notation::Board), "Hint: hidden single in the box of rows 3-5, columns A-C.");
    EXPECT_EQ(hint.placement, (CellDigit{9 * 4 + 1, 4}));
    // The proving cells hold the digit and see the box's other empty cells.
    for (int cell : hint.steps.front().provingCells)
        EXPECT_EQ(board.cells[cell], 4) << CellName(cell);
}

TEST(Hint, AnEliminationComesWithThePlacementItLeadsTo)
{
    const Luach board = Board(kPointingFirst);
    const Hint hint = MakeHint(board, {});
    ASSERT_EQ(hint.outcome, Hint::Outcome::Step);
    EXPECT_EQ(HintFirstStage(hint, Notation::RowColumn), "Hint: look for a hidden pair in row 7.");
    EXPECT_EQ(HintFirstStage(hint, Notation::Board), "Hint: look for a hidden pair in row 6.");
    ASSERT_EQ(hint.steps.size(), 2u);
    // Left out of the step before it, the pointing's 3s go with the pair.
    EXPECT_EQ(StepSentence(hint.steps[0]), "Hidden pair: 12 in r7 (r7c5,r7c7) => r7c5<>3, r7c5<>5, r7c5<>8, "
                                           "r7c5<>9, r7c7<>3, r7c7<>5, r7c7<>7, r7c7<>8, r7c7<>9");
    EXPECT_EQ(HintShort(hint, Notation::Board), "Hint: hidden single in row 6, after 1 step.");
    EXPECT_TRUE(hint.steps.front().placements.empty());
    for (size_t i = 0; i + 1 < hint.steps.size(); ++i)
        EXPECT_TRUE(hint.steps[i].placements.empty()) << StepSentence(hint.steps[i]);
    ASSERT_FALSE(hint.steps.back().placements.empty());
    EXPECT_EQ(hint.placement, hint.steps.back().placements.front());
    const Luach solution = SolutionOf(board);
    EXPECT_EQ(hint.placement.digit, solution.cells[hint.placement.cell]);
    std::string lines;
    for (const Step& step : hint.steps) {
        EXPECT_EQ(StepFault(step, solution), "");
        lines += (lines.empty() ? "" : "\n") + StepSentence(step);
    }
    EXPECT_EQ(HintSteps(hint, Notation::RowColumn), lines);
}

TEST(Hint, NoSolutionPointsAtTheLatestTypedDigitThatBreaksIt)
{
    Luach board = Board(kSinglesFirst);
    const Luach solution = SolutionOf(board);
    // Typed, oldest first: a right digit, a wrong one, a right one.
    const int right1 = 0, wrong = 3, right2 = 80;
    ASSERT_EQ(board.cells[right1], 0);
    ASSERT_EQ(board.cells[wrong], 0);
    ASSERT_EQ(board.cells[right2], 0);
    board.cells[right1] = solution.cells[right1];
    board.cells[wrong] = solution.cells[wrong] % 9 + 1;
    board.cells[right2] = solution.cells[right2];
    const Hint hint = MakeHint(board, {right1, wrong, right2});
    ASSERT_EQ(hint.outcome, Hint::Outcome::NoSolution);
    EXPECT_EQ(hint.culprit, wrong);
    EXPECT_EQ(HintFirstStage(hint, Notation::RowColumn), "Hint: this board has no solution.");
    EXPECT_EQ(HintSteps(hint, Notation::RowColumn), "Hint: this board has no solution; without the " +
                                                        std::to_string(board.cells[wrong]) + " in r1c4 it has one.");
    EXPECT_EQ(HintSteps(hint, Notation::Board), "Hint: this board has no solution; without the " +
                                                    std::to_string(board.cells[wrong]) + " in D0 it has one.");
    EXPECT_TRUE(hint.steps.empty());
    // Cells never typed are not blamed: the wrong digit alone, untyped.
    EXPECT_EQ(MakeHint(board, {right1, right2}).culprit, -1);
}

TEST(Hint, OtherBoardsSayWhatTheyAre)
{
    const struct {
        std::string board;
        Hint::Outcome outcome;
        const char* first;
    } cases[] = {
        {std::string(81, '.'), Hint::Outcome::NotUnique, "Hint: this board has more than one solution."},
        {"534678912672195348198342567859761423426853791713924856961537284287419635345286179",
         Hint::Outcome::Solved, "Hint: the board is solved."},
        {"55" + std::string(79, '.'), Hint::Outcome::NoSolution, "Hint: this board has no solution."},
    };
    for (const auto& c : cases) {
        const Hint hint = MakeHint(Board(c.board), {0, 1});
        EXPECT_EQ(hint.outcome, c.outcome) << c.board;
        EXPECT_EQ(HintFirstStage(hint, Notation::Board), c.first) << c.board;
        EXPECT_TRUE(hint.steps.empty());
    }
    // Colliding givens: removing the typed 5 at r1c2 gives solutions again.
    EXPECT_EQ(MakeHint(Board("55" + std::string(79, '.')), {1}).culprit, 1);
    // A value outside 0..9 (a marker) is no board to hint on.
    Luach marked = Board(kSinglesFirst);
    marked.cells[0] = -3;
    EXPECT_EQ(MakeHint(marked, {}).outcome, Hint::Outcome::NoSolution);
    EXPECT_EQ(MakeHint(marked, {}).culprit, -1);
}

TEST(Hint, NextStepSearchesOnlyWhereNoRungAppliesAndOneSolutionIsLeft)
{
    // A forum-hardest puzzle: the rungs stop short of the solution.
    const Luach board = Board("98.7..6..7..6..5...4.....3.5..9..8....8.7...2.....6...1....9.....9.671.....1....5");
    const Luach solution = SolutionOf(board);
    CandidateGrid grid;
    ASSERT_TRUE(grid.Reset(board));
    Step step;
    while (NextLogicalStep(grid, step)) {
        ASSERT_EQ(StepFault(step, solution), "");
        ASSERT_TRUE(ApplyStep(grid, step));
    }
    ASSERT_FALSE(grid.Solved());
    ASSERT_TRUE(NextStep(grid, step));
    EXPECT_EQ(step.technique, Technique::Search);
    ASSERT_EQ(step.placements.size(), 1u);
    EXPECT_EQ(StepFault(step, solution), "");
    EXPECT_EQ(StepSentence(step), "Search (from the only solution) => " + CellName(step.placements[0].cell) + "=" +
                                      std::to_string(step.placements[0].digit));
    // The search step goes to a cell with the fewest candidates.
    for (int cell = 0; cell < 81; ++cell) {
        if (grid.Digit(cell) == 0) {
            EXPECT_LE(__builtin_popcount(grid.Candidates(step.placements[0].cell)),
                      __builtin_popcount(grid.Candidates(cell)));
        }
    }
    // The empty board has many solutions and no rung applies: no step.
    CandidateGrid empty;
    EXPECT_FALSE(NextStep(empty, step));
    // A solved grid has none either.
    CandidateGrid solved;
    ASSERT_TRUE(solved.Reset(solution));
    EXPECT_FALSE(NextStep(solved, step));
}
