// The solve command on real puzzles, checked against the independent
// brute-force counter.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "BoardTexts.h"
#include "BruteForce.h"
#include "Puzzles.h"
#include "SolveHelpers.h"
#include "TestDraws.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "model/Texts.h"

namespace {
// Iteration 0 placed nothing: the next block shows an empty stack.
bool NothingDeducedAtFirst(const std::string& trace)
{
    for (const TraceBlock& block : ReadTraceBlocks(trace)) {
        if (block.iteration == 1)
            return block.direction == "FORWARD" && block.iptElements == -1;
    }
    return false;
}

}  // namespace

// The search is exhaustive: it goes on after a solution until the stack runs
// out, so a puzzle with one solution that finishes within the limit ends with
// exactly that solution counted. Among them are puzzles on which iteration 0
// deduces nothing, whose first guess is the stack's bottom entry: their search
// must still come back to that cell's other candidates.
TEST(SolveRealPuzzles, QqwingSampleFinishesWithItsSolution)
{
    const std::vector<std::string> puzzles = SamplePuzzles(LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")), 200);
    ASSERT_EQ(puzzles.size(), 200u);
    ScopedWorkDir dir;
    int finished = 0;
    int guessedFromTheStart = 0;
    for (const std::string& puzzle : puzzles) {
        SCOPED_TRACE(puzzle);
        TextDialog dialog;
        EnterBoard(dialog, puzzle);
        Solve(dialog);
        if (dialog.message.Text() == text::kTooManyTrials)
            continue;
        ++finished;
        EXPECT_EQ(dialog.message.Text(), text::kFinished);
        EXPECT_EQ(dialog.solutions.Text(), "1");
        EXPECT_EQ(dialog.filledCells.Text(), "81");
        EXPECT_TRUE(IsSolutionOf(JoinedCellTexts(dialog), puzzle)) << JoinedCellTexts(dialog);
        if (NothingDeducedAtFirst(ReadFile(dir.DumpPath())))
            ++guessedFromTheStart;
    }
    EXPECT_GE(finished, 198);
    EXPECT_GE(guessedFromTheStart, 10);
}

// Solved grids with cells cleared have several solutions; whenever the search
// finishes within the limit, its count is the brute force's (both stop at 1008).
TEST(SolveRealPuzzles, SeveralSolutionsAreCountedLikeTheBruteForce)
{
    const std::vector<std::string> puzzles = SamplePuzzles(LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")), 12);
    ASSERT_EQ(puzzles.size(), 12u);
    ScopedWorkDir dir;
    TestDraws draw(7);
    int compared = 0;
    int several = 0;
    int capped = 0;
    for (const std::string& puzzle : puzzles) {
        TextDialog solved;
        EnterBoard(solved, puzzle);
        Solve(solved);
        const std::string solution = JoinedCellTexts(solved);
        ASSERT_TRUE(IsSolutionOf(solution, puzzle));
        for (int cleared : {30, 45, 62}) {
            // The first cells of a shuffled list of all 81.
            int cells[81];
            for (int i = 0; i < 81; ++i)
                cells[i] = i;
            for (int i = 80; i > 0; --i)
                std::swap(cells[i], cells[draw(i + 1)]);
            std::string board = solution;
            for (int k = 0; k < cleared; ++k)
                board[static_cast<size_t>(cells[k])] = '.';
            SCOPED_TRACE(board);
            const int expected = BruteForceCount(board, 1008);
            TextDialog dialog;
            EnterBoard(dialog, board);
            Solve(dialog);
            if (dialog.message.Text() == text::kTooManyTrials)
                continue;
            ++compared;
            several += expected > 1 ? 1 : 0;
            capped += expected == 1008 ? 1 : 0;
            EXPECT_EQ(dialog.message.Text(), text::kFinished);
            EXPECT_EQ(dialog.solutions.Text(), std::to_string(expected));
            EXPECT_TRUE(IsSolutionOf(JoinedCellTexts(dialog), board));
        }
    }
    EXPECT_GE(compared, 24);
    EXPECT_GE(several, 8);
    EXPECT_GE(capped, 1);
}
