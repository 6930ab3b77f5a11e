// The kept history when its file calls fail: a failure at any open, write,
// sync or rename of an append or of the rewrite loses at most the command
// being written, the rewrite syncs before it renames, and a folder that can
// only be read still offers the history it holds. And when the file is no
// history (too long, a device, a FIFO): set aside unread; and texts too long
// to keep, cut.
#include <gtest/gtest.h>

#include <cerrno>
#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "WorkDir.h"
#include "io/HistoryFile.h"
#include "session/HistoryFormat.h"
#include "session/KeptHistory.h"

namespace {

BoardSnapshot Board(int seed)
{
    BoardSnapshot snapshot;
    for (int i = 0; i < 81; ++i)
        snapshot.cells[i] = i == seed % 81 ? std::to_string(seed % 9 + 1) : " 0";
    snapshot.message = std::to_string(seed);
    snapshot.filledCells = "1";
    snapshot.solutions = "0";
    return snapshot;
}

BoardSnapshot Start()
{
    BoardSnapshot snapshot;
    for (std::string& cell : snapshot.cells)
        cell = " 0";
    snapshot.filledCells = "0";
    snapshot.solutions = "0";
    return snapshot;
}

// The calls the history file makes, logged by name; the one numbered
// failAt (from 0) fails with EIO, or, as a short write, writes half of its
// bytes and leaves the failure to the next call.
struct Faults {
    static std::vector<std::string> log;
    static int failAt;
    static bool shortWrite;
    static int failWith;

    static bool Fails(const char* name)
    {
        log.push_back(name);
        const int number = static_cast<int>(log.size()) - 1;
        if (number == failAt) {
            errno = failWith;
            return true;
        }
        return false;
    }
    static int Open(const char* path, int flags, mode_t mode)
    {
        return Fails("open") ? -1 : open(path, flags, mode);
    }
    static ssize_t Write(int fd, const void* data, size_t size)
    {
        log.push_back("write");
        const int number = static_cast<int>(log.size()) - 1;
        if (number == failAt) {
            if (shortWrite && size > 1) {
                failAt = number + 1;  // the next call fails
                return write(fd, data, size / 2);
            }
            errno = failWith;
            return -1;
        }
        return write(fd, data, size);
    }
    static int Sync(int fd) { return Fails("fsync") ? -1 : fsync(fd); }
    static int Rename(const char* from, const char* to) { return Fails("rename") ? -1 : rename(from, to); }

    static void Arm(int at, bool isShort, int error = EIO)
    {
        log.clear();
        failAt = at;
        shortWrite = isShort;
        failWith = error;
    }
};
std::vector<std::string> Faults::log;
int Faults::failAt = -1;
bool Faults::shortWrite = false;
int Faults::failWith = EIO;

const HistoryFileCalls kFaultyCalls = {Faults::Open, Faults::Write, Faults::Sync, Faults::Rename};

constexpr size_t kCapacity = 4;

// The messages of the boards the file holds, newest first: the board the
// last run ended on, then the ones a fresh run can undo to. Read without a
// run, which would write its own undos.
std::vector<std::string> BoardsKept(const std::string& folder)
{
    std::ifstream in(folder + "/history", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    HistoryRead read = ReadHistory(bytes.str(), kCapacity);
    std::vector<std::string> boards;
    if (const BoardSnapshot* current = CurrentSnapshot(read.history))
        boards.push_back(current->message);
    while (const BoardSnapshot* shown = read.history.Undo())
        boards.push_back(shown->message);
    return boards;
}

// A run that makes `commands` steps, the last one with the fault armed.
// Returns the notices of the run.
std::vector<std::string> RunWithFaultInLast(const std::string& folder, int commands, int failAt, bool isShort)
{
    std::vector<std::string> notices;
    KeptHistory run(kCapacity);
    run.Open(folder, Start(), [&](const std::string& line) { notices.push_back(line); });
    const ScopedHistoryFileCalls faulty(kFaultyCalls);
    Faults::Arm(-1, false);
    for (int seed = 1; seed < commands; ++seed)
        run.Record(seed == 1 ? Start() : Board(seed - 1), Board(seed));
    Faults::Arm(failAt, isShort);
    run.Record(Board(commands - 1), Board(commands));
    Faults::failAt = -1;
    return notices;
}

// The calls the last of `commands` steps makes, none failing.
std::vector<std::string> CallsOfLast(const std::string& folder, int commands)
{
    RunWithFaultInLast(folder, commands, -1, false);
    return Faults::log;
}

// What a fresh run offers after `commands` steps, none failing.
std::vector<std::string> KeptAfter(int commands)
{
    ScopedWorkDir dir;
    const std::string folder = dir.Parent() + "/state";
    RunWithFaultInLast(folder, commands, -1, false);
    return BoardsKept(folder);
}

}  // namespace

TEST(KeptHistoryFaults, AFailureAnywhereLosesAtMostTheCommandBeingWritten)
{
    // With a capacity of 4 the 9th event since the last whole write makes
    // the file be written whole again; the 5th is a plain append.
    struct Case {
        const char* name;
        int commands;
    };
    const Case cases[] = {{"append", 5}, {"rewrite", 9}};
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        {
            ScopedWorkDir dir;
            calls = CallsOfLast(dir.Parent() + "/state", c.commands);
        }
        ASSERT_FALSE(calls.empty()) << c.name;
        const std::vector<std::string> withIt = KeptAfter(c.commands);
        const std::vector<std::string> without = KeptAfter(c.commands - 1);
        ASSERT_NE(withIt, without);
        for (size_t at = 0; at < calls.size(); ++at) {
            for (const bool isShort : {false, true}) {
                if (isShort && calls[at] != "write")
                    continue;
                ScopedWorkDir dir;
                const std::string folder = dir.Parent() + "/state";
                const std::vector<std::string> notices =
                    RunWithFaultInLast(folder, c.commands, static_cast<int>(at), isShort);
                const std::vector<std::string> kept = BoardsKept(folder);
                const std::string where = std::string(c.name) + ", " + (isShort ? "a short " : "a failed ") +
                                          calls[at] + " (call " + std::to_string(at) + ")";
                EXPECT_TRUE(kept == withIt || kept == without) << where;
                ASSERT_EQ(notices.size(), 1u) << where;
                EXPECT_NE(notices[0].find(folder + "/history"), std::string::npos) << where << ": " << notices[0];
            }
        }
    }
}

