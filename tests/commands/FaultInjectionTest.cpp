// "Save" and "Load" when the file system works against them: a device or a
// FIFO in place of the board file, a disk that fills up during the write, a hundred-megabyte file, and a file that
// changes between the choice and the read. Whatever happens, the old file and
// the board stay as they were and the user is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BoardTexts.h"
#include "Puzzles.h"
#include "ScriptedChooser.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "commands/LoadSave.h"
#include "io/BoardFile.h"
#include "io/ProcessSignals.h"
#include "controls/TextControls.h"
#include "model/Texts.h"

namespace {
const std::string kNineRows = "530070000\n600195000\n098000060\n800060003\n400803001\n"
                              "700020006\n060000280\n000419005\n000080079\n";
const std::string kOldFile = "good old board\n";

// A dialog with a board and a message of its own, so that a command that
// changes either shows.
void ShowOtherBoard(TextDialog& dialog)
{
    EnterBoard(dialog, "123456789");
    dialog.message.SetText("earlier text");
}

}  // namespace

TEST(SaveFault, DeviceOrFifoInPlaceOfTheFile)
{
    ScopedWorkDir dir;
    // The full device (every write fails: no space left). A node of our own
    // for it where we may make one: as root, /dev is writable here, and a
    // Save that put a plain file in place of the device would damage the
    // machine's /dev/full.
    std::string full = dir.Run() + "/full";
    if (mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
        full = "/dev/full";
    ASSERT_EQ(symlink(full.c_str(), "link-to-full"), 0);
    ASSERT_EQ(mkfifo("fifo", 0644), 0);
    const std::vector<std::string> before = FolderNames(dir.Run());

    struct Case {
        std::string path;
        mode_t type;
    };
    for (const Case& c : {Case{full, S_IFCHR}, Case{dir.Run() + "/link-to-full", S_IFCHR}, Case{"fifo", S_IFIFO}}) {
        TextDialog dialog;
        ShowOtherBoard(dialog);
        ScriptedChooser chooser;
        chooser.savePath = c.path;
        alarm(20);  // a write that waits for a reader kills the test instead of hanging the suite
        OnSave(dialog, chooser);
        alarm(0);
        EXPECT_EQ(dialog.alerts, std::vector<std::string>{text::kCannotSave}) << c.path;
        EXPECT_TRUE(chooser.replaceAsked.empty()) << c.path << ": no question about replacing what is no board file";
        EXPECT_EQ(dialog.message.Text(), "earlier text") << c.path;
        EXPECT_EQ(dialog.filledCells.Text(), "9") << c.path << ": the grid check still runs";
        struct stat info;
        ASSERT_EQ(stat(c.path.c_str(), &info), 0) << c.path;
        EXPECT_EQ(info.st_mode & S_IFMT, c.type) << c.path << " was replaced";
    }
    EXPECT_EQ(FolderNames(dir.Run()), before) << "nothing left behind";
}

TEST(SaveFault, DiskFillsUpDuringTheWrite)
{
    // A file-size limit below the board text's 90 bytes makes the write of
    // the new file fail part-way, as a full disk does.
    ScopedWorkDir dir;
    WriteText("board.txt", kOldFile);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SetUpProcessSignals();  // the program's own: a failed write instead of the signal
        const rlimit limit{40, 40};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(2);
        TextDialog dialog;
        ShowOtherBoard(dialog);
        ScriptedChooser chooser;
        chooser.savePath = "board.txt";
        OnSave(dialog, chooser);
        _exit(dialog.alerts == std::vector<std::string>{text::kCannotSave} && dialog.message.Text() == "earlier text" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 2) << "could not limit the file size";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not reported";
    EXPECT_EQ(ReadFile("board.txt"), kOldFile);
    EXPECT_EQ(FolderNames(dir.Run()), std::vector<std::string>{"board.txt"}) << "the half-written file is removed";
}

TEST(LoadFault, HundredMegabytesOfDigits)
{
    ScopedWorkDir dir;
    // Written a megabyte at a time, so the test itself stays small.
    constexpr size_t kMegabyte = 1 << 20;
    constexpr int kMegabytes = 100;
    {
        const std::string digits(kMegabyte, '7');
        std::ofstream out("big.txt", std::ios::binary);
        for (int i = 0; i < kMegabytes; ++i)
            out.write(digits.data(), static_cast<std::streamsize>(digits.size()));
        ASSERT_TRUE(out.good());
    }

    // One integer of a hundred million digits: the reader goes to the end,
    // keeping nothing but the last nine digits, and finds no second integer.
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const long peakBefore = usage.ru_maxrss;
    {
        TextDialog dialog;
        ShowOtherBoard(dialog);
        const std::vector<std::string> before = dialog.CellTexts();
        ScriptedChooser chooser;
        chooser.loadPaths = {"big.txt"};
        OnLoad(dialog, chooser);
        EXPECT_EQ(dialog.message.Text(), text::kBadBoardFile);
        EXPECT_EQ(dialog.CellTexts(), before);
        EXPECT_TRUE(dialog.alerts.empty());
    }
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss - peakBefore, 16 * 1024) << "kilobytes more at the peak: the file was held in memory";

    // The same file with nine rows at its start: the board loads, and the
    // reader fetches no more than its first chunk of 4 KiB.
    {
        const int fd = open("big.txt", O_WRONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(pwrite(fd, kNineRows.data(), kNineRows.size(), 0), static_cast<ssize_t>(kNineRows.size()));
        close(fd);
    }
    TextDialog dialog;
    ScriptedChooser chooser;
    chooser.loadPaths = {"big.txt"};
    OnLoad(dialog, chooser);
    EXPECT_EQ(dialog.filledCells.Text(), "30");
    EXPECT_EQ(dialog.cells[0].Text(), "5");
    EXPECT_EQ(dialog.cells[80].Text(), "9");
    const int fd = open("big.txt", O_RDONLY);
    ASSERT_GE(fd, 0);
    Luach board;
    EXPECT_EQ(ReadBoardFile(fd, board), BoardRead::Read);
    EXPECT_LE(lseek(fd, 0, SEEK_CUR), 4096);
    close(fd);
}

TEST(LoadFault, FileChangesBetweenChoosingAndReading)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> change;
        const char* alert;    // nullptr: none
        const char* message;  // what the message box shows afterwards
    };
    const std::vector<Case> cases = {
        {"deleted", [](const std::string& path) { std::filesystem::remove(path); }, text::kCannotOpen, "earlier text"},
        {"emptied", [](const std::string& path) { std::filesystem::resize_file(path, 0); }, nullptr, text::kBadBoardFile},
        {"replaced by a folder",
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_directory(path);
         },
         text::kCannotOpen, "earlier text"},
    };
    for (const Case& c : cases) {
        ScopedWorkDir dir;
        WriteText("first.txt", kNineRows);
        WriteText("second.txt", "1 2 3 4 5 6 7 8 9\n");
        TextDialog dialog;
        ShowOtherBoard(dialog);
        ScriptedChooser chooser;
        chooser.loadPaths = {"first.txt", "second.txt"};
        chooser.afterChoosing = [&] { c.change("second.txt"); };
        OnLoad(dialog, chooser);
        // The first file loads; the changed one ends the command and leaves its board.
        EXPECT_EQ(dialog.cells[0].Text(), "5") << c.name;
        EXPECT_EQ(dialog.cells[80].Text(), "9") << c.name;
        EXPECT_EQ(dialog.filledCells.Text(), "30") << c.name;
        EXPECT_EQ(dialog.alerts, c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{}) << c.name;
        EXPECT_EQ(dialog.message.Text(), c.message) << c.name;
    }
}
