// The file that keeps the board history across runs, in the program's state
// folder: "history", with "lock" beside it. One Kavlet at a time holds the
// lock and with it the history; the lock goes with the process, however it
// ends. Appends go out in one write each, so a kill leaves every earlier
// event whole; a replacement is written aside and renamed over the file, so
// the file is always the old one or the new one.
#pragma once

#include <string>

// $XDG_STATE_HOME/kavlet when the variable holds an absolute path, otherwise
// $HOME/.local/state/kavlet; empty when neither can be known.
std::string KavletStateFolder();

class HistoryFile {
public:
    enum class OpenResult {
        Opened,  // the lock is held; the file is there to read and append to
        Busy,    // another Kavlet holds the lock
        Failed,  // the folder or the file cannot be made or opened
    };

    HistoryFile() = default;
    ~HistoryFile();
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    // Makes the folder if need be, takes the lock and opens the history
    // (made empty when missing). error says why on Failed.
    OpenResult Open(const std::string& folder, std::string& error);
    bool IsOpen() const { return fd_ >= 0; }
    // Lets go of the file and the lock.
    void Close();
    const std::string& Path() const { return path_; }

    // The whole file.
    bool ReadAll(std::string& bytes);
    // Adds bytes at the end in one write.
    bool Append(const std::string& bytes);
    // The file becomes bytes, at once.
    bool Replace(const std::string& bytes);
    // Renames the file to history.bad-N beside it, keeping every earlier
    // one, and begins an empty history; the new name in setAsideAs.
    bool SetAside(std::string& setAsideAs);

private:
    bool OpenData();

    std::string folder_;
    std::string path_;
    int lockFd_ = -1;
    int fd_ = -1;
};