TEST(KeptHistoryFaults, TheRewriteSyncsTheNewFileBeforeItRenamesIt)
{
    ScopedWorkDir dir;
    const std::vector<std::string> calls = CallsOfLast(dir.Parent() + "/state", 9);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "open");
    // open of the file aside, its writes, one sync, the rename, then the
    // open of the new file for the next appends.
    size_t rename = 0;
    while (rename < calls.size() && calls[rename] != "rename")
        ++rename;
    ASSERT_LT(rename, calls.size()) << "no rename";
    ASSERT_GE(rename, 3u);
    EXPECT_EQ(calls[rename - 1], "fsync");
    for (size_t i = 1; i + 1 < rename; ++i)
        EXPECT_EQ(calls[i], "write") << i;
    EXPECT_EQ(calls.back(), "open");
}

TEST(KeptHistoryFaults, AFolderThatCanOnlyBeReadStillOffersItsHistory)
{
    ScopedWorkDir dir;
    const std::string folder = dir.Parent() + "/state";
    RunWithFaultInLast(folder, 3, -1, false);
    const std::vector<std::string> before = BoardsKept(folder);
    ASSERT_FALSE(before.empty());
    // The lock cannot be made: the first open fails as on a read-only disk.
    std::vector<std::string> notices;
    KeptHistory run(kCapacity);
    {
        const ScopedHistoryFileCalls faulty(kFaultyCalls);
        Faults::Arm(0, false, EROFS);
        run.Open(folder, Start(), [&](const std::string& line) { notices.push_back(line); });
        Faults::Arm(-1, false);
    }
    ASSERT_EQ(notices.size(), 1u) << notices.back();
    EXPECT_NE(notices[0].find(folder + "/history"), std::string::npos) << notices[0];
    EXPECT_NE(notices[0].find("only be read"), std::string::npos) << notices[0];
    EXPECT_FALSE(run.Kept());
    // The first undo brings back the board the last run ended on.
    std::vector<std::string> offered;
    while (const BoardSnapshot* shown = run.Undo())
        offered.push_back(shown->message);
    EXPECT_EQ(offered, before);
    // The steps of this run stay in memory only; the file is as it was.
    run.Record(Start(), Board(7));
    EXPECT_EQ(BoardsKept(folder), before);
}

