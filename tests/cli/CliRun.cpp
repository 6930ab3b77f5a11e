/*
 * Runs kavlet-cli as a child process and gathers what it left behind into a CliResult. RunCli and
 * RunCliToFd both go through Spawn and differ in where standard output goes. Spawn creates, reads
 * and removes the file for standard error, while RunCli does the same for standard output when the
 * caller names no file.
 */
#include "CliRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "ChildProcess.h"
#include "TestFiles.h"
#include "Puzzles.h"

namespace {

// mkstemp writes the chosen name over the X's in pattern and creates the file, which reserves the
// name; the caller has to remove it.
std::string TempName(const char* what)
{
    std::string pattern = std::string("/tmp/kavlet-cli-") + what + "-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd >= 0)
        close(fd);
    return pattern;
}

}  // namespace

namespace {

// outFd >= 0: standard output goes there, else to the file outFile.
CliResult Spawn(const std::vector<std::string>& args, const std::string& stdinPath, const std::string& outFile,
                int outFd)
{
    CliResult result;
    const std::string errFile = TempName("err");

    std::vector<std::string> argv = {KAVLET_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    ChildStreams streams;
    streams.stdinPath = stdinPath.empty() ? "/dev/null" : stdinPath;
    streams.stdoutPath = outFile.empty() ? "/dev/null" : outFile;
    streams.stdoutFd = outFd;
    streams.stderrPath = errFile;
    const ChildOutcome child = RunChild(argv, streams);
    result.status = child.status;
    result.signal = child.signal;
    result.maxRssKiB = child.maxRssKiB;
    result.err = ReadFile(errFile);
    std::remove(errFile.c_str());
    return result;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& stdinPath, const std::string& outPath)
{
    const std::string outFile = outPath.empty() ? TempName("out") : outPath;
    CliResult result = Spawn(args, stdinPath, outFile, -1);
    // A file named by the caller, such as /dev/full, is neither read nor removed, and out stays
    // empty.
    if (outPath.empty()) {
        result.out = ReadFile(outFile);
        std::remove(outFile.c_str());
    }
    return result;
}

CliResult RunCliToFd(const std::vector<std::string>& args, const std::string& stdinPath, int outFd)
{
    return Spawn(args, stdinPath, std::string(), outFd);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    // A final line end adds no empty line: "a\nb" and "a\nb\n" both give two lines, while "a\n\n"
    // gives "a" and "".
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}
