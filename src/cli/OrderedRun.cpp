// The window is a ring of batches. The calling thread fills free batches
// from the source, workers claim filled ones in order and work on them, and
// a writer thread writes finished batches strictly in ring order:
//
//   written <= (being written) < ... claimed ... < produced <= written + window
//
// A batch is refilled only once the writer has written it.
#include "cli/OrderedRun.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// What a batch should take: long beside the hand-over (microseconds), short
// beside a run, so that no thread is left with much when the others are done.
constexpr double kBatchNanoseconds = 1e6;
// Bounds on the text a batch holds, whatever the lines' lengths.
constexpr size_t kBatchBytes = 64 * 1024;
constexpr size_t kKeptCapacity = 256;
constexpr auto kFlushAfter = std::chrono::milliseconds(20);
constexpr auto kProgressTick = std::chrono::milliseconds(100);

struct Batch {
    std::vector<InputLine> items;
    size_t count = 0;
    std::string out;
    std::string err;
    long long bad = 0;
    std::uint64_t bytesRead = 0;
    bool done = false;
};

size_t WindowSize(const RunSettings& settings)
{
    const long long wanted = static_cast<long long>(settings.threads) * settings.batchesPerThread;
    const long long most = std::max<long long>(RunSettings::kMostBatches, 2LL * settings.threads);
    return static_cast<size_t>(std::min(wanted, most));
}

class Window {
public:
    Window(const ItemWork& work, const RunSettings& settings, std::FILE* out)
        : work_(work), settings_(settings), out_(out),
          batches_(WindowSize(settings)),
          progress_(stderr, settings.progress, settings.totalItems, settings.totalBytes)
    {
    }

    RunOutcome Run(const ItemSource& source)
    {
        std::vector<std::thread> workers;
        for (int i = 0; i < settings_.threads; ++i)
            workers.emplace_back([this] { Work(); });
        std::thread writer([this] { Write(); });
        Produce(source);
        for (std::thread& worker : workers)
            worker.join();
        writer.join();
        progress_.Wipe();
        RunOutcome outcome;
        outcome.bad = bad_;
        outcome.outputFailed = outputFailed_;
        return outcome;
    }

private:
    Batch& At(long long index) { return batches_[static_cast<size_t>(index) % batches_.size()]; }

