// A strict reader of a solve's trace, for the fuzz targets: every block must
// have the layout the trace promises (header, one stack line for each entry
// up to the slot above the top, nine rows of values, nine rows of cursors),
// and the blocks must follow in the order the solve loop writes them.
#pragma once

#include <string>
#include <vector>

struct TraceBlock {
    int iteration = 0;
    int direction = 0;  // -1 BACKWARD, 0 NEUTRAL, 1 FORWARD
    int top = 0;        // iptElements
    int solutions = 0;  // n_solutions
};

struct TraceSummary {
    std::vector<TraceBlock> blocks;
    int lastIteration = -2;    // the number of the last iteration block
    int solutionBlocks = 0;    // blocks -999
    // The values rows of the last block, when each row is nine characters
    // (a board of digits; '*' stands for a negative value, read as -1).
    bool lastValuesKnown = false;
    int lastValues[81] = {};
};

// Reads trace into summary; returns "" when its layout and order hold, else
// the first fault found.
std::string ReadTrace(const std::string& trace, TraceSummary& summary);
