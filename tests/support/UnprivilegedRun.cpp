/*
 * Runs a check in a forked child that has given up root, and turns the child's exit code into a
 * message, empty on success.
 */
#include "UnprivilegedRun.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

// Lets everyone into folder and read it, keeping what it allowed already.
void OpenToEveryone(const std::string& folder)
{
    struct stat info;
    // The mask drops the file type and keeps the permission bits: 0770 becomes 0775.
    if (stat(folder.c_str(), &info) == 0)
        chmod(folder.c_str(), (info.st_mode & 07777) | 0755);
}

}  // namespace

bool CanRunUnprivileged()
{
    return geteuid() == 0;
}

std::string AsUnprivilegedUser(const ScopedWorkDir& dir, const std::function<bool()>& check)
{
    OpenToEveryone(dir.Parent());
    OpenToEveryone(dir.Run());
    const pid_t child = fork();
    if (child < 0)
        return "fork failed";
    if (child == 0) {
        // The user id goes last, since without root the groups could no longer be changed.
        if (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0)
            _exit(2);
        // _exit skips the exit handlers and stream buffers copied from the parent. Only the
        // check's result gets back, as 0 or 1.
        _exit(check() ? 0 : 1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return "the child process did not end normally";
    switch (WEXITSTATUS(status)) {
    case 0:
        return "";
    case 2:
        return "could not become an unprivileged user";
    default:
        return "the check failed as an unprivileged user";
    }
}
