// The trace file "../Soduco.dump" read back into its blocks, for tests that
// check what a solve or a carving wrote: one reader, so that every test
// reads the same layout the same way.
#pragma once

#include <string>
#include <vector>

#include "model/Element.h"

// One block: the header line, the solution count, the stack lines and the
// two grids.
struct TraceBlock {
    int iteration = 0;
    std::string direction;  // "NEUTRAL", "FORWARD" or "BACKWARD"
    int iptElements = 0;
    int n_solutions = 0;
    std::vector<Element> stack;  // the stack lines, 0 to iptElements + 1
    std::string grid;            // the nine value rows joined ('*' for a negative value)
    std::string cursors;         // the nine candidate-cursor rows joined
};

// Every block of a trace text, in file order. A block cut short at the end
// of the text keeps what it has.
std::vector<TraceBlock> ReadTraceBlocks(const std::string& trace);
// The iteration numbers of the blocks, in file order.
std::vector<int> BlockIterations(const std::string& trace);
