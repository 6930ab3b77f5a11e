// The board history as bytes, for keeping it across runs: a header line,
// then one line per event, appended as the events happen: a step (the
// snapshots before and after one command), an undo or a redo. Each line
// carries a checksum of itself, so a cut or damaged line is known as such.
// The reader replays the lines into an undo history of the usual capacity.
#pragma once

#include <cstddef>
#include <string>

#include "session/UndoHistory.h"

// The first line of every history file.
extern const char kHistoryHeader[];

// One event as its line, line end included.
std::string EncodeStep(const BoardSnapshot& before, const BoardSnapshot& after);
std::string EncodeUndo();
std::string EncodeRedo();
// A whole file that replays to the given history: the header, its steps,
// then an undo for each step on its redo side.
std::string EncodeHistory(const UndoHistory& history);

enum class HistoryReadStatus {
    Read,      // every line read
    Empty,     // no bytes at all: a history not yet begun
    CutShort,  // every line read but the last, which ended before its line end
    Foreign,   // not a history file
    Corrupt,   // a damaged line or an event that does not fit the history
};

struct HistoryRead {
    HistoryReadStatus status = HistoryReadStatus::Empty;
    UndoHistory history;
};

// Replays the bytes of a history file. On Foreign and Corrupt the history is
// empty.
HistoryRead ReadHistory(const std::string& bytes, size_t capacity = UndoHistory::kDefaultCapacity);

// What the board showed when the history ended: after the last step done,
// or before the first when every step is undone; nullptr for no steps.
const BoardSnapshot* CurrentSnapshot(const UndoHistory& history);
