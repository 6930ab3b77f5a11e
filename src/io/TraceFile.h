// TraceFile: the open trace behind Soduco::dumpFile. Blocks are formatted
// into chunks as the search writes them; a file's chunks go to the trace
// writer's thread (TraceWriter.h), a trace in memory grows a string. When
// it is destroyed, the trace is complete and closed.
#pragma once

#include <memory>
#include <string>

#include "formats/TraceBlock.h"
#include "io/TraceWriter.h"

class TraceFile {
public:
    // The file opened (created if missing) to hold a new trace, or nullptr
    // when it cannot be opened. Until the first bytes are written it keeps
    // what it held; from then on it holds a beginning of the new trace.
    // failure, when set, receives the error of the first step that failed.
    static TraceFile* Open(const char* path, int* failure = nullptr);
    // A trace kept in memory: it replaces the contents of *memory.
    static TraceFile* OpenInMemory(std::string* memory);
    ~TraceFile();  // writes the rest and closes

    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    // Appends one block.
    void Write(const TraceBlockFields& block)
    {
        if (chunk_->used + TraceBlockBound(block) > TraceChunk::kSize)
            HandOn();
        char* start = chunk_->bytes;
        chunk_->used = static_cast<size_t>(formatter_.Format(start + chunk_->used, block) - start);
    }

private:
    TraceFile(std::unique_ptr<TraceStream> stream, std::string* memory);
    void HandOn();  // the full chunk to the file or the string

    std::unique_ptr<TraceStream> stream_;  // nullptr for a trace in memory
    std::string* memory_;
    TraceChunk* chunk_;
    BlockFormatter formatter_;
};
