// Every command goes to the session with the texts it writes held until it
// ends (see PaintThrottle); then the undo and redo actions and the cells'
// looks follow what the session now holds.
#include "ui/KavletDlg.h"

void CKavletDlg::perform(const std::function<void()>& command)
{
    {
        const PaintThrottle::Command held(m_throttle);
        command();
    }
    updateActions();
    drawLooks();
}

void CKavletDlg::undo()
{
    perform([this] { m_session.Undo(); });
}

void CKavletDlg::redo()
{
    perform([this] { m_session.Redo(); });
}
