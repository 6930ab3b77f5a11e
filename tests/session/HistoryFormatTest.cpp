// The history file's bytes: a history read back as it was written, texts of
// any bytes included; a file cut at any byte reads as the events before the
// cut; damaged and foreign files are told apart from cut ones; the capacity
// holds on replay.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Puzzles.h"
#include "session/HistoryFormat.h"

namespace {

// The same seed gives the same snapshot again, so a test can rebuild an expected board from its
// number instead of keeping a copy. The message carries the seed, so two different seeds never
// compare equal.
BoardSnapshot Board(int seed)
{
    BoardSnapshot snapshot;
    for (int i = 0; i < 81; ++i) {
        // With seed 1, cell 6 gives 7 % 7 == 0 and shows "8" (7 % 9 + 1), while cell 5 shows " 0".
        // The filled cells shift with the seed.
        snapshot.cells[i] = (i + seed) % 7 == 0 ? std::to_string((i + seed) % 9 + 1) : " 0";
        snapshot.kinds[i] = static_cast<CellKind>((i * seed) % 4);
    }
    snapshot.message = "message " + std::to_string(seed);
    snapshot.filledCells = std::to_string(seed);
    snapshot.solutions = " 0";
    return snapshot;
}

// Steps 1 -> 2 -> 3 -> 4, the last one undone.
UndoHistory ThreeStepsOneUndone()
{
    // Recording 1 -> 2, 2 -> 3 and 3 -> 4 and then undoing once leaves two steps to undo, one to
    // redo, and board 3 as the current one. Encoded, this makes five lines: the header, three
    // steps and one undo.
    UndoHistory history;
    for (int seed = 1; seed <= 3; ++seed)
        history.Record(Board(seed), Board(seed + 1));
    history.Undo();
    return history;
}

void ExpectSame(const UndoHistory& read, const UndoHistory& written)
{
    // The counts are compared first because they bound the indexes used below. A failed ASSERT
    // leaves only this helper, not the test that called it.
    ASSERT_EQ(read.UndoCount(), written.UndoCount());
    ASSERT_EQ(read.RedoCount(), written.RedoCount());
    // Steps are numbered from the oldest, with the redo side following the undo side. With two
    // steps to undo and one to redo, index 2 is the undone step.
    for (size_t i = 0; i < written.UndoCount() + written.RedoCount(); ++i) {
        EXPECT_EQ(read.StepBefore(i), written.StepBefore(i)) << i;
        EXPECT_EQ(read.StepAfter(i), written.StepAfter(i)) << i;
    }
}

}  // namespace

TEST(HistoryFormat, ReadsBackWhatItWrote)
{
    UndoHistory history = ThreeStepsOneUndone();
    BoardSnapshot odd = Board(9);
    // A raw newline would end the event's line early, and a backslash followed by a plain t must
    // not come back as a tab. The carriage return, \xff and \x01 check that bytes outside
    // printable ASCII survive too.
    odd.message = "tab\there, line\nend, back\\slash\\t, cr\r, \xff\x01 bytes";
    odd.cells[5] = "-3";
    odd.kinds[80] = CellKind::Mark;
    // The history stands on board 3 after its undo, so this step starts there and replaces the
    // undone 3 -> 4. What gets written has three steps to undo and none to redo.
    history.Record(Board(3), odd);
    const HistoryRead read = ReadHistory(EncodeHistory(history));
    EXPECT_EQ(read.status, HistoryReadStatus::Read);
    ExpectSame(read.history, history);
    ASSERT_NE(CurrentSnapshot(read.history), nullptr);
    EXPECT_EQ(*CurrentSnapshot(read.history), odd);
}

TEST(HistoryFormat, EventsAppendedOneByOneReplayInOrder)
{
    std::string bytes = kHistoryHeader;
    UndoHistory expected;
    for (int seed = 1; seed <= 4; ++seed) {
        bytes += EncodeStep(Board(seed), Board(seed + 1));
        expected.Record(Board(seed), Board(seed + 1));
    }
    // The board shown goes from 5 to 4, to 3 and back to 4, which leaves three steps to undo and 4
    // -> 5 to redo. The step appended next therefore starts at board 4.
    bytes += EncodeUndo() + EncodeUndo() + EncodeRedo();
    expected.Undo();
    expected.Undo();
    expected.Redo();
    // A step after an undo drops the redo side, in the file as in memory.
    bytes += EncodeStep(Board(4), Board(20));
    expected.Record(Board(4), Board(20));
    const HistoryRead read = ReadHistory(bytes);
    EXPECT_EQ(read.status, HistoryReadStatus::Read);
    ExpectSame(read.history, expected);
}

TEST(HistoryFormat, AFileCutAtAnyByteReadsAsTheEventsBeforeTheCut)
{
    const std::string whole = EncodeHistory(ThreeStepsOneUndone());
    // The complete events in order, to compare each prefix against.
    std::vector<size_t> lineEnds;
    // Each entry is the offset just past a newline, which is also the length of the prefix that
    // ends with that line complete.
    for (size_t i = 0; i < whole.size(); ++i) {
        if (whole[i] == '\n')
            lineEnds.push_back(i + 1);
    }
    // The loop runs up to and including the full size, so the uncut file is checked as well as the
    // empty one.
    for (size_t cut = 0; cut <= whole.size(); ++cut) {
        const HistoryRead read = ReadHistory(whole.substr(0, cut));
        size_t complete = 0;
        while (complete < lineEnds.size() && lineEnds[complete] <= cut)
            ++complete;
        // A cut exactly after a newline can't be told from a shorter file that was written whole,
        // so it is expected to read as Read. One byte less, and the last line lacks its newline,
        // which makes the file CutShort.
        const bool atLineEnd = cut == 0 || (complete > 0 && lineEnds[complete - 1] == cut);
        const HistoryReadStatus expected = cut == 0     ? HistoryReadStatus::Empty
                                           : atLineEnd ? HistoryReadStatus::Read
                                                       : HistoryReadStatus::CutShort;
        ASSERT_EQ(read.status, expected) << "cut at " << cut;
        // Header, three steps, one undo.
        const size_t steps = complete <= 1 ? 0 : std::min<size_t>(complete - 1, 3);
        // An undo moves a step to the redo side without removing it, so the sum counts the steps
        // read so far. With three complete lines it is 2, and with all five it stays at 3.
        ASSERT_EQ(read.history.UndoCount() + read.history.RedoCount(), steps) << "cut at " << cut;
        // Only the fifth line, the undo, puts a step on the redo side. A cut just before its
        // newline must still leave all three steps on the undo side.
        ASSERT_EQ(read.history.RedoCount(), complete == 5 ? 1u : 0u) << "cut at " << cut;
    }
}

