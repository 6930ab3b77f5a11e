// Solve returns only once its trace file holds every block. The trace
// writer's thread is slowed here: this program's write() sleeps a
// millisecond before each write made on a thread other than the test's, so
// that the writer's thread is nearly always in the middle of a chunk when
// the solve closes the trace. A program of its own, so that no other test
// meets the slow write.
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "BoardTexts.h"
#include "Puzzles.h"
#include "TraceReader.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "controls/TextControls.h"
#include "io/TraceDestination.h"

namespace {

const std::thread::id kTestThread = std::this_thread::get_id();

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    if (std::this_thread::get_id() != kTestThread)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return syscall(SYS_write, fd, data, size);
}

TEST(TraceClose, SolveReturnsOnceTheTraceHoldsEveryBlock)
{
    ScopedWorkDir dir;
    // Puzzles that run to the iteration limit: traces of many chunks, whose
    // last block is known.
    const std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath("17clue_2000.txt"));
    ASSERT_GE(puzzles.size(), 3u);
    const std::string path = dir.Parent() + "/trace.dump";
    for (size_t i = 0; i < 3; ++i) {
        TextDialog dialog;
        EnterBoard(dialog, puzzles[i]);
        {
            ScopedTraceDestination trace(TraceDestination::File(path, false));
            Solve(dialog);
        }
        ASSERT_EQ(dialog.message.Text(), "Err.No.5: Too many trials.>10") << "puzzle " << i << " ends before the limit";
        const std::string returned = ReadFile(path);
        // A chunk that the writer's thread was still writing would land now.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(ReadFile(path), returned) << "puzzle " << i << ": the trace grew after Solve returned";
        const std::vector<TraceBlock> blocks = ReadTraceBlocks(returned);
        ASSERT_FALSE(blocks.empty());
        // Blocks in order, none missing: -1, 0, 1, ... 20003, with a solution
        // block (iteration -999) between two of them where one is found.
        int expected = -1, breaks = 0;
        for (const TraceBlock& block : blocks) {
            if (block.iteration == -999)
                continue;
            breaks += block.iteration == expected ? 0 : 1;
            expected = block.iteration + 1;
        }
        EXPECT_EQ(breaks, 0) << "puzzle " << i << ": blocks out of order or missing";
        EXPECT_EQ(blocks.back().iteration, 20003) << "puzzle " << i;
        EXPECT_EQ(blocks.back().stack.size(), static_cast<size_t>(blocks.back().iptElements + 2));
        EXPECT_EQ(blocks.back().cursors.empty(), false) << "puzzle " << i << ": the last block is cut short";
        EXPECT_EQ(returned.back(), '\n');
    }
}
