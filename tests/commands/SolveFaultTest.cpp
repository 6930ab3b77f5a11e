// "GO - Solve" when its trace cannot be written, and on grids that hold
// markers or numbers that no solution can: the solve still ends and shows
// its result, and a solution it reports is always a grid of digits.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "BoardTexts.h"
#include "AsUser.h"
#include "BruteForce.h"
#include "SolveHelpers.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "model/Texts.h"

namespace {

// An empty grid: the search stops at its 1008th solution after about ten
// megabytes of trace, so the trace's buffer is written out many times.
bool SolvesTheEmptyGrid()
{
    TextDialog dialog;
    EnterBoard(dialog, "");
    Solve(dialog);
    return dialog.message.Text() == text::kFinished && dialog.solutions.Text() == "1008"
        && dialog.filledCells.Text() == "81" && IsSolutionOf(JoinedCellTexts(dialog), "");
}

const std::string kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

}  // namespace

TEST(SolveFault, TraceThatCannotBeWritten)
{
    struct Case {
        const char* name;
        void (*spoil)(const ScopedWorkDir& dir);
    };
    const Case cases[] = {
        {"a folder in its place", [](const ScopedWorkDir& dir) { std::filesystem::create_directory(dir.DumpPath()); }},
        // Opens, but every write fails: no space left on the device.
        {"a link to /dev/full", [](const ScopedWorkDir& dir) { symlink("/dev/full", dir.DumpPath().c_str()); }},
    };
    for (const Case& c : cases) {
        ScopedWorkDir dir;
        c.spoil(dir);
        EXPECT_TRUE(SolvesTheEmptyGrid()) << c.name;
    }
}

TEST(SolveFault, TraceIntoAFifoThatNobodyReads)
{
    // Opening a FIFO for reading and writing does not wait, but once its
    // pipe is full a blocking write would wait for ever.
    ScopedWorkDir dir;
    ASSERT_EQ(mkfifo(dir.DumpPath().c_str(), 0644), 0);
    alarm(20);  // a solve that waits kills the test instead of hanging the suite
    EXPECT_TRUE(SolvesTheEmptyGrid());
    alarm(0);
}

TEST(SolveFault, TraceFolderWithoutWritePermission)
{
    // Root writes anywhere: the solve runs as an unprivileged user.
    ScopedWorkDir dir;
    chmod(dir.Parent().c_str(), 0555);
    chmod(dir.Run().c_str(), 0755);
    EXPECT_EQ(AsUnprivilegedUser(SolvesTheEmptyGrid), "") << "the solve failed without its trace";
    EXPECT_FALSE(std::filesystem::exists(dir.DumpPath()));
    chmod(dir.Parent().c_str(), 0755);
}

TEST(SolveFault, MarkerOrOutOfRangeNumberInACompleteGridIsNoSolution)
{
    // A solved grid with one cell that holds no digit: no empty cell and no
    // repeated digit, yet no solution. The marker stays where it was.
    for (const char* text : {"-5", "-3", "0010"}) {
        ScopedWorkDir dir;
        TextDialog dialog;
        EnterBoard(dialog, kSolved);
        dialog.cells[40].SetText(text);
        const std::vector<std::string> before = dialog.CellTexts();
        Solve(dialog);
        EXPECT_EQ(dialog.solutions.Text(), "0") << text;
        EXPECT_EQ(dialog.CellTexts(), before) << text;
    }
}