TEST(KeptHistoryHostile, WhatIsNoHistoryIsSetAsideUnreadWithANotice)
{
    struct Case {
        const char* name;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"a sparse file past the bound",
         [](const std::string& path) {
             const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(ftruncate(fd, off_t{1} << 30), 0);
             close(fd);
         }},
        {"one byte past the bound",
         [](const std::string& path) {
             const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(ftruncate(fd, kMostHistoryBytes + 1), 0);
             close(fd);
         }},
        {"a link to /dev/zero", [](const std::string& path) { ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0); }},
        {"a FIFO", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    };
    for (const Case& c : cases) {
        ScopedWorkDir dir;
        const std::string folder = dir.Parent() + "/state";
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
        c.make(folder + "/history");
        std::vector<std::string> notices;
        KeptHistory run(kCapacity);
        run.Open(folder, Start(), [&](const std::string& line) { notices.push_back(line); });
        ASSERT_EQ(notices.size(), 1u) << c.name;
        EXPECT_NE(notices[0].find(folder + "/history.bad-1"), std::string::npos) << c.name << ": " << notices[0];
        EXPECT_TRUE(run.Kept()) << c.name;
        EXPECT_FALSE(run.CanUndo()) << c.name;
        struct stat facts;
        EXPECT_EQ(lstat((folder + "/history.bad-1").c_str(), &facts), 0) << c.name;
        // A new history begins as a plain file, and takes the next step.
        run.Record(Start(), Board(3));
        EXPECT_EQ(BoardsKept(folder), std::vector<std::string>({"3", ""})) << c.name;
    }
}

TEST(KeptHistoryHostile, AFileAtTheBoundIsRead)
{
    // Not a history (it is all blanks) but read whole and judged on its
    // bytes: set aside as foreign, not as too long.
    ScopedWorkDir dir;
    const std::string folder = dir.Parent() + "/state";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const int fd = open((folder + "/history").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, kMostHistoryBytes), 0);
    close(fd);
    std::vector<std::string> notices;
    KeptHistory run(kCapacity);
    run.Open(folder, Start(), [&](const std::string& line) { notices.push_back(line); });
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("is no board history"), std::string::npos) << notices[0];
}

TEST(KeptHistoryHostile, LongTextsAreCutAndTheFileStaysUnderItsBound)
{
    ScopedWorkDir dir;
    const std::string folder = dir.Parent() + "/state";
    // Every text as long as an edit box takes, every byte one to escape, and
    // a character of two bytes across the box's bound.
    // The seed stands first, so that the steps differ in what is kept.
    const auto board = [](int seed) {
        BoardSnapshot snapshot = Board(seed);
        const std::string number = std::to_string(1000 + seed);
        snapshot.message = number + std::string(kMostKeptBoxText - 1 - number.size(), '\t') + "\xC3\xA9" +
                           std::string(32000, '\\');
        snapshot.filledCells = number + std::string(32767, '\n');
        snapshot.solutions = std::string(32767, '\r');
        for (std::string& cell : snapshot.cells)
            cell = number + std::string(100, '\\');
        return snapshot;
    };
    const size_t capacity = 50;
    KeptHistory run(capacity);
    std::vector<std::string> notices;
    run.Open(folder, Start(), [&](const std::string& line) { notices.push_back(line); });
    size_t most = 0;
    for (int seed = 1; seed <= 3 * static_cast<int>(capacity); ++seed) {
        run.Record(board(seed - 1), board(seed));
        struct stat facts;
        ASSERT_EQ(stat((folder + "/history").c_str(), &facts), 0);
        most = std::max(most, static_cast<size_t>(facts.st_size));
    }
    EXPECT_TRUE(notices.empty());
    const BoardSnapshot* shown = run.Undo();
    ASSERT_NE(shown, nullptr);
    const BoardSnapshot before = board(3 * static_cast<int>(capacity) - 1);
    EXPECT_EQ(shown->message, before.message.substr(0, kMostKeptBoxText - 1)) << "cut before the character it would split";
    EXPECT_EQ(shown->filledCells, before.filledCells.substr(0, kMostKeptBoxText));
    EXPECT_EQ(shown->solutions, before.solutions.substr(0, kMostKeptBoxText));
    EXPECT_EQ(shown->cells[80], before.cells[80].substr(0, kMostKeptCellText));
    // A line at its longest, times the most lines a file holds.
    const size_t perStep = most / (3 * capacity);
    EXPECT_LT(perStep * 3 * UndoHistory::kDefaultCapacity, static_cast<size_t>(kMostHistoryBytes))
        << "a line of " << perStep << " bytes";
}
