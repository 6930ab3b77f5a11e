/*
 * Compares the trace a state writes with the exact text expected of it. A trace is opened once,
 * gains a block with every DumpIteration and is read back after CloseDump. The file's path is
 * relative to the working directory, so each test creates its ScopedWorkDir before it touches the
 * trace.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "Puzzles.h"
#include "WorkDir.h"
#include "solver/Soduco.h"

namespace {

Soduco ExampleState()
{
    Soduco s;
    s.ResetCells();
    // This has to follow ResetCells, which sets the cursors to 0; a cursor of -1 prints as *.
    s.FillTryIndex(-1);
    s.SetCell(Element(0, 0, 1));
    s.SetCell(Element(4, 4, 5));
    return s;
}

std::string DumpOf(Soduco& s, int iteration)
{
    s.OpenDump();
    EXPECT_NE(s.dumpFile, nullptr);
    s.DumpIteration(iteration);
    // Closing before the read ensures that the whole block has reached the file.
    s.CloseDump();
    return ReadFile("../Soduco.dump");
}

}  // namespace

TEST(TraceDump, FirstBlockMatchesTheFixtureByteForByte)
{
    ScopedWorkDir dir;
    Soduco s = ExampleState();
    EXPECT_EQ(DumpOf(s, -1), ReadFile(TestDataPath("trace_first_block.dump")));
    EXPECT_EQ(s.dumpFile, nullptr);
}

TEST(TraceDump, StackLinesIncludeTheSlotAboveTheTop)
{
    ScopedWorkDir dir;
    Soduco s = ExampleState();
    s.PushGuess(Element(0, 1, -2), Niple());
    s.SetCell(Element(0, 1, 2));
    s.tryIndex.At(0, 1) = 0;
    s.PushDerived(Element(0, 2, 3));
    s.SetCell(Element(0, 2, 3));
    s.SetCell(Element(8, 8, -5));
    s.direction = FORWARD;
    s.n_solutions = 3;
    const std::string text = DumpOf(s, 7);
    EXPECT_NE(text.find("itteration: 7, direction: FORWARD, iptElements:1.\nn_solutions: 3 \n"), std::string::npos);
    EXPECT_NE(text.find("\n0) (0, 1, -2) \n1) (0, 2, 3) \n2) (-1, -1, -1) \n\n123000000\n"), std::string::npos);
    EXPECT_NE(text.find("00000000*\n\n*0*******\n"), std::string::npos);
}

TEST(TraceDump, BlocksFollowOneAnotherAfterAnUnwind)
{
    ScopedWorkDir dir;
    Soduco s = ExampleState();
    s.OpenDump();
    s.PushGuess(Element(0, 1, -2), Niple());
    s.SetCell(Element(0, 1, 2));
    s.DumpIteration(0);
    s.direction = BACKWARD;
    // The pop moves the top from 0 to -1 but leaves the entry in slot 0 with its value set to 0,
    // and the next block still lists that slot.
    s.Unwind();
    s.DumpIteration(1);
    s.CloseDump();
    const std::string text = ReadFile("../Soduco.dump");
    const size_t second = text.find("\n\nitteration: 1, direction: BACKWARD, iptElements:-1.");
    ASSERT_NE(second, std::string::npos);
    EXPECT_EQ(text.find("\n\nitteration: 0, direction: NEUTRAL, iptElements:0."), 0u);
    // The popped guess shows as a retired entry above the empty top.
    EXPECT_NE(text.find("\n0) (0, 1, 0) \n\n", second), std::string::npos);
}

// Each trace takes the place of the one before it: a longer old trace, or a
// file that is not a trace at all, leaves nothing behind, and a file linked
// or protected stays the same file.
TEST(TraceDump, ANewTraceReplacesTheWholeOldFile)
{
    ScopedWorkDir dir;
    Soduco s = ExampleState();
    const std::string fresh = DumpOf(s, -1);
    for (const size_t oldSize : {size_t{1}, fresh.size() - 1, fresh.size() + 1, size_t{3} << 20}) {
        {
            std::FILE* old = std::fopen("../Soduco.dump", "w");
            ASSERT_NE(old, nullptr);
            const std::string filler(oldSize, 'x');
            std::fwrite(filler.data(), 1, filler.size(), old);
            std::fclose(old);
        }
        ASSERT_EQ(chmod("../Soduco.dump", 0640), 0);
        // The second name shows whether the file was rewritten in place: had a new file taken its
        // path, this link would still hold the filler.
        ASSERT_EQ(link("../Soduco.dump", "../other-name"), 0);
        EXPECT_EQ(DumpOf(s, -1), fresh) << "over " << oldSize << " bytes";
        EXPECT_EQ(ReadFile("../other-name"), fresh);
        struct stat info;
        ASSERT_EQ(stat("../Soduco.dump", &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0640u);
        // Without this, link would fail in the next round because the name already exists.
        ASSERT_EQ(unlink("../other-name"), 0);
    }
}

TEST(TraceDump, WithoutAFileNothingIsWrittenAndNothingFails)
{
    ScopedWorkDir dir;
    // A folder in the trace file's place cannot be opened as a file, not even by root.
    ASSERT_EQ(mkdir("../Soduco.dump", 0700), 0);
    Soduco s = ExampleState();
    s.OpenDump();
    EXPECT_EQ(s.dumpFile, nullptr);
    // Both calls must accept a null dumpFile and do nothing.
    s.DumpIteration(0);
    s.CloseDump();
    struct stat info;
    ASSERT_EQ(stat("../Soduco.dump", &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
}
