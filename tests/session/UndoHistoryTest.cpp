// The undo history on the in-memory dialog: snapshots that put back every
// text they took, the order of undo and redo, a new step dropping the redo
// side, unchanged commands that are no step, and the capacity.
#include <gtest/gtest.h>

#include <string>

#include "BoardTexts.h"
#include "board/Clear.h"
#include "session/UndoHistory.h"
#include "controls/TextControls.h"
#include "model/Texts.h"

namespace {

// A snapshot whose cell 0 shows text and whose message is message.
BoardSnapshot Snapshot(const std::string& text, const std::string& message = "")
{
    // A new dialog each time means that two snapshots differ only in the text and message passed
    // in. The kinds are zeroed, which is CellKind::Empty for all cells.
    TextDialog dialog;
    dialog.cells[0].SetText(text);
    dialog.message.SetText(message);
    const CellKind kinds[81] = {};
    return TakeSnapshot(dialog, kinds);
}

}  // namespace

TEST(BoardSnapshot, RestoresEveryTextAndKindItTook)
{
    TextDialog dialog;
    // The board mixes digits, empty cells and a marker, and the lines below give the message and
    // both counters texts of their own, so a part left out of the snapshot would show up after the
    // clear.
    EnterBoard(dialog, "5.3......-");
    dialog.cells[80].SetText("-3");
    dialog.message.SetText(text::kTooManyTrials);
    dialog.filledCells.SetText("17");
    dialog.solutions.SetText("1008");
    CellKind kinds[81] = {};
    kinds[0] = CellKind::Given;
    kinds[2] = CellKind::Found;
    kinds[80] = CellKind::Mark;
    const BoardSnapshot taken = TakeSnapshot(dialog, kinds);

    OnClear(dialog);
    // A second array, all Empty, so the kinds seen after the restore can only have come from the
    // snapshot.
    CellKind cleared[81] = {};
    RestoreSnapshot(taken, dialog, cleared);
    EXPECT_EQ(TakeSnapshot(dialog, cleared), taken);
    // These look at the dialog directly. The comparison above goes through TakeSnapshot on both
    // sides, so a text it failed to take would be missing from both and go unnoticed.
    EXPECT_EQ(dialog.cells[80].Text(), "-3");
    EXPECT_EQ(dialog.message.Text(), text::kTooManyTrials);
    EXPECT_EQ(dialog.filledCells.Text(), "17");
    EXPECT_EQ(dialog.solutions.Text(), "1008");
    EXPECT_EQ(cleared[2], CellKind::Found);
    // The percent and seed boxes are the user's inputs, not the board's.
    EXPECT_EQ(dialog.percent.Text(), "50");
}

TEST(BoardSnapshot, EveryPartCountsForEquality)
{
    const BoardSnapshot base = Snapshot(" 0");
    BoardSnapshot changed = base;
    EXPECT_EQ(changed, base);
    changed.cells[40] = "0";  // " 0" and "0" are both empty but differ as texts
    EXPECT_NE(changed, base);
    // Going back to the base before each change leaves exactly one part different, so each
    // inequality is owed to that part alone.
    changed = base;
    changed.kinds[3] = CellKind::Found;
    EXPECT_NE(changed, base);
    changed = base;
    changed.message = "x";
    EXPECT_NE(changed, base);
    changed = base;
    changed.filledCells = "1";
    EXPECT_NE(changed, base);
    changed = base;
    changed.solutions = " 0";
    EXPECT_NE(changed, base);
}

TEST(UndoHistory, UndoAndRedoWalkTheStepsInOrder)
{
    const BoardSnapshot s0 = Snapshot(" 0"), s1 = Snapshot(" 1"), s2 = Snapshot(" 2");
    UndoHistory history;
    EXPECT_FALSE(history.CanUndo());
    // With nothing to undo or redo the answer is a null pointer, not an unchanged board, so a
    // caller has to test it before reading the snapshot.
    EXPECT_EQ(history.Undo(), nullptr);
    EXPECT_EQ(history.Redo(), nullptr);
    EXPECT_TRUE(history.Record(s0, s1));
    EXPECT_TRUE(history.Record(s1, s2));

    const BoardSnapshot* shown = history.Undo();
    ASSERT_NE(shown, nullptr);
    // Undo hands back the board from before the step it takes back, and Redo the board from after
    // the step it repeats. Undoing s1 -> s2 therefore shows s1, and so does redoing s0 -> s1
    // further down.
    EXPECT_EQ(*shown, s1);
    shown = history.Undo();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, s0);
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(), nullptr);
    // The undo that found nothing must not have moved the position: both steps are still there to
    // redo.
    EXPECT_EQ(history.RedoCount(), 2u);

    shown = history.Redo();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, s1);
    shown = history.Redo();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, s2);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Redo(), nullptr);
}

