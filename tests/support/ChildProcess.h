// Runs a program as a child process with its standard streams on files (or
// an open descriptor), and waits for it: what the command-line tests and the
// whole-process benchmarks share.
#pragma once

#include <string>
#include <vector>

struct ChildOutcome {
    bool started = false;  // the program could be started
    int status = -1;       // the exit status; -1 when it did not exit normally
    int signal = 0;        // the signal that ended it, 0 when it exited
    long maxRssKiB = 0;    // the child's peak resident memory
};

struct ChildStreams {
    std::string stdinPath = "/dev/null";
    std::string stdoutPath = "/dev/null";  // created or emptied
    int stdoutFd = -1;                     // >= 0: standard output goes here instead (a pipe, say)
    std::string stderrPath = "/dev/null";  // created or emptied
};

// argv[0] is the program's path (no search of PATH). SIGPIPE is at its
// default in the child, whatever the parent does with it.
ChildOutcome RunChild(const std::vector<std::string>& argv, const ChildStreams& streams);
