// The undo history kept across runs: every step, undo and redo goes to the
// history file as it happens, and the next run begins with the board the
// last one ended on as its first undo. Whatever goes wrong with the file (a
// second Kavlet holding it, a foreign or damaged file, a full disk) is told
// once in a one-line notice naming the file and leaves a history for this
// run only; a history that can only be read is still offered.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "io/HistoryFile.h"
#include "session/UndoHistory.h"

// The longest texts a step keeps, in bytes: a cell's (a digit, blanks, a
// mark) and a box's (the message box shows some fifty characters, the
// counters a few). With them a line of the file stays under 4.5 KiB, even
// with every byte escaped, and a file of the most lines it holds (the
// capacity written whole, twice the capacity appended) under
// kMostHistoryBytes.
constexpr size_t kMostKeptCellText = 8;
constexpr size_t kMostKeptBoxText = 128;

class KeptHistory {
public:
    using Notice = std::function<void(const std::string&)>;

    explicit KeptHistory(size_t capacity = UndoHistory::kDefaultCapacity) : capacity_(capacity), history_(capacity) {}

    // Takes up the history kept in folder. The board shows start: the board
    // the history ended on is one undo away, the steps before it further on.
    void Open(const std::string& folder, const BoardSnapshot& start, const Notice& notice);
    // Whether the steps reach a file.
    bool Kept() const { return file_.IsWritable(); }

    // One command's step, its texts cut to the bounds above.
    bool Record(const BoardSnapshot& before, const BoardSnapshot& after);
    const BoardSnapshot* Undo();
    const BoardSnapshot* Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    size_t UndoCount() const { return history_.UndoCount(); }
    size_t RedoCount() const { return history_.RedoCount(); }
    const UndoHistory& Steps() const { return history_; }

private:
    void Write(const std::string& line);

    size_t capacity_;
    UndoHistory history_;
    HistoryFile file_;
    Notice notice_;
    // The step from the board the last run ended on to the start board,
    // written with the first event, so that a run that does nothing leaves
    // the history as it found it.
    std::string pendingStart_;
    // Lines appended since the file was last written whole; it is written
    // whole again before they pass twice the capacity.
    size_t appended_ = 0;
};
