// kavlet-cli check against the exact counter and against the independent
// brute force of the tests, on puzzles with none, one and many solutions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BruteForce.h"
#include "CliRun.h"
#include "Puzzles.h"
#include "TestDraws.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

// Puzzles of every kind: a few of each set, the empty board, a complete grid,
// colliding givens, and solved grids with many cells cleared at random (from
// a handful of solutions to far more than 1008).
std::vector<std::string> MixedPuzzles()
{
    // The order matters to the code below and to the tests: index 1 is the complete grid that the
    // cleared puzzles start from, and index 2 holds two 5s in its first row, so its count must be
    // 0.
    std::vector<std::string> puzzles = {
        std::string(81, '.'),
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179",
        "55...............................................................................",
        kExactly1008Solutions, kExactly1009Solutions};
    for (const char* set : {"qqwing_any_2000.txt", "17clue_2000.txt", "forum_hardest_1905_11plus_2000.txt"}) {
        for (const std::string& puzzle : SamplePuzzles(LoadPuzzles(PuzzleSetPath(set)), 8))
            puzzles.push_back(puzzle);
    }
    const std::string solution = puzzles[1];
    // The draws start from a fixed number, and each pass of the loop goes on with the same
    // sequence, so changing one entry of the list changes the cells cleared for those after it.
    TestDraws draw(11);
    for (int cleared : {20, 40, 50, 55, 58, 62, 70}) {
        std::string puzzle = solution;
        for (int n = 0; n < cleared;) {
            const int cell = draw(81);
            // A cell drawn twice is not counted again, so the puzzle ends with exactly the asked
            // number of empty cells: 20 cleared leaves 61 givens.
            if (puzzle[static_cast<size_t>(cell)] != '.') {
                puzzle[static_cast<size_t>(cell)] = '.';
                ++n;
            }
        }
        puzzles.push_back(puzzle);
    }
    return puzzles;
}

std::string CountText(int count)
{
    // Callers stop counting at 1009, one past the largest count written out, so 1008 stays "1008"
    // and 1009 becomes ">1008".
    return count > 1008 ? ">1008" : std::to_string(count);
}

}  // namespace

TEST(CliCheck, EachLineHoldsThePuzzleAndItsCount)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = MixedPuzzles();
    WriteText("puzzles.txt", Joined(puzzles));
    const CliResult result = RunCli({"check", "puzzles.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), puzzles.size());
    // These flags keep the test from passing on a mix that has lost its puzzles with several
    // solutions or those past the limit.
    bool sawMany = false, sawSeveral = false;
    for (size_t i = 0; i < puzzles.size(); ++i) {
        const int count = BruteForceCount(puzzles[i], 1009);
        EXPECT_EQ(lines[i], puzzles[i] + "\t" + CountText(count));
        sawMany = sawMany || count > 1008;
        sawSeveral = sawSeveral || (count > 1 && count <= 1008);
    }
    EXPECT_TRUE(sawMany);
    EXPECT_TRUE(sawSeveral);
    EXPECT_EQ(lines[2], puzzles[2] + "\t0");
}

TEST(CliCheck, SolutionIsTheCountersFirstSolution)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = MixedPuzzles();
    WriteText("puzzles.txt", Joined(puzzles));
    const CliResult result = RunCli({"check", "--solution", "-j", "5", "puzzles.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), puzzles.size());
    for (size_t i = 0; i < puzzles.size(); ++i) {
        Luach board;
        ASSERT_TRUE(ParseBoardText(puzzles[i], board));
        const SolutionCount count = CountSolutions(board, 1009);
        // A puzzle without a solution has no first grid to format, so a dash keeps the third field
        // filled.
        const std::string first = count.count > 0 ? FormatBoardLine(count.first) : "-";
        EXPECT_EQ(lines[i], puzzles[i] + "\t" + CountText(count.count) + "\t" + first);
        if (count.count > 0) {
            // Equality with the counter alone would also pass if both sides gave the same wrong
            // grid, so the solution is checked against the givens too.
            EXPECT_TRUE(IsSolutionOf(first, puzzles[i])) << first;
        }
    }
}

TEST(CliCheck, OneThreadAndEightGiveTheSameOutput)
{
    const std::string set = PuzzleSetPath("qqwing_any_2000.txt");
    const CliResult one = RunCli({"check", "--solution", "-j", "1", set});
    const CliResult eight = RunCli({"check", "--solution", "-j", "8", set});
    ASSERT_EQ(one.status, 0) << one.err;
    ASSERT_EQ(eight.status, 0) << eight.err;
    // Without the line count, two outputs cut short in the same way would compare equal.
    EXPECT_EQ(Lines(one.out).size(), 2000u);
    EXPECT_EQ(one.out, eight.out);
}
