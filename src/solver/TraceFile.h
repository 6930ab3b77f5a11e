// TraceFile: the open trace file behind Soduco::dumpFile, with a large
// output buffer and a hand-written integer formatter. A long solve writes tens
// of megabytes of trace; formatted per-line output costs several times more
// than the solve itself, one big write per buffer does not.
#pragma once

#include <cstdio>
#include <memory>

#include "model/Element.h"

// The decision-stack lines "i) (row, col, value) \n" of the block written
// last. Between two blocks the stack changes at its top only, so the next
// block formats just the lines from the first entry that differs and copies
// the rest: formatting every line of every block took a fifth of the time
// of a solve that runs to the iteration limit.
class StackLines {
public:
    // Appends the lines of entries 0..last at out (at most kLineMax bytes a
    // line) and returns the end.
    char* Append(char* out, const Element* entries, int last);

    static constexpr int kMaxLines = 1017;
    static constexpr size_t kLineMax = 48;  // four ints of 11 bytes and the text

private:
    int lines_ = 0;  // lines 0..lines_-1 below are valid
    int row_[kMaxLines];
    int col_[kMaxLines];
    int value_[kMaxLines];
    size_t end_[kMaxLines];  // where line i ends in text_
    char text_[kMaxLines * kLineMax];
};

// The nine rows of a grid as the block writes them ("*" for a negative value,
// else "%d", then a line end), kept from the block before: the cursors of
// most blocks are those of the block before it.
class GridRows {
public:
    // Appends the rows of the 81 cells (row-major) at out and returns the end.
    char* Append(char* out, const int* cells);

private:
    static constexpr size_t kText = 90;  // nine rows of nine characters and a line end
    int cells_[81];
    char text_[kText];
    bool valid_ = false;  // false also while a cell holds a number above 9
};

class TraceFile {
public:
    // The file opened (created or emptied) for writing, or nullptr when it
    // cannot be opened.
    static TraceFile* Open(const char* path);
    ~TraceFile();  // flushes and closes

    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Room for at least n more bytes at Cursor(); flushes when needed.
    char* Reserve(size_t n);
    // Marks bytes up to end as written.
    void Commit(char* end) { used_ = static_cast<size_t>(end - buffer_.get()); }
    // What this file's last block showed of the stack, the values and the cursors.
    StackLines& Lines() { return lines_; }
    GridRows& ValueRows() { return valueRows_; }
    GridRows& CursorRows() { return cursorRows_; }

private:
    explicit TraceFile(std::FILE* file);
    void Flush();

    static constexpr size_t kBufferSize = 1 << 20;
    std::FILE* file_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    StackLines lines_;
    GridRows valueRows_;
    GridRows cursorRows_;
};

// Appends the decimal digits of v at out and returns the end; at most 11 bytes.
char* AppendInt(char* out, int v);
