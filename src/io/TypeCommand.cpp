#include "io/TypeCommand.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

void Reap(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

void RunTypeCommand()
{
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return;
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char shell[] = "/bin/sh";
    char flag[] = "-c";
    char command[] = "type fprintf.out";
    char* argv[] = {shell, flag, command, nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, shell, &actions, nullptr, argv, environ) == 0) {
        // Nothing waits for the outcome, so neither does the command that
        // ran it: the shell takes about a millisecond to start and finish,
        // as long as the rest of a typical solve. A thread of its own reaps
        // it, so it never lingers as a zombie; without one, we wait here.
        try {
            std::thread(Reap, child).detach();
        } catch (const std::system_error&) {
            Reap(child);
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}
