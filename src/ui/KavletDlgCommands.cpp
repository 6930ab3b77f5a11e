// The dialog's commands, each handed to the session (one undo step each),
// and the windows of their own: About and the help.
#include <QApplication>
#include <QClipboard>

#include "ui/ControlIds.h"
#include "ui/KavletAbout.h"
#include "ui/KavletHelp.h"
#include "ui/KavletDlg.h"

void CKavletDlg::stepCell(int id)
{
    // Controls are known by id but the session counts cells by index, so CellIndex converts the id
    // first.
    perform([this, id] { m_session.StepCell(ControlId::CellIndex(id)); });
}

void CKavletDlg::typeCellValue(int id, int value)
{
    perform([this, id, value] { m_session.TypeCell(ControlId::CellIndex(id), value); });
}

void CKavletDlg::solve()
{
    perform([this] { m_session.Solve(); });
}

void CKavletDlg::clearGrid()
{
    perform([this] { m_session.Clear(); });
}

void CKavletDlg::generate()
{
    perform([this] { m_session.Generate(); });
}

void CKavletDlg::loadBoards()
{
    // The command's texts are held while this runs, so a chooser that opens a dialog here has to
    // push them first, as KavletFileChooser does.
    perform([this] { m_session.Load(m_files); });
}

void CKavletDlg::saveBoard()
{
    perform([this] { m_session.Save(m_files); });
}

void CKavletDlg::copyBoard()
{
    // Copying bypasses perform, so no texts are held and neither the undo actions nor the cells'
    // looks are refreshed afterwards.
    QGuiApplication::clipboard()->setText(QString::fromStdString(m_session.Copy()));
}

void CKavletDlg::pasteBoard()
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    // Capturing text by reference works because perform runs the command before it returns.
    perform([this, &text] { m_session.Paste(text); });
}

void CKavletDlg::checkPuzzle()
{
    perform([this] { m_session.Check(); });
}

void CKavletDlg::showSolution()
{
    perform([this] { m_session.ShowSolution(); });
}

void CKavletDlg::showAbout()
{
    CAboutDlg about(this);
    // exec blocks until the window closes, so the dialog can live on the stack.
    about.exec();
}

void CKavletDlg::showHelp()
{
    CHelpDlg help(helpSections(), this);
    help.exec();
}
