// Save against what can stop it half-way: a full file system, and a kill at
// a random moment of a Save over a large old file (one name, two hard
// links, a full file system). Every outcome must be a file that Load reads
// as the old board or the new one, byte for byte the old or the new where
// the file has one name and there was room for a new file, and no file
// left beside it. KAVLET_SAVE_KILLS sets the kills per case (default 40).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "BoardTexts.h"
#include "Puzzles.h"
#include "ScriptedChooser.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "commands/LoadSave.h"
#include "controls/TextControls.h"
#include "io/BoardFile.h"
#include "io/ProcessSignals.h"
#include "formats/BoardLine.h"

namespace {

const std::string kOldPuzzle = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";
const std::string kNewPuzzle = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::string BoardText(const std::string& line)
{
    Luach board;
    EXPECT_TRUE(ParseBoardText(line, board));
    return FormatBoardText(board);
}

// The board text Load reads from path, "" when it reads none.
std::string LoadedText(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    Luach board;
    const BoardRead read = ReadBoardFile(fd, board);
    close(fd);
    return read == BoardRead::Read ? FormatBoardText(board) : std::string();
}

// Saves the new board to path in this process, with the program's own
// signal setup; true when the dialog shows it saved.
bool SaveNewBoard(const std::string& path)
{
    TextDialog dialog;
    EnterBoard(dialog, kNewPuzzle);
    ScriptedChooser chooser;
    chooser.savePath = path;
    OnSave(dialog, chooser);
    return dialog.alerts.empty();
}

// A tmpfs of the given size at folder, for as long as it lives; Mounted()
// false where this process may not mount one.
class ScopedSmallFileSystem {
public:
    ScopedSmallFileSystem(const std::string& folder, const std::string& size) : folder_(folder)
    {
        std::filesystem::create_directories(folder);
        mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~ScopedSmallFileSystem()
    {
        if (mounted_)
            umount2(folder_.c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted_; }

private:
    std::string folder_;
    bool mounted_ = false;
};

// Appends to path until the file system has no room left.
void FillUp(const std::string& path)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'f');
    while (write(fd, block.data(), block.size()) > 0) {
    }
    // The last partial page too.
    while (write(fd, "f", 1) > 0) {
    }
    close(fd);
}

}  // namespace

// On a full file system no new file can be made: Save writes in place where
// the old file's blocks have room for the new text, and otherwise fails with
// the old file as it was; nothing is left beside it.
TEST(SaveHostile, FullFileSystem)
{
    ScopedWorkDir dir;
    ScopedSmallFileSystem small("fs", "64k");
    if (!small.Mounted())
        GTEST_SKIP() << "needs the right to mount a tmpfs";
    const std::string newText = BoardText(kNewPuzzle);
    const std::string longOld = BoardText(kOldPuzzle) + std::string(8192, '\n');
    const std::string shortOld = "1 2 3 4 5 6 7 8 9\n";
    struct Case {
        const char* name;
        std::string old;
        bool secondLink;
        bool saved;
        bool exists = true;  // false: no old file
    };
    const std::vector<Case> cases = {
        {"a new file", "", false, false, false},
        {"a longer old file", longOld, false, true},
        {"a longer old file with a second link", longOld, true, true},
        // The page the short file holds has room for the new text.
        {"a shorter old file", shortOld, false, true},
        {"a shorter old file with a second link", shortOld, true, true},
        // An empty file holds no page: there is no room at all.
        {"an empty old file", "", false, false},
        {"an empty old file with a second link", "", true, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all("fs/x");
        std::filesystem::create_directory("fs/x");
        if (c.exists)
            WriteText("fs/x/board.txt", c.old);
        if (c.secondLink) {
            ASSERT_EQ(link("fs/x/board.txt", "fs/x/other.txt"), 0);
        }
        FillUp("fs/filler");
        const std::vector<std::string> names = FolderNames("fs/x");
        SetUpProcessSignals();
        EXPECT_EQ(SaveNewBoard("fs/x/board.txt"), c.saved) << c.name;
        EXPECT_EQ(FolderNames("fs/x"), names) << c.name << ": nothing left beside the file";
        const std::string expected = c.saved ? newText : c.old;
        if (c.exists) {
            EXPECT_EQ(ReadFile("fs/x/board.txt"), expected) << c.name;
        }
        if (c.secondLink) {
            EXPECT_EQ(ReadFile("fs/x/other.txt"), expected) << c.name << ": the second name";
        }
        std::filesystem::remove("fs/filler");
    }
}

namespace {

struct KillCase {
    const char* name;
    bool secondLink;
    bool fullFileSystem;
};

struct KillTally {
    int old = 0, neu = 0, neither = 0, notByteForByte = 0, leftBehind = 0;
};

int KillsPerCase()
{
    const char* wanted = std::getenv("KAVLET_SAVE_KILLS");
    return wanted != nullptr && std::atoi(wanted) > 0 ? std::atoi(wanted) : 40;
}

// Starts a Save of the new board over path in a child that has the
// program's signal setup; returns once the child is about to save, with
// done the pipe end that gets a byte once the Save is over. -1 when it
// cannot start one.
pid_t StartSave(const std::string& path, int& done)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        SetUpProcessSignals();
        TextDialog dialog;
        EnterBoard(dialog, kNewPuzzle);
        ScriptedChooser chooser;
        chooser.savePath = path;
        if (write(ready[1], "r", 1) != 1)
            _exit(3);
        OnSave(dialog, chooser);
        if (write(ready[1], "d", 1) != 1)
            _exit(3);
        _exit(dialog.alerts.empty() ? 0 : 1);
    }
    close(ready[1]);
    char byte = 0;
    const bool started = child > 0 && read(ready[0], &byte, 1) == 1;
    done = ready[0];
    return started ? child : -1;
}

}  // namespace

