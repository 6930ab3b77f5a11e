// One shell for the process: started on first use in the program's working
// folder and environment as they are then, its standard input the read end
// of a pipe whose write end only this process holds. When the program ends,
// that end closes, the shell reads the end of its input and exits. A thread
// of its own waits for the shell, so one that dies (or is killed) never
// lingers as a zombie; the next command finds the pipe broken and starts a
// new shell.
//
// A child the program forks is a program of its own: it forgets the
// parent's shell and starts its own when it first needs one.
//
// A write to a broken pipe raises SIGPIPE, which would end the program. The
// writing thread blocks the signal around its write and takes back a
// SIGPIPE that the write raised, so the program's own handling of the
// signal stays as it is.
#include "io/CommandProcessor.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "io/Fd.h"

extern char** environ;

namespace {

int toShell = -1;  // write end of the shell's input, -1 when none
pid_t shellPid = -1;

// In a child of a fork: the parent's shell is not this program's.
void ForgetParentsShell()
{
    if (toShell >= 0)
        close(toShell);
    toShell = -1;
    shellPid = -1;
}

ForkSafeLock gate(ForgetParentsShell);  // guards the two above

void Reap(pid_t child)
{
    int status = 0;
    RetryInterrupted([&] { return waitpid(child, &status, 0); });
}

// Starts the shell; false when it cannot be started.
bool StartShell()
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    bool started = false;
    if (posix_spawn_file_actions_init(&actions) == 0) {
        if (posix_spawnattr_init(&attributes) == 0) {
            posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
            // The shell keeps none of the program's files open.
            posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
#endif
            // The shell starts with no signal blocked, whatever the calling
            // thread blocks, and with SIGPIPE and SIGXFSZ at their default.
            sigset_t none;
            sigemptyset(&none);
            sigset_t pipeSignal;
            sigemptyset(&pipeSignal);
            sigaddset(&pipeSignal, SIGPIPE);
            sigaddset(&pipeSignal, SIGXFSZ);
            posix_spawnattr_setsigmask(&attributes, &none);
            posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
            char shell[] = "/bin/sh";
            char* argv[] = {shell, nullptr};
            pid_t child = -1;
            if (posix_spawn(&child, shell, &actions, &attributes, argv, environ) == 0) {
                started = true;
                shellPid = child;
                try {
                    std::thread(Reap, child).detach();
                } catch (const std::system_error&) {
                    // Without a thread the shell is reaped by init once the
                    // program ends; until then a dead one stays a zombie.
                }
            }
            posix_spawnattr_destroy(&attributes);
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    close(ends[0]);
    if (!started) {
        close(ends[1]);
        return false;
    }
    // Never wait for the shell: a command it has no room for is lost.
    fcntl(ends[1], F_SETFL, O_NONBLOCK);
    toShell = ends[1];
    return true;
}

// Writes the line to the shell with SIGPIPE held off; 0 written, else errno.
int WriteToShell(const char* line, size_t length)
{
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    const ssize_t n = RetryInterrupted([&] { return write(toShell, line, length); });
    const int error = n < 0 ? errno : (static_cast<size_t>(n) == length ? 0 : EAGAIN);
    if (error == EPIPE && !alreadyPending) {
        const timespec now{0, 0};
        RetryInterrupted([&] { return sigtimedwait(&pipeSignal, nullptr, &now); });
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return error;
}

}  // namespace

int HandToCommandProcessor(const char* line)
{
    const size_t length = std::strlen(line);
    const std::lock_guard<ForkSafeLock> lock(gate);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (toShell < 0 && !StartShell())
            return 1;
        const int error = WriteToShell(line, length);
        if (error == 0)
            return 0;
        if (error == EAGAIN)
            return 1;
        // The shell has gone: start another and hand the line to it.
        close(toShell);
        toShell = -1;
    }
    return 1;
}

void RunTypeCommand()
{
    HandToCommandProcessor("type fprintf.out\n");
}

pid_t CommandProcessorPid()
{
    const std::lock_guard<ForkSafeLock> lock(gate);
    return shellPid;
}
