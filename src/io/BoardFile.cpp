// Reading a board file stops at the end of the ninth integer. Writing one as
// a user expects "write this file" to work: the file a link names is
// written, the permission that decides is the file's own, a hard-linked file
// stays one file, and owner, group and mode stay. A failure never leaves a
// half-written file, a lost old board or a temporary file, and neither does
// a kill at any moment: the new text is written into a file without a name,
// which gets one only once it is complete.
#include "io/BoardFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "io/Fd.h"

namespace {

// Links followed before a path counts as a loop, as the kernel's own bound.
constexpr int kMostLinks = 40;

constexpr size_t kReadChunk = 4096;

// The folder part of a path with its final '/', or "" for a bare name.
std::string FolderPrefix(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The process's file-creation mask, read without changing it where the
// system tells it.
mode_t CurrentUmask()
{
    if (FILE* status = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned int mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, status))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(status);
        if (found)
            return static_cast<mode_t>(mask);
    }
    const mode_t mask = umask(022);
    umask(mask);
    return mask;
}

// A fresh temporary file in the folder of prefix, with a short name, so that
// any name that fits the folder leaves room for it. -1 when none can be made.
// Only where the file system cannot make a file without a name.
int OpenTemporary(const std::string& prefix, std::string& temporary)
{
    temporary = prefix + ".kavlet-XXXXXX";
    return mkostemp(&temporary[0], O_CLOEXEC);
}

