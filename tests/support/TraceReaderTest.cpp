// The trace reader on traces whose blocks are known: the fixture of the
// first block and two blocks written here by the program's trace writer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Puzzles.h"
#include "TraceReader.h"
#include "WorkDir.h"
#include "solver/Soduco.h"

TEST(TraceReader, TheFirstBlockOfTheFixture)
{
    const std::vector<TraceBlock> blocks = ReadTraceBlocks(ReadFile(TestDataPath("trace_first_block.dump")));
    // An assertion, since blocks[0] is read next.
    ASSERT_EQ(blocks.size(), 1u);
    const TraceBlock& b = blocks[0];
    EXPECT_EQ(b.iteration, -1);
    EXPECT_EQ(b.direction, "NEUTRAL");
    EXPECT_EQ(b.iptElements, -1);
    EXPECT_EQ(b.n_solutions, 0);
    // The stack lines run from 0 to iptElements + 1, so even -1 leaves one line, number 0.
    ASSERT_EQ(b.stack.size(), 1u);
    EXPECT_EQ(b.stack[0].row, -1);
    EXPECT_EQ(b.stack[0].col, -1);
    EXPECT_EQ(b.stack[0].value, -1);
    std::string grid(81, '0');
    // The fixture's values are 1 at (0, 0) and 5 at (4, 4), which is cell 40.
    grid[0] = '1';
    grid[40] = '5';
    EXPECT_EQ(b.grid, grid);
    EXPECT_EQ(b.cursors, std::string(81, '*'));
}

TEST(TraceReader, BlocksWithStackEntriesMarkersAndLongNumbers)
{
    // Comes before OpenDump, because the trace path is relative to the working folder.
    ScopedWorkDir dir;
    Soduco s;
    s.ResetCells();
    s.FillTryIndex(-1);
    s.OpenDump();
    s.PushGuess(Element(0, 1, -2), Niple());
    s.SetCell(Element(0, 1, 2));
    // The cursor 3 differs from the cell's value 2, so a reader that mixed up the two grids would
    // fail.
    s.tryIndex.At(0, 1) = 3;
    s.direction = FORWARD;
    s.n_solutions = 12;
    s.DumpIteration(7);
    // These changes fall between the two dumps, so the second block must show them and the first
    // must not.
    s.SetCell(Element(8, 8, -5));
    s.SetCell(Element(0, 0, 123));
    s.direction = BACKWARD;
    s.DumpIteration(-999);
    // Closes the trace before it is read back.
    s.CloseDump();

    const std::vector<TraceBlock> blocks = ReadTraceBlocks(ReadFile(dir.DumpPath()));
    ASSERT_EQ(blocks.size(), 2u);
    // Iteration numbers come back in file order and with their sign, not sorted.
    EXPECT_EQ(BlockIterations(ReadFile(dir.DumpPath())), std::vector<int>({7, -999}));
    EXPECT_EQ(blocks[0].direction, "FORWARD");
    EXPECT_EQ(blocks[0].iptElements, 0);
    EXPECT_EQ(blocks[0].n_solutions, 12);
    ASSERT_EQ(blocks[0].stack.size(), 2u);
    EXPECT_EQ(blocks[0].stack[0].row, 0);
    EXPECT_EQ(blocks[0].stack[0].col, 1);
    EXPECT_EQ(blocks[0].stack[0].value, -2);
    EXPECT_EQ(blocks[0].grid, "02" + std::string(79, '0'));
    EXPECT_EQ(blocks[0].cursors, "*3" + std::string(79, '*'));
    EXPECT_EQ(blocks[1].direction, "BACKWARD");
    // A number of three digits widens its row; a negative value shows '*'.
    EXPECT_EQ(blocks[1].grid, "1232" + std::string(78, '0') + "*");
}
