#include "CliRun.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "ChildProcess.h"
#include "TestFiles.h"
#include "Puzzles.h"

namespace {

std::string TempName(const char* what)
{
    std::string pattern = std::string("/tmp/kavlet-cli-") + what + "-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd >= 0)
        close(fd);
    return pattern;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& stdinPath, const std::string& outPath)
{
    CliResult result;
    const std::string outFile = outPath.empty() ? TempName("out") : outPath;
    const std::string errFile = TempName("err");

    std::vector<std::string> argv = {KAVLET_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    const ChildOutcome child = RunChild(argv, stdinPath.empty() ? "/dev/null" : stdinPath, outFile, errFile);
    result.status = child.status;
    result.maxRssKiB = child.maxRssKiB;
    if (outPath.empty()) {
        result.out = ReadFile(outFile);
        std::remove(outFile.c_str());
    }
    result.err = ReadFile(errFile);
    std::remove(errFile.c_str());
    return result;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    std::string line;
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}