// A file without a name in the folder of prefix: nothing of it stays when
// the program ends before it is named. -1 with errno when none is made.
int OpenUnnamed(const std::string& prefix, mode_t mode)
{
    return open(prefix.empty() ? "." : prefix.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
}

// The errors of a file system (or kernel) that makes no file without a name.
bool UnnamedUnsupported(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives the file fd without a name the name path; false when path exists.
bool NameUnnamed(int fd, const std::string& path)
{
    if (linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
        return true;
    if (errno == EEXIST)
        return false;
    // Without the right to link by descriptor, through its name in /proc.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// What the child of RenameUnnamedOver tells by its exit status.
constexpr int kRenamed = 0;
constexpr int kNameTaken = 1;
constexpr int kNotRenamed = 2;

// Puts the file fd without a name in the place of target: it gets a short
// name of its own in the folder of prefix, renamed over target at once. A
// kill of the program between those two calls would leave that name behind,
// so both are made by a child of vfork, a process of its own that a kill of
// the program does not reach; the program waits for it as for any call. The
// child runs with every signal blocked, so that no handler of the program
// runs in it and a Ctrl+C to the whole group does not stop it either.
// false when target was not replaced (nothing is then left).
bool RenameUnnamedOver(int fd, const std::string& prefix, const std::string& target)
{
    static unsigned int counter = 0;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = prefix + ".kavlet-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        const char* temporary = name.c_str();
        const char* selfPath = self.c_str();
        const char* targetPath = target.c_str();
        sigset_t all, previous;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &previous);
        const pid_t child = vfork();
        if (child != 0)
            pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        if (child < 0)
            return false;
        if (child == 0) {
            // Only system calls here: the child runs in the program's memory.
            if (linkat(fd, "", AT_FDCWD, temporary, AT_EMPTY_PATH) != 0 &&
                (errno == EEXIST || linkat(AT_FDCWD, selfPath, AT_FDCWD, temporary, AT_SYMLINK_FOLLOW) != 0))
                _exit(errno == EEXIST ? kNameTaken : kNotRenamed);
            if (rename(temporary, targetPath) != 0) {
                unlink(temporary);
                _exit(kNotRenamed);
            }
            _exit(kRenamed);
        }
        int status = 0;
        if (RetryInterrupted([&] { return waitpid(child, &status, 0); }) < 0)
            return false;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != kNameTaken)
            return WIFEXITED(status) && WEXITSTATUS(status) == kRenamed;
    }
    return false;
}

// Writes text to the fresh file fd and makes it durable.
bool Fill(int fd, const std::string& text)
{
    size_t done = 0;
    return WriteAllAt(fd, text.data(), text.size(), 0, done) && fsync(fd) == 0;
}

// The same, then closes fd.
bool FillAndClose(int fd, const std::string& text)
{
    const bool ok = Fill(fd, text);
    return close(fd) == 0 && ok;
}

// Whether a file of size bytes may be written under the process's file-size
// limit: a write past it would stop part-way with EFBIG.
bool WithinSizeLimit(size_t size)
{
    struct rlimit limit;
    return getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
           static_cast<rlim_t>(size) <= limit.rlim_cur;
}

void SyncFolder(const std::string& prefix)
{
    const int folder = open(prefix.empty() ? "." : prefix.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

// A new file at target: written complete without a name, then given its
// name, with the mode a plain create would give it.
BoardWrite CreateNew(const std::string& target, const std::string& text)
{
    const std::string prefix = FolderPrefix(target);
    const int unnamed = OpenUnnamed(prefix, 0666);
    if (unnamed >= 0) {
        const bool ok = Fill(unnamed, text) && NameUnnamed(unnamed, target);
        close(unnamed);
        if (!ok)
            return BoardWrite::Failed;
        SyncFolder(prefix);
        return BoardWrite::Written;
    }
    if (!UnnamedUnsupported(errno))
        return BoardWrite::Failed;
    std::string temporary;
    const int fd = OpenTemporary(prefix, temporary);
    if (fd < 0)
        return BoardWrite::Failed;
    const bool ok = fchmod(fd, 0666 & ~CurrentUmask()) == 0 && FillAndClose(fd, text) &&
                    rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return BoardWrite::Failed;
    }
    SyncFolder(prefix);
    return BoardWrite::Written;
}

// Replaces the file target through a file beside it, renamed over it once
// complete. Only where the replacement keeps everything a user sees of the
// file: the folder lets a file be made and renamed, and this user may give it
// the old file's owner, group and mode. false when it did not replace the
// file; the file and the folder are then as they were.
//
// The replacement is written without a name and gets one only for the
// rename (see RenameUnnamedOver).
bool ReplaceThroughTemporary(const std::string& target, const struct stat& old, const std::string& text)
{
    const std::string prefix = FolderPrefix(target);
    const int unnamed = OpenUnnamed(prefix, 0600);
    if (unnamed >= 0) {
        // The mode after the owner: a change of owner clears the set-ID bits.
        const bool ok = fchown(unnamed, old.st_uid, old.st_gid) == 0 &&
                        fchmod(unnamed, old.st_mode & 07777) == 0 && Fill(unnamed, text) &&
                        RenameUnnamedOver(unnamed, prefix, target);
        close(unnamed);
        if (ok)
            SyncFolder(prefix);
        return ok;
    }
    if (!UnnamedUnsupported(errno))
        return false;
    std::string temporary;
    const int fd = OpenTemporary(prefix, temporary);
    if (fd < 0)
        return false;
    // The mode after the owner: a change of owner clears the set-ID bits.
    bool ok = fchown(fd, old.st_uid, old.st_gid) == 0 && fchmod(fd, old.st_mode & 07777) == 0;
    if (!ok) {
        close(fd);
    } else {
        ok = FillAndClose(fd, text) && rename(temporary.c_str(), target.c_str()) == 0;
    }
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(prefix);
    return true;
}

// Writes text over the open file fd from its start, then cuts it to the
// text's length. The old bytes that the text covers are kept beforehand and
// put back, and the old length with them, when the write fails; the old
// bytes past the text's length go only once the text is safely in the file.
//
// What a kill can leave: the text is one write of less than a page at the
// start of the file, which a kill does not split, and the room for it is
// taken (and the file-size limit asked) before, so that it does not stop
// part-way either. Before it the file is the old one; after it, until the
// cut, the new text followed by the old bytes past its length, which Load
// reads as the new board, since it stops at the end of the ninth integer,
// within the new text.
BoardWrite WriteInPlace(int fd, const std::string& text)
{
    struct stat info;
    if (fstat(fd, &info) != 0)
        return BoardWrite::Failed;
    const off_t oldSize = info.st_size;
    std::string covered(std::min(static_cast<size_t>(oldSize), text.size()), '\0');
    if (!ReadAllAt(fd, &covered[0], covered.size(), 0))
        return BoardWrite::Failed;  // without the old bytes, a failure could not be undone
    // A write whose end passes the limit stops there, wherever the file ends.
    if (!WithinSizeLimit(text.size()))
        return BoardWrite::Failed;
    if (static_cast<off_t>(text.size()) > oldSize) {
        // Blocks for the whole text, the file's length unchanged; a file
        // system without this keeps its chance of a write cut short.
        if (fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(text.size())) != 0 && errno != EOPNOTSUPP &&
            errno != ENOSYS) {
            ftruncate(fd, oldSize);  // gives back any blocks taken
            return BoardWrite::Failed;
        }
    }
    size_t done = 0;
    if (WriteAllAt(fd, text.data(), text.size(), 0, done) && fsync(fd) == 0 &&
        (static_cast<off_t>(text.size()) >= oldSize || ftruncate(fd, static_cast<off_t>(text.size())) == 0)) {
        fsync(fd);
        return BoardWrite::Written;
    }
    // Only the bytes that reached the file are put back: a limit on the
    // file's size that stopped the write lets those through again.
    size_t restored = 0;
    WriteAllAt(fd, covered.data(), std::min(done, covered.size()), 0, restored);
    ftruncate(fd, oldSize);
    fsync(fd);
    return BoardWrite::Failed;
}

}  // namespace

