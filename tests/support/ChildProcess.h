// Runs a program as a child process with its standard streams on files,
// and waits for it: what the command-line tests and the whole-process
// benchmarks share.
#pragma once

#include <string>
#include <vector>

struct ChildOutcome {
    bool started = false;  // the program could be started
    int status = -1;       // the exit status; -1 when it did not exit normally
    long maxRssKiB = 0;    // the child's peak resident memory
};

// argv[0] is the program's path (no search of PATH). Each stream is opened
// on its file: standard input for reading, the outputs created or emptied.
ChildOutcome RunChild(const std::vector<std::string>& argv, const std::string& stdinPath,
                      const std::string& stdoutPath, const std::string& stderrPath);
