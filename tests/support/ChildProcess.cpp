/*
 * Describes the child's streams and signal handling in two spawn objects, starts the program with
 * the parent's environment, then blocks until it ends. A failed start returns the outcome with its
 * defaults untouched.
 */
#include "ChildProcess.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

ChildOutcome RunChild(const std::vector<std::string>& argv, const ChildStreams& streams)
{
    ChildOutcome outcome;
    // posix_spawn wants pointers to writable characters, so the words are copied. The copy must
    // outlive the call and must not change once the pointers are taken.
    std::vector<std::string> words = argv;
    std::vector<char*> pointers;
    for (std::string& word : words)
        pointers.push_back(word.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, streams.stdinPath.c_str(), O_RDONLY, 0);
    // The parent's own stdoutFd stays open; closing it is left to the caller.
    if (streams.stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, streams.stdoutFd, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams.stdoutPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, streams.stderrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // An ignored signal stays ignored across exec, so without this the child would inherit a
    // parent's ignored SIGPIPE. The set takes effect only through the flag below.
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, pointers[0], &actions, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return outcome;
    outcome.started = true;
    int status = 0;
    struct rusage usage {};
    // wait4 returns the usage of this one child along with its status.
    if (wait4(child, &status, 0, &usage) == child) {
        if (WIFEXITED(status))
            outcome.status = WEXITSTATUS(status);
        if (WIFSIGNALED(status))
            outcome.signal = WTERMSIG(status);
        outcome.maxRssKiB = usage.ru_maxrss;
    }
    return outcome;
}
