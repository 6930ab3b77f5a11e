// TraceFile: the open trace file behind Soduco::dumpFile, with a large
// output buffer and a hand-written integer formatter. A long solve writes tens
// of megabytes of trace; formatted per-line output costs several times more
// than the solve itself, one big write per buffer does not.
#pragma once

#include <cstdio>
#include <memory>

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

private:
    explicit TraceFile(std::FILE* file);
    void Flush();

    static constexpr size_t kBufferSize = 1 << 20;
    std::FILE* file_;
    std::unique_ptr<char[]> buffer_;
    size_t used_ = 0;
};

// Appends the decimal digits of v at out and returns the end; at most 11 bytes.
char* AppendInt(char* out, int v);
