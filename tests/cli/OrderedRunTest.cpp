// The ordered run of kavlet-cli's work: under a worker held up on the first
// item, the other threads go on through exactly the window of batches and
// no further, nothing is written out of order, and once the worker goes on
// every item comes out once, in order.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include "cli/OrderedRun.h"

namespace {

std::string FileText(std::FILE* file)
{
    std::fflush(file);
    std::string text;
    std::rewind(file);
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    std::fseek(file, 0, SEEK_END);
    return text;
}

}  // namespace

TEST(OrderedRun, TheWindowUnderASlowWorker)
{
    constexpr long long kItems = 100;
    RunSettings settings;
    settings.threads = 4;
    settings.maxBatch = 1;
    settings.batchesPerThread = 2;  // a window of 8 batches of one item
    const long long window = 8;

    std::atomic<long long> given{0};
    std::atomic<long long> worked{0};
    std::mutex mutex;
    std::condition_variable released;
    bool release = false;

    const ItemSource source = [&](InputLine& item) {
        if (given == kItems)
            return false;
        item.number = ++given;
        return true;
    };
    const ItemWork work = [&](const InputLine& item, ItemResult& result) {
        if (item.number == 1) {
            std::unique_lock<std::mutex> lock(mutex);
            released.wait(lock, [&] { return release; });
        }
        result.out = std::to_string(item.number) + "\n";
        ++worked;
    };

    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    RunOutcome outcome;
    std::thread run([&] { outcome = RunInOrder(source, work, settings, out); });

    // The other items of the window are done while the first is held up.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (worked < window - 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // time to go too far, if it would
    EXPECT_EQ(worked, window - 1) << "items done past the held one";
    EXPECT_EQ(given, window) << "items taken from the source while the first is held up";

    {
        std::lock_guard<std::mutex> lock(mutex);
        release = true;
    }
    released.notify_all();
    run.join();
    std::string expected;
    for (long long i = 1; i <= kItems; ++i)
        expected += std::to_string(i) + "\n";
    EXPECT_EQ(FileText(out), expected);
    EXPECT_EQ(outcome.bad, 0);
    EXPECT_FALSE(outcome.outputFailed);
    std::fclose(out);
}
