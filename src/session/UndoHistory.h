// Undo and redo for the board: each step keeps what the 81 cells, their
// kinds and the message, filled-cells and solutions boxes showed before and
// after one command. A new step after an undo drops what could be redone;
// the oldest steps go once more than the capacity are kept.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "session/CellKinds.h"
#include "controls/Controls.h"

struct BoardSnapshot {
    std::string cells[81];
    CellKind kinds[81] = {};
    std::string message;
    std::string filledCells;
    std::string solutions;

    bool operator==(const BoardSnapshot& other) const;
    bool operator!=(const BoardSnapshot& other) const { return !(*this == other); }
};

// The texts the dialog shows now, with the kinds the caller keeps.
BoardSnapshot TakeSnapshot(DialogControls& dialog, const CellKind kinds[81]);
// Puts the texts back on the dialog and the kinds into kinds.
void RestoreSnapshot(const BoardSnapshot& snapshot, DialogControls& dialog, CellKind kinds[81]);

class UndoHistory {
public:
    static constexpr size_t kDefaultCapacity = 1000;

    explicit UndoHistory(size_t capacity = kDefaultCapacity) : capacity_(capacity < 1 ? 1 : capacity) {}

    // One command's step; a command that changed nothing is no step.
    // Returns true when a step was kept.
    bool Record(const BoardSnapshot& before, const BoardSnapshot& after);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    size_t UndoCount() const { return done_; }
    size_t RedoCount() const { return steps_.size() - done_; }

    // The snapshot to show for an undo (before the last step) or a redo
    // (after the next one); nullptr when there is none.
    const BoardSnapshot* Undo();
    const BoardSnapshot* Redo();

    // Step i of UndoCount() + RedoCount(), the oldest first.
    const BoardSnapshot& StepBefore(size_t i) const { return steps_[i].before; }
    const BoardSnapshot& StepAfter(size_t i) const { return steps_[i].after; }
    // Forgets what could be redone.
    void DropRedo() { steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(done_), steps_.end()); }

private:
    struct Step {
        BoardSnapshot before;
        BoardSnapshot after;
    };

    size_t capacity_;
    std::deque<Step> steps_;
    // Steps [0, done_) are done; [done_, size) can be redone.
    size_t done_ = 0;
};
