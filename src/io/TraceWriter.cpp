// One writer thread for the process, started with the first file trace and
// never stopped; it waits for work while no trace is being written. A child
// the program forks has no such thread: it starts its own. Without a thread
// (none could be started), every batch is written by the caller at once.
#include "io/TraceWriter.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <sys/stat.h>
#include <sys/uio.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "io/Fd.h"

namespace {

constexpr int kMostWaiting = 4;  // batches of one file queued at once: 4 MiB

}  // namespace

class TraceWriterThread {
public:
    struct Job {
        TraceStream* stream;
        TraceChunk* chunk;  // the first of a batch linked by next; nullptr: the cut alone
    };

    std::mutex lock;
    std::condition_variable work;  // a job was queued
    std::condition_variable done;  // a job was run
    std::deque<Job> jobs;
    TraceChunk* pool = nullptr;  // free chunks, linked by next
    bool threaded = false;

    static TraceWriterThread& Get();

    // Runs one job; called without the lock.
    static void Run(const Job& job)
    {
        job.stream->Cut();
        if (job.chunk)
            job.stream->Write(job.chunk);
    }

    void Loop()
    {
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            work.wait(held, [this] { return !jobs.empty(); });
            const Job job = jobs.front();
            jobs.pop_front();
            held.unlock();
            Run(job);
            held.lock();
            if (job.chunk)
                GiveBack(job.chunk);
            --job.stream->waiting_;
            done.notify_all();
        }
    }

    // The chunks linked from first; under the lock.
    void GiveBack(TraceChunk* first)
    {
        while (first) {
            TraceChunk* next = first->next;
            first->used = 0;
            first->next = pool;
            pool = first;
            first = next;
        }
    }

    // Queues a job, or runs it at once without a thread; under the lock.
    void Queue(std::unique_lock<std::mutex>& held, const Job& job)
    {
        if (!threaded) {
            held.unlock();
            Run(job);
            held.lock();
            if (job.chunk)
                GiveBack(job.chunk);
            return;
        }
        ++job.stream->waiting_;
        jobs.push_back(job);
        work.notify_one();
    }
};

namespace {

TraceWriterThread* writer = nullptr;

// In a child of a fork the parent's writer, its lock and its chunks stay
// behind unused.
void ForgetParentsWriter()
{
    writer = nullptr;
}

ForkSafeLock startLock(ForgetParentsWriter);  // guards writer

}  // namespace

TraceWriterThread& TraceWriterThread::Get()
{
    const std::lock_guard<ForkSafeLock> held(startLock);
    if (!writer) {
        writer = new TraceWriterThread;
        try {
            std::thread(&TraceWriterThread::Loop, writer).detach();
            writer->threaded = true;
        } catch (const std::system_error&) {
        }
    }
    return *writer;
}

TraceStream::TraceStream(int fd, off_t cutTo, int* failure) : fd_(fd), cutTo_(cutTo), failure_(failure)
{
    if (cutTo_ < 0) {
        cut_ = true;
        return;
    }
    // Cutting a large file frees many pages: done beside the search. A file
    // of one chunk or less is cut with the first chunk written, on the
    // thread or in Finish, so that a short trace waits for no thread.
    struct stat status {};
    if (fstat(fd_, &status) == 0 && status.st_size <= static_cast<off_t>(TraceChunk::kSize))
        return;
    TraceWriterThread& w = TraceWriterThread::Get();
    std::unique_lock<std::mutex> held(w.lock);
    w.Queue(held, {this, nullptr});
}

TraceStream::~TraceStream()
{
    if (!finished_)
        Finish(TakeChunk());
}

TraceChunk* TraceStream::TakeChunk()
{
    TraceWriterThread& w = TraceWriterThread::Get();
    {
        std::lock_guard<std::mutex> held(w.lock);
        if (w.pool) {
            TraceChunk* chunk = w.pool;
            w.pool = chunk->next;
            chunk->next = nullptr;
            return chunk;
        }
    }
    return new TraceChunk;
}

void TraceStream::AddToBatch(TraceChunk* chunk)
{
    chunk->next = nullptr;
    if (batchLast_)
        batchLast_->next = chunk;
    else
        batch_ = chunk;
    batchLast_ = chunk;
    batchBytes_ += chunk->used;
}

TraceChunk* TraceStream::Hand(TraceChunk* full)
{
    AddToBatch(full);
    if (batchBytes_ >= kBatchBytes) {
        TraceWriterThread& w = TraceWriterThread::Get();
        std::unique_lock<std::mutex> held(w.lock);
        w.done.wait(held, [this] { return waiting_ < kMostWaiting; });
        w.Queue(held, {this, batch_});
        batch_ = batchLast_ = nullptr;
        batchBytes_ = 0;
    }
    return TakeChunk();
}

void TraceStream::Finish(TraceChunk* last)
{
    TraceWriterThread& w = TraceWriterThread::Get();
    // The jobs of this file that the thread has not begun are taken back
    // and run here: waiting for the thread to wake up would cost a short
    // trace more than the work. Only a job already running is waited for.
    std::deque<TraceWriterThread::Job> left;
    {
        std::unique_lock<std::mutex> held(w.lock);
        for (auto job = w.jobs.begin(); job != w.jobs.end();) {
            if (job->stream == this) {
                left.push_back(*job);
                job = w.jobs.erase(job);
                --waiting_;
            } else {
                ++job;
            }
        }
        w.done.wait(held, [this] { return waiting_ == 0; });
    }
    for (const TraceWriterThread::Job& job : left)
        TraceWriterThread::Run(job);
    Cut();
    AddToBatch(last);
    Write(batch_);
    {
        std::lock_guard<std::mutex> held(w.lock);
        for (const TraceWriterThread::Job& job : left) {
            if (job.chunk)
                w.GiveBack(job.chunk);
        }
        w.GiveBack(batch_);
        batch_ = batchLast_ = nullptr;
    }
    if (close(fd_) != 0)
        Failed(errno);
    finished_ = true;
}

void TraceStream::Cut()
{
    if (cut_)
        return;
    cut_ = true;
    if (ftruncate(fd_, cutTo_) != 0)
        Failed(errno);  // the old bytes stay whole, and no new one follows them
}

void TraceStream::Write(const TraceChunk* first)
{
    // The batch in as few calls as it takes: the page cache takes large
    // writes in large pieces, which makes them and the next cut of the file
    // cheaper.
    constexpr int kMostParts = 64;
    iovec parts[kMostParts];
    const TraceChunk* chunk = first;
    while (chunk && !failed_) {
        int count = 0;
        for (; chunk && count < kMostParts; chunk = chunk->next) {
            if (chunk->used > 0)
                parts[count++] = {const_cast<char*>(chunk->bytes), chunk->used};
        }
        WriteParts(parts, count);
    }
}

void TraceStream::WriteParts(iovec* part, int count)
{
    // A failed write (a full disk, a pipe nobody reads) loses the rest of
    // the trace; the search goes on.
    if (failed_)
        return;
    if (const int error = WriteAllParts(fd_, part, count))
        Failed(error);
}

void TraceStream::Failed(int error)
{
    if (failure_ != nullptr && !failed_)
        *failure_ = error;
    failed_ = true;
}
