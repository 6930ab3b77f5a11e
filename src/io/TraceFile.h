// TraceFile: the open trace file behind Soduco::dumpFile, with a large
// output buffer and a hand-written integer formatter. A long solve writes tens
// of megabytes of trace; formatted per-line output costs several times more
// than the solve itself, one big write per buffer does not.
#pragma once

#include <memory>
#include <string>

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
    // The first of entries 0..kept-1 that differs from its line, or kept.
    int FirstChanged(const Element* entries, int kept) const;

    // An entry as its line shows it; the fourth field only pads it to 16
    // bytes, so that an entry is compared in one instruction.
    struct alignas(16) Shown {
        int row;
        int col;
        int value;
        int unused;
    };
    int lines_ = 0;  // lines 0..lines_-1 below are valid
    Shown shown_[kMaxLines];
    size_t end_[kMaxLines];  // where line i ends in text_
    char text_[kMaxLines * kLineMax];
};

// Appends the nine rows of a grid of 81 cells (row-major) as a block writes
// them ("*" for a negative value, else "%d", then a line end) and returns
// the end. Needs kGridRowsRoom bytes at out, though it may write fewer.
char* AppendGridRows(char* out, const int* cells);
constexpr size_t kGridRowsRoom = 81 * 11 + 16;

class TraceFile {
public:
    // The file opened (created if missing) for writing from its start, or
    // nullptr when it cannot be opened. Whatever it held beyond what is
    // written goes when it closes.
    static TraceFile* Open(const char* path);
    // A trace kept in memory: it replaces the contents of *memory as it is
    // written.
    static TraceFile* OpenInMemory(std::string* memory);
    ~TraceFile();  // flushes, cuts the file at the end of the trace and closes

    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Room for at least n more bytes at Cursor(); flushes when needed.
    char* Reserve(size_t n);
    // Marks bytes up to end as written.
    void Commit(char* end) { used_ = static_cast<size_t>(end - buffer_.get()); }
    // What this file's last block showed of the stack.
    StackLines& Lines() { return lines_; }

private:
    TraceFile(int fd, std::string* memory);
    void Flush();

    static constexpr size_t kBufferSize = 1 << 20;
    int fd_;               // -1 for a trace in memory
    std::string* memory_;  // the trace in memory, or nullptr
    long long written_ = 0;  // bytes written from the start of the file
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
    StackLines lines_;
};

// Appends the decimal digits of v at out and returns the end; at most 11 bytes.
char* AppendInt(char* out, int v);
