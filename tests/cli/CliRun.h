// Runs the built kavlet-cli as a child process: arguments, standard input
// from a file (or none), standard output and error captured in files, the
// exit status and the child's peak memory.
#pragma once

#include <string>
#include <vector>

struct CliResult {
    int status = -1;        // the exit status; -1 when it did not exit normally
    int signal = 0;         // the signal that ended it, 0 when it exited
    std::string out;        // standard output (empty when it went to a file)
    std::string err;        // standard error
    long maxRssKiB = 0;     // the child's peak resident memory
};

// stdinPath empty: standard input is /dev/null. outPath empty: standard
// output is captured into CliResult::out; otherwise it goes to that file.
CliResult RunCli(const std::vector<std::string>& args, const std::string& stdinPath = std::string(),
                 const std::string& outPath = std::string());

// The same with standard output on the open file outFd (a pipe, say), and
// SIGPIPE at its default in the child.
CliResult RunCliToFd(const std::vector<std::string>& args, const std::string& stdinPath, int outFd);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);
// The lines as one text, each ended by a line end.
std::string Joined(const std::vector<std::string>& lines);
