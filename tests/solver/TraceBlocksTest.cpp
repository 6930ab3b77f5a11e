// The trace writer keeps the stack lines of its last block and formats only
// what changed, and formats grids sixteen cells at a time. Here two states that share one trace file
// change at random, cell values, cursors and stack alike, with numbers of
// every size, and each block must match one formatted with printf from the
// rules of the block.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "Puzzles.h"
#include "TestDraws.h"
#include "WorkDir.h"
#include "solver/Soduco.h"

namespace {

std::string Printf(const char* format, int a, int b = 0, int c = 0, int d = 0)
{
    char text[128];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

const char* DirectionName(int direction)
{
    return direction == BACKWARD ? "BACKWARD" : direction == FORWARD ? "FORWARD" : "NEUTRAL";
}

std::string GridText(const Luach& grid)
{
    std::string text;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int v = grid.At(r, c);
            text += v < 0 ? std::string("*") : Printf("%d", v);
        }
        text += "\n";
    }
    return text;
}

std::string Block(const Soduco& s, int iteration)
{
    std::string text = "\n\n";
    char header[128];
    std::snprintf(header, sizeof header, "itteration: %d, direction: %s, iptElements:%d.\n", iteration,
                  DirectionName(s.direction), s.iptElements);
    text += header;
    text += Printf("n_solutions: %d \n", s.n_solutions);
    text += "=============== \n\n";
    for (int i = 0; i <= s.iptElements + 1; ++i) {
        const Element& e = s.elements[i];
        text += Printf("%d) (%d, %d, %d) \n", i, e.row, e.col, e.value);
    }
    text += "\n" + GridText(s.values) + "\n" + GridText(s.tryIndex);
    return text;
}

}  // namespace

TEST(TraceBlocks, EveryBlockAsPrintfWouldWriteIt)
{
    ScopedWorkDir dir;
    Soduco first;
    first.ResetCells();
    first.FillTryIndex(-1);
    first.OpenDump();
    ASSERT_NE(first.dumpFile, nullptr);
    Soduco second = first;  // shares the trace file

    TestDraws draw(99);
    const int odd[] = {-1, -5, 10, 12, 99, 100, 12345, INT_MAX, INT_MIN, -2147483647};
    std::string expected;
    for (int step = 0; step < 6000; ++step) {
        Soduco& s = draw(3) == 0 ? second : first;
        switch (draw(8)) {
        case 0:
        case 1:
            // Up to 250 entries, as the generator's carving stacks.
            if (s.iptElements < 248)
                s.PushDerived(Element(draw(9), draw(9), 1 + draw(9)));
            break;
        case 2:
            if (s.iptElements < 248)
                s.PushGuess(Element(draw(9), draw(9), -2), Niple());
            break;
        case 3:
            s.Unwind();
            break;
        case 4:
            s.SetCell(Element(draw(9), draw(9), draw(4) == 0 ? odd[draw(10)] : draw(10)));
            break;
        case 5:
            s.tryIndex.At(draw(9), draw(9)) = draw(4) == 0 ? odd[draw(10)] : draw(10) - 1;
            break;
        case 6:
            s.direction = draw(3) - 1;
            s.n_solutions = draw(2) == 0 ? draw(2000) : odd[draw(10)];
            break;
        default: {
            // An entry on the stack names a cell; the slot above the top may be blank.
            const int i = draw(s.iptElements + 2);
            const int low = i > s.iptElements ? -1 : 0;
            s.elements[i].Set(low + draw(9 - low), low + draw(9 - low), odd[draw(10)]);
            break;
        }
        }
        const int iteration = draw(5) == 0 ? odd[draw(10)] : step;
        s.DumpIteration(iteration);
        expected += Block(s, iteration);
    }
    first.CloseDump();
    const std::string written = ReadFile(dir.DumpPath());
    // Report the first block that differs, rather than megabytes of text.
    size_t at = 0;
    while (at < written.size() && at < expected.size() && written[at] == expected[at])
        ++at;
    if (at < written.size() || at < expected.size()) {
        const size_t block = expected.rfind("\n\nitteration", at);
        FAIL() << "first difference at byte " << at << " of " << expected.size() << ", in the block:\n"
               << expected.substr(block == std::string::npos ? 0 : block, 1500);
    }
    EXPECT_GT(expected.size(), 1000000u);
}
