// One block of the trace as text: what a block shows, and two formatters
// that turn it into the same bytes. PlainBlockFormatter writes each line
// with printf's formats, in the order of the trace's layout, and is the one
// to read; FastBlockFormatter writes the numbers by hand and keeps the stack
// lines and the iteration's text of its last block. The trace is written
// with BlockFormatter.
#pragma once

#include <cstddef>

#include "model/Element.h"

// What one block shows. The solver fills it from its state; this layer
// knows nothing of the solver.
struct TraceBlockFields {
    int iteration = 0;
    const char* directionName = "NEUTRAL";
    int iptElements = -1;
    int n_solutions = 0;
    const Element* entries = nullptr;  // the stack lines 0..lastEntry
    int lastEntry = 0;
    const int* values = nullptr;   // 81 cells, row-major
    const int* cursors = nullptr;  // 81 cursors, row-major
};

// The most bytes a block with these fields takes: long numbers everywhere.
size_t TraceBlockBound(const TraceBlockFields& block);

// Both formatters write the block at out (with TraceBlockBound bytes of
// room) and return the end of what they wrote.
class PlainBlockFormatter {
public:
    char* Format(char* out, const TraceBlockFields& block);
};

class FastBlockFormatter {
public:
    char* Format(char* out, const TraceBlockFields& block);

private:
    // The stack changes at its top only between two blocks of a trace, so
    // each block formats the lines from the first entry that differs from
    // the last block's and copies the lines below it.
    char* AppendStackLines(char* out, const Element* entries, int last);
    // The iteration's text, made from the last block's where it counts on
    // by one and keeps its width.
    char* AppendIteration(char* out, int iteration);

    static constexpr int kMaxLines = 1017;
    static constexpr size_t kLineMax = 48;  // "i) (row, col, value) \n": i < 1017, three 11-byte numbers

    int lastIteration_ = 0;
    int iterationLength_ = 0;  // 0: no iteration written yet
    char iterationText_[16] = {};  // the last iteration's text, then room to spare

    struct ShownEntry {
        int row;
        int col;
        int value;
    };
    int lines_ = 0;  // lines 0..lines_-1 below are valid
    ShownEntry shown_[kMaxLines];
    size_t end_[kMaxLines];  // where line i ends in text_
    char text_[kMaxLines * kLineMax + 8];  // 8 bytes of room past the last line
};

using BlockFormatter = FastBlockFormatter;

// Appends the decimal text of v ("%d") at out and returns the end; at most
// 11 bytes.
char* AppendInt(char* out, int v);
