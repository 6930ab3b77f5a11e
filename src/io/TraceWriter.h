// The bytes of a trace file on their way to the file: the search fills
// chunks and hands them on; a thread of the process's own writes them, in
// the order handed, while the search goes on. At most a bounded number of a
// file's chunks wait at a time, so a slow disk slows the search instead of
// filling memory. The file is first cut to a given length, on that thread
// too (a short file with the first chunk, so that a short trace need not
// wake the thread), and then only ever grows: at every moment it holds the
// bytes handed so far, or a beginning of them.
#pragma once

#include <cstddef>
#include <sys/types.h>

struct TraceChunk {
    static constexpr size_t kSize = 64 * 1024;
    size_t used = 0;
    TraceChunk* next = nullptr;  // in the pool of free chunks
    char bytes[kSize];
};

class TraceStream {
public:
    // fd: a file open for writing at its start, closed by the stream.
    // cutTo >= 0: the file is cut to that length before anything is written.
    // failure, when set, receives the error of the first cut, write or close
    // that failed.
    TraceStream(int fd, off_t cutTo, int* failure = nullptr);
    ~TraceStream();  // finishes with no more bytes, unless Finish did

    TraceStream(const TraceStream&) = delete;
    TraceStream& operator=(const TraceStream&) = delete;

    // An empty chunk to fill (from the pool of the process).
    static TraceChunk* TakeChunk();
    // Takes full for writing and returns an empty chunk. Full chunks are
    // queued in batches of about kBatchBytes; Hand waits while the most
    // batches this file may have waiting are waiting.
    TraceChunk* Hand(TraceChunk* full);
    // Writes the batch not yet queued and last (and takes them back to the
    // pool), waits until every byte handed is written, and closes the file.
    void Finish(TraceChunk* last);

private:
    friend class TraceWriterThread;
    static constexpr size_t kBatchBytes = 16 * TraceChunk::kSize;

    void Cut();
    void AddToBatch(TraceChunk* chunk);
    void Write(const TraceChunk* first);  // the batch linked from first
    void WriteParts(struct iovec* part, int count);
    void Failed(int error);

    int fd_;
    off_t cutTo_;
    bool cut_ = false;     // the cut is done
    bool failed_ = false;  // a write failed: the rest is dropped, so the file stays a beginning
    int* failure_;
    bool finished_ = false;
    int waiting_ = 0;  // jobs of this file queued or being run, under the writer's lock
    // The full chunks handed since the last batch was queued, linked by next.
    TraceChunk* batch_ = nullptr;
    TraceChunk* batchLast_ = nullptr;
    size_t batchBytes_ = 0;
};