TEST(UndoHistory, AStepAfterAnUndoDropsTheRedoSide)
{
    const BoardSnapshot s0 = Snapshot(" 0"), s1 = Snapshot(" 1"), s2 = Snapshot(" 2"), s3 = Snapshot(" 3");
    UndoHistory history;
    history.Record(s0, s1);
    history.Record(s1, s2);
    history.Undo();
    // The undo left s1 on show, so the new step starts from s1 and takes the place of s1 -> s2.
    // Two steps remain, s0 -> s1 and s1 -> s3.
    history.Record(s1, s3);
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoCount(), 2u);
    EXPECT_EQ(*history.Undo(), s1);
    EXPECT_EQ(*history.Redo(), s3);
}

// After two undos a new step drops both steps of the redo side, not only
// the next one, also in a full history.
TEST(UndoHistory, ANewStepDropsTheWholeRedoSide)
{
    const BoardSnapshot s0 = Snapshot(" 0"), s1 = Snapshot(" 1"), s2 = Snapshot(" 2"), s3 = Snapshot(" 3"),
                        s4 = Snapshot(" 4");
    // Capacity 3 is exactly filled by the three steps below, while the default leaves plenty of
    // room, so dropping the redo side is tried with and without a full history. Writing size_t{3}
    // gives both values one type, which the braced list needs.
    for (const size_t capacity : {size_t{3}, UndoHistory::kDefaultCapacity}) {
        UndoHistory history(capacity);
        history.Record(s0, s1);
        history.Record(s1, s2);
        history.Record(s2, s3);
        EXPECT_EQ(*history.Undo(), s2);
        EXPECT_EQ(*history.Undo(), s1);
        EXPECT_EQ(history.RedoCount(), 2u);
        // Only s0 -> s1 is left on the undo side here, so the new step makes two. Had one of the
        // two undone steps survived, it would turn up in the redo count or in the last Redo below.
        history.Record(s1, s4);
        EXPECT_FALSE(history.CanRedo()) << capacity;
        EXPECT_EQ(history.RedoCount(), 0u) << capacity;
        EXPECT_EQ(history.Redo(), nullptr) << capacity;
        EXPECT_EQ(history.UndoCount(), 2u) << capacity;
        EXPECT_EQ(*history.Undo(), s1);
        EXPECT_EQ(*history.Undo(), s0);
        EXPECT_EQ(*history.Redo(), s1);
        EXPECT_EQ(*history.Redo(), s4) << capacity << ": the new step, not the dropped ones";
        EXPECT_EQ(history.Redo(), nullptr) << capacity;
    }
}

TEST(UndoHistory, ACommandThatChangedNothingIsNoStep)
{
    const BoardSnapshot s0 = Snapshot(" 0"), s1 = Snapshot(" 1");
    UndoHistory history;
    history.Record(s0, s1);
    history.Undo();
    // Equal snapshots make Record return false before the redo side is touched. Otherwise a
    // command without effect would cost the user the step just undone.
    EXPECT_FALSE(history.Record(s0, s0));
    EXPECT_TRUE(history.CanRedo()) << "an unchanged command keeps what can be redone";
}

TEST(UndoHistory, KeepsTheNewestStepsUpToItsCapacity)
{
    for (const size_t capacity : {size_t{1}, size_t{3}, UndoHistory::kDefaultCapacity}) {
        UndoHistory history(capacity);
        // Five steps more than fit, so the oldest five must go. With capacity 3, eight steps run
        // from "0" to "8", and 5 -> 6, 6 -> 7 and 7 -> 8 are kept.
        const size_t steps = capacity + 5;
        for (size_t i = 0; i < steps; ++i)
            history.Record(Snapshot(std::to_string(i)), Snapshot(std::to_string(i + 1)));
        EXPECT_EQ(history.UndoCount(), capacity);
        const BoardSnapshot* shown = nullptr;
        // Undoing to the end leaves shown at the board before the oldest step kept, which is "5"
        // for each capacity, as steps - capacity is 5 throughout. It stays null if no step was
        // kept, hence the check before it is read.
        while (history.CanUndo())
            shown = history.Undo();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->cells[0], std::to_string(steps - capacity)) << capacity;
    }
}
