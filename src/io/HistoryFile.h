// The file that keeps the board history across runs, in the program's state
// folder: "history", with "lock" beside it. One Kavlet at a time holds the
// lock and with it the history; the lock goes with the process, however it
// ends. Appends go out in one write each, so a kill leaves every earlier
// event whole; a replacement is written aside, synced and only then renamed
// over the file (the file a link names, so the link stays), so the file is
// always the old one or the whole new one. Only a regular file of at most
// kMostHistoryBytes is read. Where the folder cannot be written, the history
// is there to read only.
#pragma once

#include <cstddef>
#include <string>
#include <sys/types.h>

// $XDG_STATE_HOME/kavlet when the variable holds an absolute path, otherwise
// $HOME/.local/state/kavlet; empty when neither can be known.
std::string KavletStateFolder();

// A history is never longer: a file past it is no history of this program's.
constexpr off_t kMostHistoryBytes = 16 * 1024 * 1024;

// The calls with which the history file takes its lock and changes its
// file, in the order a replacement makes them: open the file aside, write
// it, sync it, rename it. Tests put others in their place to make any one
// of them fail.
struct HistoryFileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};

// The system's own calls.
const HistoryFileCalls& SystemHistoryFileCalls();

// Puts calls in the place of the system's for its lifetime, on every thread.
class ScopedHistoryFileCalls {
public:
    explicit ScopedHistoryFileCalls(const HistoryFileCalls& calls);
    ~ScopedHistoryFileCalls();
    ScopedHistoryFileCalls(const ScopedHistoryFileCalls&) = delete;
    ScopedHistoryFileCalls& operator=(const ScopedHistoryFileCalls&) = delete;

private:
    const HistoryFileCalls* previous_;
};

class HistoryFile {
public:
    enum class OpenResult {
        Opened,    // the lock is held; the file is there to read and append to
        ReadOnly,  // the folder cannot be written (error says why): the file, if any, is there to read only
        Busy,      // another Kavlet holds the lock
        Failed,    // the folder or the file cannot be made or opened
    };
    enum class ReadResult {
        Read,        // bytes hold the whole file
        NotRegular,  // a device, a FIFO, a socket: nothing read
        TooLarge,    // longer than kMostHistoryBytes: nothing read
        Failed,      // the read failed (errno)
    };

    HistoryFile() = default;
    ~HistoryFile();
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    // Makes the folder if need be, takes the lock and opens the history
    // (made empty when missing). error says why on anything but Opened, the
    // path it concerns first.
    OpenResult Open(const std::string& folder, std::string& error);
    bool IsOpen() const { return fd_ >= 0; }
    // Whether the file may be changed: open, and not read only.
    bool IsWritable() const { return fd_ >= 0 && !readOnly_; }
    // Lets go of the file and the lock.
    void Close();
    const std::string& Path() const { return path_; }

    // The whole file, when it is a regular file of at most kMostHistoryBytes.
    ReadResult ReadAll(std::string& bytes);
    // Adds bytes at the end in one write.
    bool Append(const std::string& bytes);
    // The file becomes bytes, at once: written beside the file the history's
    // name leads to (through links), synced, then renamed over it.
    bool Replace(const std::string& bytes);
    // Renames the history's name (a link itself, not what it names) to
    // history.bad-N beside it, keeping every earlier one, and begins an
    // empty history; the new name in setAsideAs.
    bool SetAside(std::string& setAsideAs);

private:
    bool OpenData();

    std::string folder_;
    std::string path_;
    int lockFd_ = -1;
    int fd_ = -1;
    bool readOnly_ = false;
};
