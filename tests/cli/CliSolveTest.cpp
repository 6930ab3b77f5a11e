// kavlet-cli solve against GO - Solve on the in-memory dialog, and its trace
// files against the dialog's trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "BoardTexts.h"
#include "Puzzles.h"
#include "SolveHelpers.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "io/TraceDestination.h"

namespace {

// The line the dialog's texts make after a solve.
std::string DialogSolveLine(const std::string& puzzle)
{
    ScopedTraceDestination noTrace(TraceDestination::None());
    TextDialog dialog;
    EnterBoard(dialog, puzzle);
    Solve(dialog);
    return puzzle + "\t" + dialog.message.Text() + "\t" + dialog.solutions.Text() + "\t" +
           dialog.filledCells.Text() + "\t" + DigitLine(dialog);
}

// The guess step orders candidates from the clock, so a search that guesses
// may end differently from one second to the next (the last of several
// solutions, or the iteration limit). These puzzles end the same whatever
// the order: three edge cases and puzzles with one solution, found by
// iteration lastIteration at the latest (1 or less: by deduction alone, so
// that even the trace does not depend on the clock).
std::vector<std::string> PuzzlesWithOneOutcome(size_t count, int lastIteration = 400)
{
    std::vector<std::string> chosen = {
        kNothingFitsTheCorner,
        // A complete grid, and the same grid with two cells swapped (a collision).
        "534678912672195348198342567859761423426853791713924856961537284287419635345286179",
        "354678912672195348198342567859761423426853791713924856961537284287419635345286179",
    };
    for (const std::string& puzzle : LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt"))) {
        if (chosen.size() >= count)
            break;
        std::string trace;
        TextDialog dialog;
        EnterBoard(dialog, puzzle);
        {
            ScopedTraceDestination memory(TraceDestination::Memory(&trace));
            Solve(dialog);
        }
        const std::vector<int> iterations = BlockIterations(trace);
        if (dialog.solutions.Text() == "1" && !iterations.empty() && iterations.back() <= lastIteration)
            chosen.push_back(puzzle);
    }
    return chosen;
}

}  // namespace

TEST(CliSolve, EachLineHoldsTheDialogsTextsAfterTheSolve)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = PuzzlesWithOneOutcome(60);
    ASSERT_EQ(puzzles.size(), 60u);
    WriteText("puzzles.txt", Joined(puzzles));
    const CliResult result = RunCli({"solve", "-j", "4", "puzzles.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), puzzles.size());
    for (size_t i = 0; i < puzzles.size(); ++i)
        EXPECT_EQ(lines[i], DialogSolveLine(puzzles[i]));
    // The texts that show the edge cases: no candidate at the corner, a
    // complete grid, a complete grid with a collision.
    EXPECT_EQ(lines[0].substr(81, 39), "\tErr.No.6: No solution- Empty stack.\t0\t");
    EXPECT_EQ(lines[1].substr(81), "\tFinished\t1\t81\t" + puzzles[1]);
    EXPECT_EQ(lines[2].substr(81, 12), "\tFinished\t0\t");
}

TEST(CliSolve, OneThreadAndEightGiveTheSameOutput)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = PuzzlesWithOneOutcome(120);
    WriteText("puzzles.txt", Joined(puzzles));
    const CliResult one = RunCli({"solve", "-j", "1", "puzzles.txt"});
    const CliResult eight = RunCli({"solve", "-j", "8", "puzzles.txt"});
    ASSERT_EQ(one.status, 0);
    ASSERT_EQ(eight.status, 0);
    EXPECT_EQ(Lines(one.out).size(), puzzles.size());
    EXPECT_EQ(one.out, eight.out);
}

// Each puzzle's trace is named after its line in the input, comments and
// blank lines counted, and holds what the dialog writes to its trace file.
TEST(CliSolve, TraceDirHoldsTheDialogsTraceOfEachLine)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = PuzzlesWithOneOutcome(6, 1);
    WriteText("puzzles.txt", "# traced\n" + puzzles[3] + "\n\n" + puzzles[4] + "\n" + puzzles[0] + "\n");
    const CliResult result = RunCli({"solve", "--trace-dir", "traces", "puzzles.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(FolderNames("traces"), (std::vector<std::string>{"2.dump", "4.dump", "5.dump"}));
    const std::pair<const char*, std::string> expected[] = {
        {"traces/2.dump", puzzles[3]}, {"traces/4.dump", puzzles[4]}, {"traces/5.dump", puzzles[0]}};
    for (const auto& [path, puzzle] : expected) {
        TextDialog dialog;
        EnterBoard(dialog, puzzle);
        Solve(dialog);  // the dialog's own trace file
        const std::string dialogTrace = ReadFile(dir.DumpPath());
        ASSERT_FALSE(dialogTrace.empty());
        EXPECT_EQ(ReadFile(path), dialogTrace) << path;
    }
}

TEST(CliSolve, WithoutTraceDirNoTraceIsWritten)
{
    ScopedWorkDir dir;
    WriteText("puzzles.txt", std::string(kNothingFitsTheCorner) + "\n");
    const CliResult result = RunCli({"solve", "puzzles.txt"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(FolderNames(dir.Parent()), (std::vector<std::string>{"run"}));
    EXPECT_EQ(FolderNames(dir.Run()), (std::vector<std::string>{"puzzles.txt"}));
}
