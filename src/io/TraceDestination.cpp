/*
 * Keeps one destination per thread, which ScopedTraceDestination swaps out and later puts back.
 * Scopes on a thread must end in the reverse order of their creation, since each restores the
 * value it found.
 */
#include "io/TraceDestination.h"

#include <utility>

namespace {

thread_local TraceDestination current;

}  // namespace

TraceDestination TraceDestination::File(std::string path, bool runCommand)
{
    TraceDestination destination;
    destination.path = std::move(path);
    destination.runCommand = runCommand;
    return destination;
}

TraceDestination TraceDestination::Memory(std::string* memory)
{
    TraceDestination destination;
    destination.kind = Kind::Memory;
    destination.path.clear();
    destination.memory = memory;
    destination.runCommand = false;
    return destination;
}

TraceDestination TraceDestination::None()
{
    TraceDestination destination;
    destination.kind = Kind::None;
    destination.path.clear();
    destination.runCommand = false;
    return destination;
}

// The reference is to the thread's live object, so what it shows changes when a scope begins or
// ends.
const TraceDestination& CurrentTraceDestination()
{
    return current;
}

ScopedTraceDestination::ScopedTraceDestination(TraceDestination destination) : previous_(std::move(current))
{
    current = std::move(destination);
}

ScopedTraceDestination::~ScopedTraceDestination()
{
    current = std::move(previous_);
}
