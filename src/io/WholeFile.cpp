/*
 * Reads a file into a string and writes a string out so that the target's name never leads to
 * half-written contents. A write follows links to the real target, fills and syncs a fresh file in
 * the target's own folder, and only then gives it the name: by link when nothing is there, by
 * rename when a file is replaced. Helpers report failure through the error text, and the string
 * temporary tells the steps whether the fresh file has a name to clean up.
 */
#include "io/WholeFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/BoardFile.h"
#include "io/Fd.h"

namespace {

std::string Reason(int error)
{
    return std::strerror(error);
}

std::string FolderOf(const std::string& path)
{
    // "a/b" gives "a", "b" gives "." and "/b" gives "/", where the plain substr would be empty.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteAll(int fd, const std::string& bytes, std::string& error)
{
    // The leading :: is needed: the function of the same name here hides the global one.
    if (::WriteAll(fd, bytes.data(), bytes.size()))
        return true;
    error = Reason(errno);
    return false;
}

bool FillAndSync(int fd, const std::string& bytes, std::string& error)
{
    if (!WriteAll(fd, bytes, error))
        return false;
    // EINVAL means the descriptor cannot be synced at all, which is no failed write.
    if (fsync(fd) != 0 && errno != EINVAL) {
        error = Reason(errno);
        return false;
    }
    return true;
}

// A fresh file in the folder: without a name where the file system makes
// one, else a temporary name in temporary. -1 with error set.
int OpenBeside(const std::string& folder, mode_t mode, std::string& temporary, std::string& error)
{
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    // Only errors that say unnamed files are unsupported here lead to the named way; others, such
    // as a missing folder, are final.
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
        if (fd < 0)
            error = Reason(errno);
        return fd;
    }
    // A name left in temporary tells the caller to set the mode, since mkostemp makes the file
    // 0600, and to remove the name later.
    temporary = folder + "/.kavlet-XXXXXX";
    const int named = mkostemp(&temporary[0], O_CLOEXEC);
    if (named < 0) {
        error = Reason(errno);
        temporary.clear();
    }
    return named;
}

// Gives the unnamed file fd the name path, which must be free.
int LinkUnnamed(int fd, const std::string& path)
{
    // linkat never replaces, so a taken name comes back as EEXIST.
    if (linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    if (errno != ENOENT && errno != EPERM)
        return errno;
    // Without the right to link by descriptor, through its name in /proc.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
}

bool WriteStandardOutput(const std::string& bytes, std::string& error)
{
    return WriteAll(STDOUT_FILENO, bytes, error);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = Reason(errno);
        return false;
    }
    // Cleared only after the open, so a failed open leaves bytes alone, while a failed read leaves
    // the part read so far.
    bytes.clear();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ReadSome(fd, buffer, sizeof buffer);
        if (got < 0) {
            error = Reason(errno);
            close(fd);
            return false;
        }
        if (got == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return true;
}

bool PathTaken(const std::string& path)
{
    struct stat info;
    // lstat, not stat: a link that leads nowhere still takes the name.
    return lstat(path.c_str(), &info) == 0;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, bool replace, std::string& error)
{
    if (path == "-")
        return WriteStandardOutput(bytes, error);
    std::string target = path;
    // umask can only be read by setting it, hence the second call; a mask of 022 gives 0644.
    mode_t mode = 0666 & ~[] {
        const mode_t mask = umask(0);
        umask(mask);
        return mask;
    }();
    bool exists = PathTaken(path);
    if (exists && !replace) {
        error = Reason(EEXIST);
        return false;
    }
    if (exists) {
        if (!FollowLinks(path, target)) {
            error = Reason(ELOOP);
            return false;
        }
        struct stat info;
        if (stat(target.c_str(), &info) == 0) {
            if (!S_ISREG(info.st_mode)) {
                error = S_ISDIR(info.st_mode) ? Reason(EISDIR) : "not a regular file";
                return false;
            }
            // A rename needs rights on the folder only, so without this check a write-protected
            // file would be replaced.
            if (access(target.c_str(), W_OK) != 0) {
                error = Reason(errno);
                return false;
            }
            mode = info.st_mode & 07777;
        } else {
            exists = false;  // a link to nothing: its target is made
        }
    }
    // The target's folder, not the link's: rename and link cannot cross file systems.
    const std::string folder = FolderOf(target);
    std::string temporary;
    const int fd = OpenBeside(folder, mode, temporary, error);
    if (fd < 0)
        return false;
    bool ok = (temporary.empty() || fchmod(fd, mode) == 0) && FillAndSync(fd, bytes, error);
    if (ok && temporary.empty() && !exists) {
        const int failed = LinkUnnamed(fd, target);
        ok = failed == 0;
        if (!ok)
            error = Reason(failed);
    } else if (ok && temporary.empty()) {
        // A name of its own beside the target for the moment of the rename.
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = folder + "/.kavlet-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
            const int failed = LinkUnnamed(fd, temporary);
            if (failed == 0)
                break;
            temporary.clear();
            if (failed != EEXIST) {
                error = Reason(failed);
                ok = false;
                break;
            }
        }
        ok = ok && !temporary.empty();
    }
    // Closing can report a late write error, so it comes before the rename that would give up the
    // old file.
    if (close(fd) != 0 && ok) {
        error = Reason(errno);
        ok = false;
    }
    if (ok && !temporary.empty()) {
        // Without replace, link fails where a file has come meanwhile.
        const bool named = exists ? rename(temporary.c_str(), target.c_str()) == 0
                                  : link(temporary.c_str(), target.c_str()) == 0;
        if (!named) {
            error = Reason(errno);
            ok = false;
        }
    }
    // A successful rename has used the temporary name up; link leaves it as a second name.
    if (!temporary.empty() && (!ok || !exists))
        unlink(temporary.c_str());
    return ok;
}
