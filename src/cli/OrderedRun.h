// Work on a stream of items on several threads, with the results written in
// the items' order. At most a fixed window of batches is in flight at once,
// so memory stays bounded however long the stream is. Batches are sized from
// the time items have taken so far: items of microseconds go by the hundred,
// items of milliseconds one by one, so that the hand-over stays cheap and
// the threads finish together.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "cli/PuzzleLines.h"
#include "cli/Progress.h"

// What one item gives: its output line(s) and any message for standard error.
struct ItemResult {
    std::string out;
    std::string err;
    bool bad = false;  // the item failed (no puzzle, a trace not written): exit status 1
};

// Fills item with the next item to work on; false at the end. Called on the
// calling thread of RunInOrder only.
using ItemSource = std::function<bool(InputLine& item)>;
// Works on one item; called on the worker threads, any number at once.
using ItemWork = std::function<void(const InputLine& item, ItemResult& result)>;

struct RunSettings {
    int threads = 1;
    int maxBatch = 256;         // the most items handed to a worker at once
    // The window: threads * batchesPerThread batches, at most kMostBatches
    // (but two a thread). A batch waits to be written until every batch
    // before it is done, so the window is what the other threads go on with
    // while one thread is held up (a long item, or the thread set aside by
    // the system for a time slice on a busy machine).
    int batchesPerThread = 32;
    static constexpr int kMostBatches = 2048;
    std::uint64_t totalBytes = 0;  // for progress: the input's size, 0 if unknown
    long long totalItems = 0;      // for progress: the number of items, 0 if unknown
    bool progress = false;         // a progress line on standard error
    const char* outName = "standard output";  // what messages call out
};

struct RunOutcome {
    long long bad = 0;          // items that failed
    bool outputFailed = false;  // a write or flush of out failed; the run stopped there
};

// Runs work on every item of source; results go to out, messages to standard
// error, in item order. Every write to out and the last flush are checked: at
// the first that fails, a message names out and its error, and no further
// item is read.
RunOutcome RunInOrder(const ItemSource& source, const ItemWork& work, const RunSettings& settings, std::FILE* out);
