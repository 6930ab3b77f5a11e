#include "io/HistoryFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/BoardFile.h"
#include "io/Fd.h"
#include "io/FileFacts.h"

namespace {

int SystemOpen(const char* path, int flags, mode_t mode)
{
    return open(path, flags, mode);
}

const HistoryFileCalls kSystemCalls = {SystemOpen, write, fsync, rename};
const HistoryFileCalls* calls = &kSystemCalls;

// lstat does not follow links, so a dangling symbolic link counts as existing too and SetAside
// does not rename over it.
bool Exists(const std::string& path)
{
    struct stat facts;
    return lstat(path.c_str(), &facts) == 0;
}

std::string Reason(const std::string& path)
{
    return path + ": " + std::strerror(errno);
}

// The folder cannot be written to: a read-only file system, or no right.
bool NotWritable(int error)
{
    return error == EROFS || error == EACCES || error == EPERM;
}

void SyncFolder(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

const HistoryFileCalls& SystemHistoryFileCalls()
{
    return kSystemCalls;
}

ScopedHistoryFileCalls::ScopedHistoryFileCalls(const HistoryFileCalls& replacement) : previous_(calls)
{
    calls = &replacement;
}

ScopedHistoryFileCalls::~ScopedHistoryFileCalls()
{
    calls = previous_;
}

std::string KavletStateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/kavlet";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state/kavlet";
    return std::string();
}

HistoryFile::~HistoryFile()
{
    Close();
}

void HistoryFile::Close()
{
    if (fd_ >= 0)
        close(fd_);
    // Closing the lock file lets the next Kavlet in.
    if (lockFd_ >= 0)
        close(lockFd_);
    fd_ = lockFd_ = -1;
    readOnly_ = false;
}

HistoryFile::OpenResult HistoryFile::Open(const std::string& folder, std::string& error)
{
    Close();
    if (folder.empty()) {
        error = "no state folder (neither XDG_STATE_HOME nor HOME is set)";
        return OpenResult::Failed;
    }
    std::string why;
    if (!MakeFolders(folder, why)) {
        error = folder + ": " + why;
        return OpenResult::Failed;
    }
    folder_ = folder;
    path_ = folder + "/history";
    const std::string lockPath = folder + "/lock";
    lockFd_ = RetryInterrupted([&] { return calls->open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600); });
    if (lockFd_ < 0) {
        error = Reason(lockPath);
        if (!NotWritable(errno))
            return OpenResult::Failed;
        // Nothing can be written there, so nothing read can change: the
        // history is offered as it stands, without a lock.
        fd_ = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        readOnly_ = fd_ >= 0;
        return OpenResult::ReadOnly;
    }
    // flock belongs to the open file, so a second dialog in the same process
    // is kept out as a second process is.
    if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        error = Reason(lockPath);
        close(lockFd_);
        lockFd_ = -1;
        return busy ? OpenResult::Busy : OpenResult::Failed;
    }
    if (!OpenData()) {
        error = Reason(path_);
        close(lockFd_);
        lockFd_ = -1;
        return OpenResult::Failed;
    }
    return OpenResult::Opened;
}

bool HistoryFile::OpenData()
{
    if (fd_ >= 0)
        close(fd_);
    // O_NONBLOCK: a FIFO in the file's place is opened without waiting for
    // a writer, and then turned away by ReadAll as no regular file.
    fd_ = RetryInterrupted(
        [&] { return calls->open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0600); });
    return fd_ >= 0;
}

HistoryFile::ReadResult HistoryFile::ReadAll(std::string& bytes)
{
    bytes.clear();
    struct stat facts;
    if (fstat(fd_, &facts) != 0)
        return ReadResult::Failed;
    if (!S_ISREG(facts.st_mode))
        return ReadResult::NotRegular;
    if (facts.st_size > kMostHistoryBytes)
        return ReadResult::TooLarge;
    // One byte past the bound tells a file that grew meanwhile.
    bytes.resize(static_cast<size_t>(facts.st_size) + 1);
    const ssize_t got = ReadUpToAt(fd_, &bytes[0], bytes.size(), 0);
    if (got < 0) {
        bytes.clear();
        return ReadResult::Failed;
    }
    bytes.resize(static_cast<size_t>(got));
    if (got > kMostHistoryBytes) {
        bytes.clear();
        return ReadResult::TooLarge;
    }
    return ReadResult::Read;
}

bool HistoryFile::Append(const std::string& bytes)
{
    return IsWritable() && WriteAll(fd_, bytes.data(), bytes.size(), calls->write);
}

bool HistoryFile::Replace(const std::string& bytes)
{
    if (!IsWritable())
        return false;
    // A link in the history's place stays, and the file it names is replaced.
    std::string target;
    if (!FollowLinks(path_, target))
        return false;
    const std::string temporary = target + ".new";
    const int fd = RetryInterrupted(
        [&] { return calls->open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); });
    if (fd < 0)
        return false;
    // On disk before the rename, so that even a crash of the machine leaves
    // the old file or the whole new one.
    const bool written = WriteAll(fd, bytes.data(), bytes.size(), calls->write) && calls->fsync(fd) == 0;
    if (close(fd) != 0 || !written || calls->rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(target);
    return OpenData();
}

bool HistoryFile::SetAside(std::string& setAsideAs)
{
    if (!IsWritable())
        return false;
    for (int n = 1; n < 1000; ++n) {
        const std::string name = path_ + ".bad-" + std::to_string(n);
        if (Exists(name))
            continue;
        if (calls->rename(path_.c_str(), name.c_str()) != 0)
            return false;
        setAsideAs = name;
        return OpenData();
    }
    return false;
}
