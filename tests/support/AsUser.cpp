/*
 * Runs the check directly or in a forked child, whose exit code is the only result to come back
 * and is turned into the returned message.
 */
#include "AsUser.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr unsigned kNobody = 65534;
constexpr int kHeld = 0;
constexpr int kFailed = 1;
constexpr int kNoSwitch = 2;

}  // namespace

std::string AsUnprivilegedUser(const std::function<bool()>& check)
{
    if (geteuid() != 0)
        return check() ? "" : "the check failed";
    const pid_t child = fork();
    if (child < 0)
        return "fork failed";
    // The groups must change before setuid, which gives up the right to change them.
    if (child == 0) {
        // No supplementary group of the parent (root's group 0) stays.
        if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(kNoSwitch);
        // Using _exit skips the exit handlers and stream flushes inherited from the parent.
        _exit(check() ? kHeld : kFailed);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return "the child process did not end normally";
    switch (WEXITSTATUS(status)) {
    case kHeld:
        return "";
    case kNoSwitch:
        return "could not become an unprivileged user";
    default:
        return "the check failed as an unprivileged user";
    }
}
