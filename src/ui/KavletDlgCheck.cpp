// Check puzzle and Show solution on the dialog: each one undo step, and the
// cells where the first two solutions differ marked with the dynamic
// property "ambiguous", which the cell style sheet paints, until the board
// next changes. Also their keys, Ctrl+K and Ctrl+Shift+K.
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "commands/CheckPuzzle.h"
#include "ui/KavletDlg.h"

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

void CKavletDlg::showAmbiguous(const bool ambiguous[81])
{
    for (int i = 0; i < 81; ++i) {
        if (m_shownAmbiguous[i] == ambiguous[i])
            continue;
        m_shownAmbiguous[i] = ambiguous[i];
        m_ambiguousCells += ambiguous[i] ? 1 : -1;
        QPushButton* cell = cellButton(i);
        cell->setProperty("ambiguous", ambiguous[i]);
        // A style sheet reads a dynamic property only when the widget is
        // polished again.
        cell->style()->unpolish(cell);
        cell->style()->polish(cell);
        cell->update();
    }
}

void CKavletDlg::clearAmbiguous()
{
    if (m_ambiguousCells == 0)
        return;
    const bool none[81] = {};
    showAmbiguous(none);
}

bool CKavletDlg::checkKey(QKeyEvent* event)
{
    const QKeyCombination key = event->keyCombination();
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_K)) {
        checkPuzzle();
    } else if (key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_K)) {
        showSolution();
    } else {
        return false;
    }
    return true;
}
