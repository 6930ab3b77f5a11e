/*
 * Reads the trace as one stream in a single pass, where a header line opens a block and the
 * following reads consume its parts in layout order. Moving or dropping one of these reads would
 * shift every later part of the block.
 */
#include "TraceReader.h"

#include <cstdio>
#include <sstream>

namespace {

// The lines up to the next empty line (or the end), joined.
std::string JoinRows(std::istringstream& in)
{
    std::string rows, line;
    while (std::getline(in, line) && !line.empty())
        rows += line;
    return rows;
}

}  // namespace

std::vector<TraceBlock> ReadTraceBlocks(const std::string& trace)
{
    std::vector<TraceBlock> blocks;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        // rfind with position 0 tests for a prefix. The spelling is the one the trace uses.
        if (line.rfind("itteration: ", 0) != 0)
            continue;
        TraceBlock block;
        // Room for the 15 letters sscanf may store and the closing zero.
        char direction[16] = {};
        std::sscanf(line.c_str(), "itteration: %d, direction: %15[A-Z], iptElements:%d.", &block.iteration, direction,
                    &block.iptElements);
        block.direction = direction;
        if (std::getline(in, line))
            std::sscanf(line.c_str(), "n_solutions: %d", &block.n_solutions);
        std::getline(in, line);  // the row of equals signs
        std::getline(in, line);  // empty
        // "0) (0, 1, -2)" gives row 0, column 1, value -2; the index is read only to get past it.
        while (std::getline(in, line) && !line.empty()) {
            int index = 0;
            Element e;
            std::sscanf(line.c_str(), "%d) (%d, %d, %d)", &index, &e.row, &e.col, &e.value);
            block.stack.push_back(e);
        }
        // JoinRows also consumes the empty line that ends the grid, so the second call starts at
        // the cursor rows.
        block.grid = JoinRows(in);
        block.cursors = JoinRows(in);
        blocks.push_back(block);
    }
    return blocks;
}

std::vector<int> BlockIterations(const std::string& trace)
{
    std::vector<int> iterations;
    for (const TraceBlock& block : ReadTraceBlocks(trace))
        iterations.push_back(block.iteration);
    return iterations;
}
