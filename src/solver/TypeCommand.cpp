/*
 * Runs one fixed shell command in a child process whose three standard streams are tied to
 * /dev/null, and blocks the caller until that child has ended; if the child cannot be started, the
 * call returns silently.
 */
#include "solver/TypeCommand.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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
        int status = 0;
        // A signal can interrupt the wait; repeating it on EINTR keeps the child from being left a
        // zombie.
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    posix_spawn_file_actions_destroy(&actions);
}
