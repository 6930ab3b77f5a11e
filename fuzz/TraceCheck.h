// A strict reader of a solve's trace, for the fuzz targets: every block must
// have the layout the trace promises (header, one stack line for each entry
// up to the slot above the top, nine rows of values, nine rows of cursors),
// and the blocks must follow in the order the solve loop writes them. Every
// line of the first 512 blocks and of the last one is read; of the blocks
// between (tens of thousands in a long solve), the headers.
#pragma once

#include <array>
#include <string>
#include <vector>

struct BlockHeader {
    int iteration = 0;
    int direction = 0;  // -1 BACKWARD, 0 NEUTRAL, 1 FORWARD
    int top = 0;        // iptElements
    int solutions = 0;  // n_solutions
};

constexpr size_t kEarlyBlocks = 64;

struct TraceSummary {
    std::vector<BlockHeader> blocks;
    // The values rows of the first kEarlyBlocks blocks, known when each row
    // is nine characters (a board of digits; '*', a negative value, is -1).
    std::vector<std::array<int, 81>> earlyValues;
    std::vector<bool> earlyValuesKnown;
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
