// TraceFile: the open trace behind Soduco::dumpFile. The numbers of each
// block go into chunks as the search writes them; a file's chunks go to the
// trace writer's thread (TraceWriter.h), which formats and writes them; a
// trace in memory is formatted into its string a chunk at a time. When it
// is destroyed, the trace is complete and closed.
#pragma once

#include <memory>
#include <string>

#include "io/TraceBlock.h"
#include "io/TraceRecord.h"
#include "io/TraceWriter.h"

class TraceFile {
public:
    // The file opened (created if missing) to hold a new trace, or nullptr
    // when it cannot be opened. Until the first bytes are written it keeps
    // what it held; from then on it holds a beginning of the new trace.
    static TraceFile* Open(const char* path);
    // A trace kept in memory: it replaces the contents of *memory.
    static TraceFile* OpenInMemory(std::string* memory);
    ~TraceFile();  // writes the rest and closes

    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Appends one block.
    void Write(const TraceBlockState& block)
    {
        const size_t size = TraceRecordSize(block.lastEntry);
        if (chunk_->used + size > TraceChunk::kSize)
            HandOn();
        AppendTraceRecord(chunk_->bytes + chunk_->used, block);
        chunk_->used += size;
    }

private:
    TraceFile(std::unique_ptr<TraceStream> stream, std::string* memory);
    void HandOn();  // the full chunk to the file or the string

    std::unique_ptr<TraceStream> stream_;  // nullptr for a trace in memory
    std::string* memory_;
    TraceChunk* chunk_;
    std::unique_ptr<BlockFormatter> formatter_;  // for a trace in memory
};
