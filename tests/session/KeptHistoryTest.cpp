// The history kept across runs in a real folder: the board of the last run
// one undo away at the next start, a run that does nothing leaving the file
// as it was, one Kavlet at a time on the file, damaged files set aside with
// one notice, and a file that stays bounded however long a run lasts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestFiles.h"
#include "WorkDir.h"
#include "io/FileFacts.h"
#include "session/HistoryFormat.h"
#include "session/KeptHistory.h"

namespace {

BoardSnapshot Board(int seed)
{
    BoardSnapshot snapshot;
    for (int i = 0; i < 81; ++i)
        snapshot.cells[i] = i == seed % 81 ? std::to_string(seed % 9 + 1) : " 0";
    snapshot.kinds[seed % 81] = CellKind::Given;
    snapshot.message = std::to_string(seed);
    snapshot.filledCells = "1";
    snapshot.solutions = "0";
    return snapshot;
}

// The board at start, as the dialog shows it.
BoardSnapshot Start()
{
    BoardSnapshot snapshot;
    for (std::string& cell : snapshot.cells)
        cell = " 0";
    snapshot.filledCells = "0";
    snapshot.solutions = "0";
    return snapshot;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct Notices {
    std::vector<std::string> lines;
    KeptHistory::Notice Sink()
    {
        return [this](const std::string& line) { lines.push_back(line); };
    }
};

class KeptHistoryTest : public ::testing::Test {
protected:
    std::string Folder() const { return dir_.Parent() + "/state/kavlet"; }
    std::string File() const { return Folder() + "/history"; }

    ScopedWorkDir dir_;
};

}  // namespace

TEST_F(KeptHistoryTest, TheNextRunBeginsOneUndoFromTheLastBoard)
{
    Notices notices;
    {
        KeptHistory run;
        run.Open(Folder(), Start(), notices.Sink());
        EXPECT_TRUE(run.Kept());
        EXPECT_FALSE(run.CanUndo());
        run.Record(Start(), Board(1));
        run.Record(Board(1), Board(2));
        run.Record(Board(2), Board(3));
        run.Undo();  // the run ends on board 2, with 3 to redo
    }
    KeptHistory next;
    next.Open(Folder(), Start(), notices.Sink());
    EXPECT_TRUE(notices.lines.empty());
    EXPECT_FALSE(next.CanRedo());
    ASSERT_EQ(next.UndoCount(), 3u);
    EXPECT_EQ(*next.Undo(), Board(2));
    EXPECT_EQ(*next.Undo(), Board(1));
    EXPECT_EQ(*next.Undo(), Start());
    EXPECT_EQ(next.Undo(), nullptr);
    EXPECT_EQ(*next.Redo(), Board(1));
}

TEST_F(KeptHistoryTest, ARunThatDoesNothingLeavesTheFileAsItWas)
{
    Notices notices;
    {
        KeptHistory run;
        run.Open(Folder(), Start(), notices.Sink());
        run.Record(Start(), Board(7));
    }
    const std::string before = ReadBytes(File());
    for (int run = 0; run < 3; ++run) {
        KeptHistory idle;
        idle.Open(Folder(), Start(), notices.Sink());
        EXPECT_EQ(idle.UndoCount(), 2u);
    }
    EXPECT_EQ(ReadBytes(File()), before);
    // An undo at start, then a close: the next run ends up where this one
    // was, on board 7.
    {
        KeptHistory undone;
        undone.Open(Folder(), Start(), notices.Sink());
        EXPECT_EQ(*undone.Undo(), Board(7));
    }
    KeptHistory after;
    after.Open(Folder(), Start(), notices.Sink());
    EXPECT_EQ(*after.Undo(), Board(7));
    EXPECT_EQ(*after.Undo(), Start());
    EXPECT_TRUE(notices.lines.empty());
}

TEST_F(KeptHistoryTest, ASecondHistoryAtOnceLeavesTheFirstOnesFileAlone)
{
    Notices first, second;
    KeptHistory one;
    one.Open(Folder(), Start(), first.Sink());
    one.Record(Start(), Board(1));
    {
        KeptHistory two;
        two.Open(Folder(), Start(), second.Sink());
        EXPECT_FALSE(two.Kept());
        ASSERT_EQ(second.lines.size(), 1u);
        EXPECT_NE(second.lines[0].find("another Kavlet"), std::string::npos);
        // It still keeps its own steps for its own run.
        EXPECT_TRUE(two.Record(Start(), Board(50)));
        EXPECT_EQ(*two.Undo(), Start());
    }
    one.Record(Board(1), Board(2));
    const HistoryRead read = ReadHistory(ReadBytes(File()));
    EXPECT_EQ(read.status, HistoryReadStatus::Read);
    EXPECT_EQ(*CurrentSnapshot(read.history), Board(2));
    EXPECT_EQ(read.history.UndoCount(), 2u);
    EXPECT_TRUE(first.lines.empty());
}

TEST_F(KeptHistoryTest, ForeignDamagedAndCutFilesGiveOneNoticeAndNeverStopIt)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool setAside;
        size_t undos;  // at start, after the notice
    };
    const std::string good = std::string(kHistoryHeader) + EncodeStep(Start(), Board(4));
    std::string damaged = good;
    damaged[damaged.size() / 2] ^= 0x20;
    const Case cases[] = {
        {"foreign", "003020600\n900305001\n", true, 0},
        {"damaged", damaged, true, 0},
        {"cut short", good + EncodeStep(Board(4), Board(5)).substr(0, 100), false, 2},
    };
    for (const Case& c : cases) {
        ScopedWorkDir dir;
        const std::string folder = dir.Parent() + "/kavlet";
        std::string error;
        ASSERT_TRUE(MakeFolders(folder, error)) << error;
        WriteText(folder + "/history", c.bytes);
        Notices notices;
        KeptHistory run;
        run.Open(folder, Start(), notices.Sink());
        ASSERT_EQ(notices.lines.size(), 1u) << c.name;
        EXPECT_EQ(notices.lines[0].find('\n'), std::string::npos) << c.name;
        EXPECT_TRUE(run.Kept()) << c.name;
        EXPECT_EQ(run.UndoCount(), c.undos) << c.name;
        if (c.setAside) {
            EXPECT_EQ(ReadBytes(folder + "/history.bad-1"), c.bytes) << c.name;
        }
        // The new file reads cleanly and takes the next steps.
        run.Record(Start(), Board(9));
        const HistoryRead read = ReadHistory(ReadBytes(folder + "/history"));
        EXPECT_EQ(read.status, HistoryReadStatus::Read) << c.name;
        EXPECT_EQ(*CurrentSnapshot(read.history), Board(9)) << c.name;
    }
}

TEST_F(KeptHistoryTest, TheFileStaysBoundedOverALongRun)
{
    Notices notices;
    const size_t capacity = 10;
    KeptHistory run(capacity);
    run.Open(Folder(), Start(), notices.Sink());
    BoardSnapshot shown = Start();
    size_t mostLines = 0;
    for (int seed = 1; seed <= 100; ++seed) {
        run.Record(shown, Board(seed));
        shown = Board(seed);
        if (seed % 7 == 0) {
            run.Undo();
            run.Redo();
        }
        const std::string bytes = ReadBytes(File());
        mostLines = std::max<size_t>(mostLines, std::count(bytes.begin(), bytes.end(), '\n'));
        // Every moment the file reads back to what the run shows.
        const HistoryRead read = ReadHistory(bytes, capacity);
        ASSERT_EQ(read.status, HistoryReadStatus::Read) << seed;
        ASSERT_EQ(*CurrentSnapshot(read.history), shown) << seed;
    }
    EXPECT_LE(mostLines, 1 + 3 * capacity);
    EXPECT_TRUE(notices.lines.empty());
}
