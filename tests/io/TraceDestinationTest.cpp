// A solve traced to memory, to another file or nowhere writes the same bytes
// that the dialog's trace file gets, and each thread keeps its own choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "BoardTexts.h"
#include "Puzzles.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "controls/TextControls.h"
#include "io/TraceDestination.h"
#include "model/Texts.h"

namespace {

// Solved by the passes alone, so its trace does not depend on the clock.
const char kPuzzle[] = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

std::string SolveToDefaultFile(const ScopedWorkDir& work)
{
    TextDialog dialog;
    EnterBoard(dialog, kPuzzle);
    Solve(dialog);
    return ReadFile(work.DumpPath());
}

}  // namespace

TEST(TraceDestination, MemoryOtherFileAndNoneAgainstTheDefaultFile)
{
    ScopedWorkDir work;
    const std::string expected = SolveToDefaultFile(work);
    ASSERT_FALSE(expected.empty());
    std::filesystem::remove(work.DumpPath());

    std::string memory = "left over from before";
    {
        ScopedTraceDestination toMemory(TraceDestination::Memory(&memory));
        TextDialog dialog;
        EnterBoard(dialog, kPuzzle);
        Solve(dialog);
    }
    EXPECT_EQ(memory, expected);

    const std::string other = work.Run() + "/other.dump";
    {
        ScopedTraceDestination toFile(TraceDestination::File(other, false));
        TextDialog dialog;
        EnterBoard(dialog, kPuzzle);
        Solve(dialog);
    }
    EXPECT_EQ(ReadFile(other), expected);

    {
        ScopedTraceDestination nowhere(TraceDestination::None());
        TextDialog dialog;
        EnterBoard(dialog, kPuzzle);
        Solve(dialog);
        EXPECT_EQ(dialog.message.Text(), text::kFinished);
    }
    EXPECT_FALSE(std::filesystem::exists(work.DumpPath())) << "nothing may land in the default file while it is redirected";

    // The scopes have ended: the default file is back.
    EXPECT_EQ(SolveToDefaultFile(work), expected);
}

TEST(TraceDestination, EachThreadHasItsOwn)
{
    ScopedWorkDir work;
    std::string memory;
    ScopedTraceDestination toMemory(TraceDestination::Memory(&memory));
    std::string fromOtherThread;
    std::thread([&] { fromOtherThread = SolveToDefaultFile(work); }).join();
    EXPECT_FALSE(fromOtherThread.empty()) << "another thread writes the default file";
    EXPECT_TRUE(memory.empty()) << "and not this thread's memory";
}