TEST(HistoryFormat, DamagedAndForeignFilesAreToldApart)
{
    const std::string whole = EncodeHistory(ThreeStepsOneUndone());
    // Start of the first step's line, right after the header, so the damage made below leaves the
    // header recognisable and the file isn't taken for a foreign one.
    const size_t secondLine = whole.find('\n') + 1;
    struct Case {
        const char* name;
        std::string bytes;
        HistoryReadStatus status;
    };
    std::string flipped = whole;
    flipped[secondLine + 200] ^= 0x01;
    std::string badCrc = whole;
    // Picks whichever of '0' and '1' differs from the byte already there, so the line is sure to
    // change whatever its checksum is.
    badCrc[secondLine] = badCrc[secondLine] == '0' ? '1' : '0';
    std::string lineLost = whole;
    // The length erased includes the line's own newline, so the first step goes as a whole and the
    // lines around it stay intact.
    lineLost.erase(secondLine, whole.find('\n', secondLine) + 1 - secondLine);
    const Case cases[] = {
        {"a board file", "003020600\n900305001\n001806400\n", HistoryReadStatus::Foreign},
        {"another program's text", "hello\n", HistoryReadStatus::Foreign},
        {"a later format", "kavlet-history 2\n", HistoryReadStatus::Foreign},
        {"a byte changed inside a step", flipped, HistoryReadStatus::Corrupt},
        {"a checksum changed", badCrc, HistoryReadStatus::Corrupt},
        {"an undo with nothing to undo", kHistoryHeader + EncodeUndo(), HistoryReadStatus::Corrupt},
        {"a line lost, so the last undo undoes a step too many",
         lineLost + EncodeUndo() + EncodeUndo() + EncodeUndo(), HistoryReadStatus::Corrupt},
        {"a line of zeros", whole + std::string(40, '\0') + "\n", HistoryReadStatus::Corrupt},
        {"the header cut", std::string(kHistoryHeader).substr(0, 7), HistoryReadStatus::CutShort},
    };
    for (const Case& c : cases) {
        const HistoryRead read = ReadHistory(c.bytes);
        EXPECT_EQ(read.status, c.status) << c.name;
        // A file that is foreign or corrupt must yield no steps at all, even where good lines come
        // before the bad one, as with the line of zeros after a complete history. A cut file is
        // left out because it may keep the events before its cut.
        if (c.status != HistoryReadStatus::CutShort) {
            EXPECT_FALSE(read.history.CanUndo()) << c.name;
            EXPECT_FALSE(read.history.CanRedo()) << c.name;
        }
    }
}

TEST(HistoryFormat, ReplayKeepsTheNewestStepsUpToTheCapacity)
{
    std::string bytes = kHistoryHeader;
    for (int seed = 1; seed <= 1005; ++seed)
        bytes += EncodeStep(Board(seed), Board(seed + 1));
    const HistoryRead read = ReadHistory(bytes);
    EXPECT_EQ(read.status, HistoryReadStatus::Read);
    EXPECT_EQ(read.history.UndoCount(), UndoHistory::kDefaultCapacity);
    // Of 1005 steps the first five fall out, so the oldest one kept is 6 -> 7 and 1000 remain,
    // while the newest still ends on board 1006.
    EXPECT_EQ(read.history.StepBefore(0), Board(6));
    EXPECT_EQ(*CurrentSnapshot(read.history), Board(1006));
}

TEST(HistoryFormat, ReadsTheFixtureWrittenByAnotherHand)
{
    // tests/data/history_three_steps was written apart from this code, with
    // the standard CRC-32: three steps, two undone, one of them redone.
    std::ifstream in(TestDataPath("history_three_steps"), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const HistoryRead read = ReadHistory(bytes);
    // If the fixture can't be opened, the bytes are empty and the status is Empty, so the test
    // stops here instead of indexing steps that don't exist.
    ASSERT_EQ(read.status, HistoryReadStatus::Read);
    EXPECT_EQ(read.history.UndoCount(), 2u);
    EXPECT_EQ(read.history.RedoCount(), 1u);
    const BoardSnapshot* shown = CurrentSnapshot(read.history);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->cells[10], " 3");
    EXPECT_EQ(shown->kinds[10], CellKind::Given);
    EXPECT_EQ(shown->message, "Check: one solution.");
    // Index 2 is the step still undone, so this reads from the redo side, which the current
    // snapshot doesn't show.
    EXPECT_EQ(read.history.StepAfter(2).cells[20], "-3");
    EXPECT_EQ(read.history.StepAfter(2).kinds[20], CellKind::Mark);
    // Written back: the three steps and the one undo left, the same bytes.
    EXPECT_EQ(EncodeHistory(read.history), bytes.substr(0, bytes.size() - EncodeRedo().size() - EncodeUndo().size()));
}