TEST(SaveHostile, KillAtRandomMomentsLeavesTheOldOrTheNewBoard)
{
    const int kills = KillsPerCase();
    const std::string oldBoard = BoardText(kOldPuzzle);
    const std::string oldText = oldBoard + std::string(8 << 20, '\n');  // a large old file
    const std::string newText = BoardText(kNewPuzzle);
    ScopedWorkDir dir;
    ScopedSmallFileSystem small("fs", "9m");
    std::vector<KillCase> cases = {{"one name", false, false}, {"two hard links", true, false}};
    if (small.Mounted())
        cases.push_back({"one name, full file system", false, true});
    else
        std::printf("no tmpfs could be mounted: the full file system is left out\n");

    std::mt19937 random(12345);
    for (const KillCase& c : cases) {
        const std::string folder = c.fullFileSystem ? "fs/x" : "x";
        const std::string path = folder + "/board.txt";
        std::filesystem::create_directories(folder);
        const auto prepare = [&] {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directory(folder);
            if (c.fullFileSystem)
                std::filesystem::remove("fs/filler");
            WriteText(path, oldText);
            if (c.secondLink)
                link(path.c_str(), (folder + "/other.txt").c_str());
            if (c.fullFileSystem)
                FillUp("fs/filler");
        };
        // How long a Save takes here, so that the kills fall over all of it
        // and a little past its end.
        std::chrono::duration<double, std::micro> longest{0};
        for (int i = 0; i < 5; ++i) {
            prepare();
            int done = -1;
            const pid_t child = StartSave(path, done);
            ASSERT_GT(child, 0);
            const auto start = std::chrono::steady_clock::now();
            char byte = 0;
            EXPECT_EQ(read(done, &byte, 1), 1);
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            close(done);
            int status = 0;
            waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.name << ": the Save itself fails";
            longest = std::max(longest, took);
        }
        // Half the kills in the first quarter, where the file is written and
        // replaced; the rest over all of the Save (syncing the folder, the
        // shell command, the grid check) and a little past it.
        std::uniform_real_distribution<double> early(0, longest.count() * 0.25);
        std::uniform_real_distribution<double> anywhere(0, longest.count() * 1.2);
        const std::vector<std::string> names = c.secondLink ? std::vector<std::string>{"board.txt", "other.txt"}
                                                            : std::vector<std::string>{"board.txt"};
        KillTally tally;
        for (int i = 0; i < kills; ++i) {
            prepare();
            int done = -1;
            const pid_t child = StartSave(path, done);
            ASSERT_GT(child, 0);
            close(done);
            const double moment = i % 2 == 0 ? early(random) : anywhere(random);
            std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(moment));
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            const std::string loaded = LoadedText(path);
            if (loaded == oldBoard)
                ++tally.old;
            else if (loaded == newText)
                ++tally.neu;
            else
                ++tally.neither;
            const std::string bytes = ReadFile(path);
            if (bytes != oldText && bytes != newText)
                ++tally.notByteForByte;
            if (FolderNames(folder) != names)
                ++tally.leftBehind;
            if (c.secondLink) {
                struct stat one, other;
                EXPECT_TRUE(stat(path.c_str(), &one) == 0 && stat((folder + "/other.txt").c_str(), &other) == 0 &&
                            one.st_ino == other.st_ino)
                    << c.name << ": the two names stay one file";
            }
        }
        std::printf("%s: %d kills over %.0f us: %d old, %d new, %d neither, %d not byte for byte, %d left a file\n",
                    c.name, kills, longest.count() * 1.2, tally.old, tally.neu, tally.neither, tally.notByteForByte,
                    tally.leftBehind);
        EXPECT_EQ(tally.neither, 0) << c.name;
        EXPECT_EQ(tally.leftBehind, 0) << c.name;
        // With one name and room for a new file, the file is always one of the two.
        if (!c.secondLink && !c.fullFileSystem) {
            EXPECT_EQ(tally.notByteForByte, 0) << c.name;
        }
        if (c.fullFileSystem)
            std::filesystem::remove("fs/filler");
    }
}