    void Produce(const ItemSource& source)
    {
        const long long window = static_cast<long long>(batches_.size());
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                roomFreed_.wait(lock, [&] { return produced_ - written_ < window || outputFailed_; });
                if (outputFailed_) {
                    finished_ = true;
                    workReady_.notify_all();
                    batchDone_.notify_all();
                    return;
                }
            }
            // The batch at produced_ belongs to this thread until it is counted.
            Batch& batch = At(produced_);
            const size_t size = NextBatchSize();
            if (batch.items.size() < size)
                batch.items.resize(size);
            batch.count = 0;
            size_t bytes = 0;
            bool more = true;
            while (batch.count < size && bytes < kBatchBytes) {
                InputLine& item = batch.items[batch.count];
                // A long line once read keeps no long buffer in the window.
                if (item.text.capacity() > kKeptCapacity)
                    std::string().swap(item.text);
                more = source(item);
                if (!more)
                    break;
                bytes += item.text.size();
                ++batch.count;
            }
            std::lock_guard<std::mutex> lock(mutex_);
            if (batch.count > 0) {
                ++produced_;
                workReady_.notify_one();
            }
            if (!more) {
                finished_ = true;
                workReady_.notify_all();
                batchDone_.notify_all();
                return;
            }
        }
    }

    // One item at first; then as many as take about kBatchNanoseconds.
    size_t NextBatchSize() const
    {
        const double perItem = nanosecondsPerItem_.load(std::memory_order_relaxed);
        if (perItem <= 0)
            return 1;
        const double size = kBatchNanoseconds / perItem;
        if (size >= settings_.maxBatch)
            return static_cast<size_t>(settings_.maxBatch);
        return size < 1 ? 1 : static_cast<size_t>(size);
    }

    // A moving average over the batches, each batch weighing a quarter.
    void Measured(double perItem)
    {
        double old = nanosecondsPerItem_.load(std::memory_order_relaxed);
        const double next = old <= 0 ? perItem : 0.75 * old + 0.25 * perItem;
        nanosecondsPerItem_.compare_exchange_strong(old, next, std::memory_order_relaxed);
    }

    void Work()
    {
        ItemResult result;
        for (;;) {
            long long index;
            bool skip;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                workReady_.wait(lock, [&] { return claimed_ < produced_ || finished_; });
                if (claimed_ == produced_)
                    return;
                index = claimed_++;
                skip = outputFailed_;  // nothing more reaches the output
            }
            Batch& batch = At(index);
            const auto started = std::chrono::steady_clock::now();
            batch.out.clear();
            batch.err.clear();
            batch.bad = 0;
            for (size_t i = 0; i < batch.count && !skip; ++i) {
                result.out.clear();
                result.err.clear();
                result.bad = false;
                work_(batch.items[i], result);
                batch.out += result.out;
                batch.err += result.err;
                batch.bad += result.bad ? 1 : 0;
            }
            batch.bytesRead = batch.items[batch.count - 1].bytesRead;
            const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - started;
            Measured(took.count() / static_cast<double>(batch.count));
            std::lock_guard<std::mutex> lock(mutex_);
            batch.done = true;
            if (index == written_)
                batchDone_.notify_one();
        }
    }

    void Write()
    {
        long long items = 0;
        for (;;) {
            long long index;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                const auto ready = [&] { return (written_ < produced_ && At(written_).done) || (finished_ && written_ == produced_); };
                // Output waiting in the buffer reaches the reader once the
                // next batch has kept it waiting a moment; flushing at every
                // wait would cost a write for nearly every batch.
                bool flushed = false;
                while (!batchDone_.wait_for(lock, flushed ? kProgressTick : kFlushAfter, ready)) {
                    lock.unlock();
                    if (!flushed) {
                        Flush();
                        flushed = true;
                    }
                    progress_.Update(items, bytesWritten_);
                    lock.lock();
                }
                if (written_ == produced_)
                    break;
                index = written_;
            }
            Batch& batch = At(index);
            if (!batch.err.empty()) {
                progress_.Wipe();
                Flush();
                std::fputs(batch.err.c_str(), stderr);
            }
            if (!OutputFailed() && std::fwrite(batch.out.data(), 1, batch.out.size(), out_) != batch.out.size())
                Failed(errno);
            items += static_cast<long long>(batch.count);
            bytesWritten_ = batch.bytesRead;
            bad_ += batch.bad;
            progress_.Update(items, bytesWritten_);
            std::lock_guard<std::mutex> lock(mutex_);
            batch.done = false;
            ++written_;
            roomFreed_.notify_one();
        }
        Flush();
    }

    // A flush that has nothing to write fails only where one before it did.
    void Flush()
    {
        if (!OutputFailed() && std::fflush(out_) != 0)
            Failed(errno);
    }

    bool OutputFailed()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return outputFailed_;
    }

    // Reports the first failure of the output once; the reader stops and
    // what is still in the window is dropped.
    void Failed(int error)
    {
        progress_.Wipe();
        std::fprintf(stderr, "kavlet-cli: %s: %s\n", settings_.outName, std::strerror(error != 0 ? error : EIO));
        std::lock_guard<std::mutex> lock(mutex_);
        outputFailed_ = true;
        roomFreed_.notify_one();
    }

    const ItemWork& work_;
    const RunSettings& settings_;
    std::FILE* out_;
    std::vector<Batch> batches_;
    Progress progress_;

    std::mutex mutex_;
    std::condition_variable roomFreed_;
    std::condition_variable workReady_;
    std::condition_variable batchDone_;
    long long produced_ = 0;
    long long claimed_ = 0;
    long long written_ = 0;
    bool finished_ = false;
    bool outputFailed_ = false;
    std::atomic<double> nanosecondsPerItem_{0};

    // The writer's own.
    std::uint64_t bytesWritten_ = 0;
    long long bad_ = 0;
};

}  // namespace

RunOutcome RunInOrder(const ItemSource& source, const ItemWork& work, const RunSettings& settings, std::FILE* out)
{
    RunSettings checked = settings;
    if (checked.threads < 1)
        checked.threads = 1;
    if (checked.maxBatch < 1)
        checked.maxBatch = 1;
    if (checked.batchesPerThread < 1)
        checked.batchesPerThread = 1;
    Window window(work, checked, out);
    return window.Run(source);
}