BoardRead ReadBoardFile(int fd, Luach& board)
{
    BoardScanner scanner;
    char chunk[kReadChunk];
    while (!scanner.Done()) {
        const ssize_t got = ReadSome(fd, chunk, sizeof chunk);
        if (got < 0)
            return BoardRead::ReadError;
        if (got == 0)
            break;
        scanner.Feed(chunk, static_cast<size_t>(got));
    }
    return scanner.Finish(board);
}

bool FollowLinks(const std::string& path, std::string& target)
{
    std::string current = path;
    for (int links = 0; links <= kMostLinks; ++links) {
        struct stat info;
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = current;
            return true;
        }
        char named[PATH_MAX];
        const ssize_t size = readlink(current.c_str(), named, sizeof named);
        if (size <= 0 || static_cast<size_t>(size) >= sizeof named)
            return false;
        const std::string link(named, static_cast<size_t>(size));
        current = link[0] == '/' ? link : FolderPrefix(current) + link;
    }
    return false;
}

SaveProbe ProbeBoardFile(const std::string& path)
{
    std::string target;
    if (!FollowLinks(path, target))
        return SaveProbe::Refused;
    struct stat info;
    if (stat(target.c_str(), &info) != 0)
        return errno == ENOENT ? SaveProbe::Creates : SaveProbe::Refused;
    if (!S_ISREG(info.st_mode))
        return SaveProbe::Refused;
    const int fd = open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return SaveProbe::Refused;
    close(fd);
    return SaveProbe::Replaces;
}

BoardWrite WriteBoardFile(const std::string& path, const std::string& text)
{
    std::string target;
    if (!FollowLinks(path, target))
        return BoardWrite::Failed;
    struct stat old;
    if (stat(target.c_str(), &old) != 0)
        return errno == ENOENT ? CreateNew(target, text) : BoardWrite::Failed;
    // Only a regular file is written: a rename would put a plain file in the
    // place of a device (as root, even of /dev/full), a FIFO or a socket.
    if (!S_ISREG(old.st_mode))
        return BoardWrite::Failed;
    // The open for reading and writing that a plain save makes decides
    // whether this user may write the file, whatever the folder allows.
    const int fd = open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return BoardWrite::Failed;
    BoardWrite result = BoardWrite::Failed;
    if (fstat(fd, &old) == 0 && S_ISREG(old.st_mode)) {
        // Another name of the file would keep the old board after a rename.
        if (old.st_nlink == 1 && ReplaceThroughTemporary(target, old, text))
            result = BoardWrite::Written;
        else
            result = WriteInPlace(fd, text);
    }
    close(fd);
    return result;
}
