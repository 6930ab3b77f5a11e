// The board's history: every command runs as one undo step, taken as
// snapshots through the control surface before and after it; undo and redo
// put a snapshot back. The cells' looks follow each step.
#include <algorithm>
#include <iterator>

#include "session/MessageMeanings.h"
#include "ui/KavletDlg.h"

void CKavletDlg::runStep(BoardChange change, const std::function<void()>& command)
{
    const BoardSnapshot before = TakeSnapshot(*this, m_looks.Kinds());
    const unsigned messagesBefore = m_message.Writes();
    {
        const PaintThrottle::Command held(m_throttle);
        command();
    }
    BoardSnapshot after = TakeSnapshot(*this, m_looks.Kinds());
    if (!std::equal(std::begin(before.cells), std::end(before.cells), std::begin(after.cells))) {
        m_looks.ClearAmbiguous();
        // A message of Kavlet's own about the board before goes with it,
        // unless the command said it anew.
        if (m_message.Writes() == messagesBefore && IsOwnMessage(after.message)) {
            m_message.SetText("");
            after.message.clear();
        }
        m_looks.ClearHint();
        m_hints.Reset();
    }
    if (change == BoardChange::Replace)
        m_hints.NewPuzzle();
    UpdateKinds(m_looks.Kinds(), before.cells, after.cells, change);
    std::copy(m_looks.Kinds(), m_looks.Kinds() + 81, std::begin(after.kinds));
    m_history.Record(before, after);
    updateActions();
    showBoardLooks(after.cells);
}

void CKavletDlg::showSnapshot(const BoardSnapshot* snapshot)
{
    if (!snapshot)
        return;
    RestoreSnapshot(*snapshot, *this, m_looks.Kinds());
    m_looks.ClearAmbiguous();
    m_looks.ClearHint();
    m_hints.Reset();
    updateActions();
    showBoardLooks(snapshot->cells);
}

void CKavletDlg::undo()
{
    showSnapshot(m_history.Undo());
}

void CKavletDlg::redo()
{
    showSnapshot(m_history.Redo());
}
