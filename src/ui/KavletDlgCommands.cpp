// The dialog's commands: each runs as one undo step (see runStep) and holds
// its texts until it ends or a frame passes (see PaintThrottle). Check puzzle
// and Show solution also mark the cells where two solutions differ.
#include <QApplication>
#include <QClipboard>

#include "board/CellText.h"
#include "board/Clear.h"
#include "commands/CheckPuzzle.h"
#include "commands/Clipboard.h"
#include "commands/Generate.h"
#include "commands/LoadSave.h"
#include "commands/Solve.h"
#include "ui/ControlIds.h"
#include "ui/KavletAbout.h"
#include "ui/KavletHelp.h"
#include "ui/KavletDlg.h"

void CKavletDlg::stepCell(int id)
{
    runStep(BoardChange::Edit, [this, id] {
        m_lastCell = ControlId::CellIndex(id) + 1;
        m_hints.Typed(m_lastCell - 1, StepCell(m_lastCell, m_cellButtons));
    });
}

void CKavletDlg::typeCellValue(int id, int value)
{
    runStep(BoardChange::Edit, [this, id, value] {
        m_lastCell = ControlId::CellIndex(id) + 1;
        SetCellValue(m_lastCell, value, m_cellButtons);
        m_hints.Typed(m_lastCell - 1, value);
    });
}

void CKavletDlg::solve()
{
    runStep(BoardChange::Solve, [this] { Solve(*this); });
}

void CKavletDlg::clearGrid()
{
    runStep(BoardChange::Edit, [this] { OnClear(*this); });
}

void CKavletDlg::generate()
{
    runStep(BoardChange::Replace, [this] { OnGenerate(*this); });
}

void CKavletDlg::loadBoards()
{
    runStep(BoardChange::Replace, [this] { OnLoad(*this, m_files); });
}

// Save changes no cell but may mark a collision and refreshes the boxes.
void CKavletDlg::saveBoard()
{
    runStep(BoardChange::Edit, [this] { OnSave(*this, m_files); });
}

void CKavletDlg::copyBoard()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(OnCopyBoard(*this)));
}

void CKavletDlg::pasteBoard()
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    runStep(BoardChange::Replace, [this, &text] { OnPasteBoard(*this, text); });
}

void CKavletDlg::checkPuzzle()
{
    PuzzleCheck check;
    runStep(BoardChange::Edit, [this, &check] { check = OnCheckPuzzle(*this); });
    showAmbiguous(check.ambiguous);
}

// The digits written are the ones the puzzle did not hold: found, as after
// GO - Solve.
void CKavletDlg::showSolution()
{
    PuzzleCheck check;
    runStep(BoardChange::Solve, [this, &check] { check = OnShowSolution(*this); });
    showAmbiguous(check.ambiguous);
}

void CKavletDlg::showAbout()
{
    CAboutDlg about(this);
    about.exec();
}

void CKavletDlg::showHelp()
{
    CHelpDlg help(this);
    help.exec();
}
