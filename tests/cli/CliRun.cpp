#include "CliRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "TestFiles.h"
#include "Puzzles.h"

extern char** environ;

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

namespace {

// outFd >= 0: standard output goes there, else to the file outFile.
CliResult Spawn(const std::vector<std::string>& args, const std::string& stdinPath, const std::string& outFile,
                int outFd)
{
    CliResult result;
    const std::string errFile = TempName("err");

    std::vector<std::string> argv = {KAVLET_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv)
        pointers.push_back(arg.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, stdinPath.empty() ? "/dev/null" : stdinPath.c_str(), O_RDONLY, 0);
    if (outFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, pointers[0], &actions, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned == 0) {
        int status = 0;
        struct rusage usage {};
        if (wait4(child, &status, 0, &usage) == child) {
            if (WIFEXITED(status))
                result.status = WEXITSTATUS(status);
            if (WIFSIGNALED(status))
                result.signal = WTERMSIG(status);
            result.maxRssKiB = usage.ru_maxrss;
        }
    }
    result.err = ReadFile(errFile);
    std::remove(errFile.c_str());
    return result;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& stdinPath, const std::string& outPath)
{
    const std::string outFile = outPath.empty() ? TempName("out") : outPath;
    CliResult result = Spawn(args, stdinPath, outFile, -1);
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
    while (std::getline(stream, line))
        lines.push_back(line);
    return lines;
}
