/*
 * Runs an undo history in memory and mirrors its events to a file. Open reads the file back, sets
 * it aside if it cannot be used, and joins the board it ended on to the start board with one step.
 * After that Record, Undo and Redo change the history first and then hand the matching line to
 * Write, which appends it or rewrites the file whole. When the file fails it is closed, and the
 * history goes on in memory.
 */
#include "session/KeptHistory.h"

#include "session/HistoryFormat.h"

namespace {

// The texts of a snapshot as they are kept: a text longer than the dialog
// can show is cut (on a character's first byte) to its bound, and the rest
// is not kept, so that every line of the file stays short.
BoardSnapshot Bounded(const BoardSnapshot& snapshot)
{
    BoardSnapshot kept = snapshot;
    const auto cut = [](std::string& text, size_t most) {
        if (text.size() <= most)
            return;
        // The text is longer than most here, so text[end] exists and is the first byte to be
        // dropped. UTF-8 continuation bytes have the form 10xxxxxx, so the loop backs up to a
        // character's start: with most 8 and a three-byte character at bytes 6 to 8, end goes 8,
        // 7, 6 and six bytes stay.
        size_t end = most;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        text.resize(end);
    };
    for (std::string& cell : kept.cells)
        cut(cell, kMostKeptCellText);
    for (std::string* box : {&kept.message, &kept.filledCells, &kept.solutions})
        cut(*box, kMostKeptBoxText);
    return kept;
}

}  // namespace

void KeptHistory::Open(const std::string& folder, const BoardSnapshot& start, const Notice& notice)
{
    notice_ = notice;
    std::string error;
    switch (file_.Open(folder, error)) {
    case HistoryFile::OpenResult::Opened:
        break;
    case HistoryFile::OpenResult::ReadOnly:
        // Read-only splits in two: without an open file there is nothing to read, otherwise the
        // steps are still loaded below.
        if (!file_.IsOpen()) {
            notice_("the board history is not kept: " + error);
            return;
        }
        notice_("the board history in " + file_.Path() + " can only be read (" + error +
                "); this run's steps are not kept");
        break;
    case HistoryFile::OpenResult::Busy:
        notice_("another Kavlet keeps the board history in " + folder + "; this one's ends when it closes");
        return;
    case HistoryFile::OpenResult::Failed:
        notice_("the board history is not kept: " + error);
        return;
    }
    std::string bytes;
    const HistoryFile::ReadResult got = file_.ReadAll(bytes);
    if (got == HistoryFile::ReadResult::Failed) {
        notice_("the board history in " + file_.Path() + " cannot be read; it is left as it is");
        file_.Close();
        return;
    }
    HistoryRead read;
    const char* what = nullptr;
    if (got == HistoryFile::ReadResult::NotRegular) {
        what = "is no regular file";
    } else if (got == HistoryFile::ReadResult::TooLarge) {
        what = "is longer than any board history";
    } else {
        read = ReadHistory(bytes, capacity_);
        if (read.status == HistoryReadStatus::Foreign)
            what = "is no board history";
        else if (read.status == HistoryReadStatus::Corrupt)
            what = "is damaged";
    }
    if (what) {
        // With bytes empty, the comparison with whole further down differs, so a fresh file gets
        // written.
        bytes.clear();
        std::string setAside;
        if (!file_.SetAside(setAside)) {
            notice_(file_.Path() + " " + what + " and cannot be set aside; the board history is not kept");
            file_.Close();
            return;
        }
        notice_(file_.Path() + " " + what + "; set aside as " + setAside + ", a new board history begins");
    } else if (read.status == HistoryReadStatus::CutShort) {
        notice_("the last step in " + file_.Path() + " was cut short and is left out");
    }
    history_ = std::move(read.history);
    const BoardSnapshot* current = CurrentSnapshot(history_);
    // Copied by value, because current points into history_, and the DropRedo and Record calls
    // below may remove the step it belongs to.
    const BoardSnapshot last = current ? *current : start;
    if (!file_.IsWritable()) {
        // What was read is offered; nothing of this run goes to the file.
        file_.Close();
        history_.Record(last, start);
        return;
    }
    // Record drops the redo side only if it keeps a step; when last equals start it keeps none, so
    // the redo side is dropped here in either case.
    history_.DropRedo();
    const std::string whole = EncodeHistory(history_);
    // The file is rewritten only if its bytes differ from the compact form, as after undo lines, a
    // cut last line or an empty file.
    if (whole != bytes && !file_.Replace(whole)) {
        notice_("the board history in " + file_.Path() + " cannot be written; it is not kept");
        file_.Close();
    }
    if (history_.Record(last, start))
        pendingStart_ = EncodeStep(last, start);
}

void KeptHistory::Write(const std::string& line)
{
    if (!file_.IsOpen())
        return;
    // The callers have already changed history_, so a whole rewrite includes this event and line
    // itself is not needed. With a capacity of 1000, the event that finds 2000 lines appended
    // triggers the rewrite.
    if (appended_ + 1 > 2 * capacity_) {
        // pendingStart_ is in the history already.
        pendingStart_.clear();
        appended_ = 0;
        if (file_.Replace(EncodeHistory(history_)))
            return;
    } else if (file_.Append(pendingStart_.empty() ? line : pendingStart_ + line)) {
        // The pending start step went out in the same append, ahead of the event, so it counts as
        // a second line.
        appended_ += pendingStart_.empty() ? 1 : 2;
        pendingStart_.clear();
        return;
    }
    notice_("the board history in " + file_.Path() + " cannot be written; the rest of this run's is not kept");
    file_.Close();
}

bool KeptHistory::Record(const BoardSnapshot& before, const BoardSnapshot& after)
{
    // Cutting before recording keeps memory and file alike; two snapshots that differ only past
    // the bounds become equal and make no step.
    const BoardSnapshot keptBefore = Bounded(before);
    const BoardSnapshot keptAfter = Bounded(after);
    if (!history_.Record(keptBefore, keptAfter))
        return false;
    Write(EncodeStep(keptBefore, keptAfter));
    return true;
}

const BoardSnapshot* KeptHistory::Undo()
{
    const BoardSnapshot* shown = history_.Undo();
    if (shown)
        Write(EncodeUndo());
    return shown;
}

const BoardSnapshot* KeptHistory::Redo()
{
    const BoardSnapshot* shown = history_.Redo();
    if (shown)
        Write(EncodeRedo());
    return shown;
}
