// Two threads for the process, started with the first file trace and never
// stopped, each waiting for work while no trace is being written: one
// formats the chunks of records into chunks of text, the other cuts the
// files and writes the text. So the search, the formatting and the writing
// of one trace run side by side. A child the program forks has neither
// thread: it starts its own. Without threads (none could be started),
// every job runs in the caller at once.
#include "io/TraceWriter.h"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "io/TraceRecord.h"

namespace {

constexpr int kMostWaiting = 16;  // chunks of one file on their way at once

}  // namespace

template <typename PassOn>
void TraceStream::Format(const TraceChunk& records, PassOn passOn)
{
    if (!text_)
        text_ = TakeChunk();
    for (const char* in = records.bytes; in < records.bytes + records.used;) {
        const TraceBlockFields block = ReadTraceRecord(in);
        if (text_->used + TraceBlockBound(block) > TraceChunk::kSize)
            text_ = passOn(text_);
        text_->used = static_cast<size_t>(formatter_.Format(text_->bytes + text_->used, block) - text_->bytes);
    }
}

class TraceWriterThread {
public:
    enum class Kind { Cut, Format, Write };
    struct Job {
        TraceStream* stream;
        TraceChunk* chunk;  // records to format, text to write, nullptr to cut
        Kind kind;
    };
    struct Worker {
        std::condition_variable work;  // a job was queued
        std::deque<Job> jobs;
    };

    std::mutex lock;
    std::condition_variable done;  // a job was run
    Worker formatter;
    Worker writer;
    TraceChunk* pool = nullptr;  // free chunks, linked by next
    bool threaded = false;

    static TraceWriterThread& Get();

    void Loop(Worker& worker)
    {
        std::unique_lock<std::mutex> held(lock);
        for (;;) {
            worker.work.wait(held, [&worker] { return !worker.jobs.empty(); });
            const Job job = worker.jobs.front();
            worker.jobs.pop_front();
            held.unlock();
            Run(job);
            held.lock();
            Ran(job);
        }
    }

    // Queues a job for its thread, or runs it at once without threads.
    // Called without the lock.
    void Queue(const Job& job)
    {
        if (!threaded) {
            Run(job);
            std::lock_guard<std::mutex> held(lock);
            GiveBack(job.chunk);
            return;
        }
        std::lock_guard<std::mutex> held(lock);
        ++job.stream->waiting_;
        Worker& worker = job.kind == Kind::Format ? formatter : writer;
        worker.jobs.push_back(job);
        worker.work.notify_one();
    }

    // Under the lock.
    TraceChunk* Take()
    {
        TraceChunk* chunk = pool;
        if (chunk) {
            pool = chunk->next;
            chunk->next = nullptr;
        }
        return chunk;
    }
    void GiveBack(TraceChunk* chunk)
    {
        if (!chunk)
            return;
        chunk->used = 0;
        chunk->next = pool;
        pool = chunk;
    }

private:
    void Run(const Job& job)
    {
        switch (job.kind) {
        case Kind::Cut:
            job.stream->Cut();
            break;
        case Kind::Format:
            job.stream->Format(*job.chunk, [this, &job](TraceChunk* text) {
                Queue({job.stream, text, Kind::Write});
                return TraceStream::TakeChunk();
            });
            break;
        case Kind::Write:
            job.stream->Cut();
            job.stream->WriteText(job.chunk->bytes, job.chunk->used);
            break;
        }
    }

    // Under the lock.
    void Ran(const Job& job)
    {
        GiveBack(job.chunk);
        --job.stream->waiting_;
        done.notify_all();
    }
};

namespace {

pthread_mutex_t startLock = PTHREAD_MUTEX_INITIALIZER;
TraceWriterThread* theWriter = nullptr;

void ForgetParentsWriter()
{
    // The parent's threads do not run here; its lock and chunks stay unused.
    pthread_mutex_init(&startLock, nullptr);
    theWriter = nullptr;
}

}  // namespace

TraceWriterThread& TraceWriterThread::Get()
{
    static const int installed = pthread_atfork(nullptr, nullptr, ForgetParentsWriter);
    (void)installed;
    pthread_mutex_lock(&startLock);
    if (!theWriter) {
        TraceWriterThread* made = new TraceWriterThread;
        try {
            std::thread(&TraceWriterThread::Loop, made, std::ref(made->writer)).detach();
            try {
                std::thread(&TraceWriterThread::Loop, made, std::ref(made->formatter)).detach();
                made->threaded = true;
            } catch (const std::system_error&) {
                // The writing thread waits for jobs that never come.
            }
        } catch (const std::system_error&) {
        }
        theWriter = made;
    }
    TraceWriterThread& got = *theWriter;
    pthread_mutex_unlock(&startLock);
    return got;
}

TraceStream::TraceStream(int fd, off_t cutTo) : fd_(fd), cutTo_(cutTo)
{
    if (cutTo_ < 0) {
        cut_ = true;
        return;
    }
    // The cut frees the old file's pages: done beside the search.
    TraceWriterThread::Get().Queue({this, nullptr, TraceWriterThread::Kind::Cut});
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
        if (TraceChunk* chunk = w.Take())
            return chunk;
    }
    return new TraceChunk;
}

TraceChunk* TraceStream::Hand(TraceChunk* full)
{
    TraceWriterThread& w = TraceWriterThread::Get();
    {
        std::unique_lock<std::mutex> held(w.lock);
        w.done.wait(held, [this] { return waiting_ < kMostWaiting; });
    }
    w.Queue({this, full, TraceWriterThread::Kind::Format});
    return TakeChunk();
}

void TraceStream::Finish(TraceChunk* last)
{
    TraceWriterThread& w = TraceWriterThread::Get();
    {
        std::unique_lock<std::mutex> held(w.lock);
        w.done.wait(held, [this] { return waiting_ == 0; });
    }
    // Nothing of this file is left with the threads: the rest is formatted
    // and written here, without a hand-over.
    Cut();
    Format(*last, [this](TraceChunk* text) {
        WriteText(text->bytes, text->used);
        text->used = 0;
        return text;
    });
    TraceChunk* text = text_;
    text_ = nullptr;
    if (text)
        WriteText(text->bytes, text->used);
    {
        std::lock_guard<std::mutex> held(w.lock);
        w.GiveBack(last);
        w.GiveBack(text);
    }
    close(fd_);
    finished_ = true;
}

void TraceStream::Cut()
{
    if (cut_)
        return;
    cut_ = true;
    if (ftruncate(fd_, cutTo_) != 0)
        failed_ = true;  // the old bytes stay whole, and no new one follows them
}

void TraceStream::WriteText(const char* text, size_t length)
{
    // A failed write (a full disk, a pipe nobody reads) loses the rest of
    // the trace; the search goes on.
    const char* from = text;
    size_t left = length;
    while (left > 0 && !failed_) {
        const ssize_t n = write(fd_, from, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            failed_ = true;
            break;
        }
        from += n;
        left -= static_cast<size_t>(n);
    }
}
