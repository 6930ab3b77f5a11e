/*
 * Joins an in-memory UndoHistory to a file that receives its events. Open reads the old file,
 * brings it into plain form and notes the step to the new start board; after that Record, Undo and
 * Redo change history_ first and pass the matching line to Write. If the file fails, it is closed
 * and history_ goes on alone, since Write returns at once when no file is open.
 */
#include "session/KeptHistory.h"

#include "session/HistoryFormat.h"

void KeptHistory::Open(const std::string& folder, const BoardSnapshot& start, const Notice& notice)
{
    notice_ = notice;
    std::string error;
    switch (file_.Open(folder, error)) {
    case HistoryFile::OpenResult::Opened:
        break;
    case HistoryFile::OpenResult::Busy:
        notice_("another Kavlet keeps the board history in " + folder + "; this one's ends when it closes");
        return;
    case HistoryFile::OpenResult::Failed:
        notice_("the board history is not kept: " + error);
        return;
    }
    std::string bytes;
    if (!file_.ReadAll(bytes)) {
        notice_("the board history in " + file_.Path() + " cannot be read; it is left as it is");
        file_.Close();
        return;
    }
    HistoryRead read = ReadHistory(bytes, capacity_);
    if (read.status == HistoryReadStatus::Foreign || read.status == HistoryReadStatus::Corrupt) {
        std::string setAside;
        const char* what = read.status == HistoryReadStatus::Foreign ? "is no board history" : "is damaged";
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
    // Copied, because DropRedo may erase the very step current points into, as when all steps were
    // undone.
    const BoardSnapshot last = current ? *current : start;
    history_.DropRedo();
    const std::string whole = EncodeHistory(history_);
    // The file is rewritten only if it differs, for instance because redo steps or a cut line were
    // dropped, or because it was empty and lacks the header.
    if (whole != bytes && !file_.Replace(whole)) {
        notice_("the board history in " + file_.Path() + " cannot be written; it is not kept");
        file_.Close();
    }
    // Record refuses equal boards, so nothing is pending when the board starts as it ended.
    if (history_.Record(last, start))
        pendingStart_ = EncodeStep(last, start);
}

void KeptHistory::Write(const std::string& line)
{
    if (!file_.IsOpen())
        return;
    // With a capacity of 1000, the file is written whole once 2000 lines have been appended.
    // history_ already holds the current event, so line needs no separate append.
    if (appended_ + 1 > 2 * capacity_) {
        // pendingStart_ is in the history already.
        pendingStart_.clear();
        appended_ = 0;
        if (file_.Replace(EncodeHistory(history_)))
            return;
    } else if (file_.Append(pendingStart_.empty() ? line : pendingStart_ + line)) {
        appended_ += pendingStart_.empty() ? 1 : 2;
        pendingStart_.clear();
        return;
    }
    notice_("the board history in " + file_.Path() + " cannot be written; the rest of this run's is not kept");
    file_.Close();
}

bool KeptHistory::Record(const BoardSnapshot& before, const BoardSnapshot& after)
{
    if (!history_.Record(before, after))
        return false;
    Write(EncodeStep(before, after));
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
