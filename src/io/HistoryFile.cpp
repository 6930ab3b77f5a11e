#include "io/HistoryFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/Fd.h"
#include "io/FileFacts.h"

namespace {

bool Exists(const std::string& path)
{
    struct stat facts;
    return lstat(path.c_str(), &facts) == 0;
}

}  // namespace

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
}

HistoryFile::OpenResult HistoryFile::Open(const std::string& folder, std::string& error)
{
    if (folder.empty()) {
        error = "no state folder (neither XDG_STATE_HOME nor HOME is set)";
        return OpenResult::Failed;
    }
    if (!MakeFolders(folder, error))
        return OpenResult::Failed;
    folder_ = folder;
    path_ = folder + "/history";
    const std::string lockPath = folder + "/lock";
    lockFd_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFd_ < 0) {
        error = lockPath + ": " + std::strerror(errno);
        return OpenResult::Failed;
    }
    // flock belongs to the open file, so a second dialog in the same process
    // is kept out as a second process is.
    if (flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        error = lockPath + ": " + std::strerror(errno);
        close(lockFd_);
        lockFd_ = -1;
        return busy ? OpenResult::Busy : OpenResult::Failed;
    }
    if (!OpenData()) {
        error = path_ + ": " + std::strerror(errno);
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
    fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    return fd_ >= 0;
}

bool HistoryFile::ReadAll(std::string& bytes)
{
    bytes.clear();
    if (lseek(fd_, 0, SEEK_SET) < 0)
        return false;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ReadSome(fd_, buffer, sizeof buffer);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        bytes.append(buffer, static_cast<size_t>(got));
    }
}

bool HistoryFile::Append(const std::string& bytes)
{
    return fd_ >= 0 && WriteAll(fd_, bytes.data(), bytes.size());
}

bool HistoryFile::Replace(const std::string& bytes)
{
    if (fd_ < 0)
        return false;
    const std::string temporary = path_ + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    // On disk before the rename, so that even a crash of the machine leaves
    // the old file or the whole new one.
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && fsync(fd) == 0;
    if (close(fd) != 0 || !written || rename(temporary.c_str(), path_.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    return OpenData();
}

bool HistoryFile::SetAside(std::string& setAsideAs)
{
    if (fd_ < 0)
        return false;
    for (int n = 1; n < 1000; ++n) {
        const std::string name = path_ + ".bad-" + std::to_string(n);
        if (Exists(name))
            continue;
        if (rename(path_.c_str(), name.c_str()) != 0)
            return false;
        setAsideAs = name;
        return OpenData();
    }
    return false;
}
