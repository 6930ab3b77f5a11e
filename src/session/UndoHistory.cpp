/*
 * Copies the dialog's state into snapshots and back, and keeps pairs of them as undo steps. done_
 * splits steps_ into done and redoable ones; Undo and Redo only move it and return the snapshot,
 * which the caller has to put on the dialog, for example with RestoreSnapshot.
 */
#include "session/UndoHistory.h"

bool BoardSnapshot::operator==(const BoardSnapshot& other) const
{
    for (int i = 0; i < 81; ++i) {
        if (cells[i] != other.cells[i] || kinds[i] != other.kinds[i])
            return false;
    }
    return message == other.message && filledCells == other.filledCells && solutions == other.solutions;
}

BoardSnapshot TakeSnapshot(DialogControls& dialog, const CellKind kinds[81])
{
    BoardSnapshot snapshot;
    CellButtons& cells = dialog.Cells();
    for (int i = 0; i < 81; ++i) {
        snapshot.cells[i] = cells.At(i / 9, i % 9).GetText();
        snapshot.kinds[i] = kinds[i];
    }
    snapshot.message = dialog.Message().GetText();
    snapshot.filledCells = dialog.FilledCells().GetText();
    snapshot.solutions = dialog.Solutions().GetText();
    return snapshot;
}

void RestoreSnapshot(const BoardSnapshot& snapshot, DialogControls& dialog, CellKind kinds[81])
{
    CellButtons& cells = dialog.Cells();
    for (int i = 0; i < 81; ++i) {
        cells.At(i / 9, i % 9).SetText(snapshot.cells[i]);
        kinds[i] = snapshot.kinds[i];
    }
    dialog.Message().SetText(snapshot.message);
    dialog.FilledCells().SetText(snapshot.filledCells);
    dialog.Solutions().SetText(snapshot.solutions);
}

bool UndoHistory::Record(const BoardSnapshot& before, const BoardSnapshot& after)
{
    if (before == after)
        return false;
    // Redo steps go first, so a full history loses its oldest step only if all its steps are done.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end());
    if (steps_.size() == capacity_)
        steps_.pop_front();
    steps_.push_back(Step{before, after});
    done_ = steps_.size();
    return true;
}

const BoardSnapshot* UndoHistory::Undo()
{
    if (!CanUndo())
        return nullptr;
    // With done_ at 3 this returns the before of steps_[2] and leaves done_ at 2; Redo then
    // returns that step's after. The pointer leads into steps_, so use it before the next Record.
    return &steps_[--done_].before;
}

const BoardSnapshot* UndoHistory::Redo()
{
    if (!CanRedo())
        return nullptr;
    return &steps_[done_++].after;
}
