// Where the trace of the solves and "Unique" generations on the calling
// thread goes: the file "../Soduco.dump" (what the dialog writes), another
// file, a string in memory, or nowhere. Each thread has its own, so threads
// that solve side by side never write into one trace.
#pragma once

#include <string>

struct TraceDestination {
    enum class Kind { File, Memory, None };

    Kind kind = Kind::File;
    std::string path = "../Soduco.dump";  // Kind::File
    std::string* memory = nullptr;        // Kind::Memory: the trace replaces its contents
    // After a file trace closes, "type fprintf.out" goes to the command
    // processor, as after every file the program writes or reads.
    bool runCommand = true;
    // Kind::File, when set: receives the error number of the first open,
    // cut, write or close of the file that failed; left alone when the
    // whole trace reached the file.
    int* failure = nullptr;

    static TraceDestination File(std::string path, bool runCommand = true);
    static TraceDestination Memory(std::string* memory);
    static TraceDestination None();
};

// The calling thread's destination; the file "../Soduco.dump" unless a
// ScopedTraceDestination on this thread says otherwise.
const TraceDestination& CurrentTraceDestination();

// Sets the calling thread's destination for its lifetime, then puts the
// previous one back.
class ScopedTraceDestination {
public:
    explicit ScopedTraceDestination(TraceDestination destination);
    ~ScopedTraceDestination();
    ScopedTraceDestination(const ScopedTraceDestination&) = delete;
    ScopedTraceDestination& operator=(const ScopedTraceDestination&) = delete;

private:
    TraceDestination previous_;
};
