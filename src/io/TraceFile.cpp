#include "io/TraceFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every trace begins with two line ends.
constexpr char kTraceStart[] = "\n\n";
constexpr off_t kTraceStartLength = 2;

// How far the file must be cut so that it holds a beginning of the new
// trace: to the two line ends that every trace begins with when it starts
// with them, else to nothing; -1 when nothing need be cut. A file emptied to
// length zero is written out to the disk as it closes on file systems such
// as ext4, and cutting it again waits for that write; a file kept at two
// bytes is not.
off_t CutLength(int fd)
{
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size == 0)
        return -1;
    char start[kTraceStartLength] = {};
    const ssize_t n = pread(fd, start, kTraceStartLength, 0);
    off_t same = 0;
    while (same < n && start[same] == kTraceStart[same])
        ++same;
    return status.st_size <= same ? -1 : same;
}

}  // namespace

TraceFile* TraceFile::Open(const char* path, int* failure)
{
    // Never wait for the trace: a FIFO in its place that nobody reads would
    // stop the solve once its pipe is full. What cannot be written at once
    // is lost, as on a full disk.
    const int fd = open(path, O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (failure != nullptr)
            *failure = errno;
        return nullptr;
    }
    return new TraceFile(std::make_unique<TraceStream>(fd, CutLength(fd), failure), nullptr);
}

TraceFile* TraceFile::OpenInMemory(std::string* memory)
{
    memory->clear();
    return new TraceFile(nullptr, memory);
}

TraceFile::TraceFile(std::unique_ptr<TraceStream> stream, std::string* memory)
    : stream_(std::move(stream)), memory_(memory), chunk_(stream_ ? TraceStream::TakeChunk() : new TraceChunk)
{
}

TraceFile::~TraceFile()
{
    if (stream_) {
        stream_->Finish(chunk_);
    } else {
        HandOn();
        delete chunk_;
    }
}

void TraceFile::HandOn()
{
    if (stream_) {
        chunk_ = stream_->Hand(chunk_);
        return;
    }
    memory_->append(chunk_->bytes, chunk_->used);
    chunk_->used = 0;
}
