// The board's history and its looks: every command runs as one undo step,
// taken as snapshots through the control surface before and after it; the
// cells' kinds, descriptions and the tooltips follow each step. Also the
// board keys: undo, redo, copy and paste while no edit box has the focus.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <iterator>

#include "commands/Clipboard.h"
#include "board/CellText.h"
#include "session/MessageMeanings.h"
#include "ui/KavletDlg.h"

void CKavletDlg::runStep(BoardChange change, const std::function<void()>& command)
{
    const BoardSnapshot before = TakeSnapshot(*this, m_kinds);
    {
        const PaintThrottle::Command held(m_throttle);
        command();
    }
    BoardSnapshot after = TakeSnapshot(*this, m_kinds);
    if (!std::equal(std::begin(before.cells), std::end(before.cells), std::begin(after.cells)))
        clearAmbiguous();
    UpdateKinds(m_kinds, before.cells, after.cells, change);
    std::copy(std::begin(m_kinds), std::end(m_kinds), std::begin(after.kinds));
    m_history.Record(before, after);
    showBoardLooks();
}

void CKavletDlg::showSnapshot(const BoardSnapshot* snapshot)
{
    if (!snapshot)
        return;
    RestoreSnapshot(*snapshot, *this, m_kinds);
    clearAmbiguous();
    showBoardLooks();
}

void CKavletDlg::undo()
{
    showSnapshot(m_history.Undo());
}

void CKavletDlg::redo()
{
    showSnapshot(m_history.Redo());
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

void CKavletDlg::typeCellValue(int id, int value)
{
    runStep(BoardChange::Edit, [this, id, value] {
        m_lastCell = id - 1006 + 1;
        SetCellValue(m_lastCell, value, m_cellButtons);
    });
}

void CKavletDlg::moveCellFocus(int id, int rows, int cols)
{
    const int r = (id - 1006) / 9 + rows;
    const int c = (id - 1006) % 9 + cols;
    if (r < 0 || r > 8 || c < 0 || c > 8)
        return;
    cellButton(9 * r + c)->setFocus(Qt::OtherFocusReason);
}

void CKavletDlg::showBoardLooks()
{
    for (int i = 0; i < 81; ++i) {
        QPushButton* cell = cellButton(i);
        const int kind = static_cast<int>(m_kinds[i]);
        if (m_shownKinds[i] != kind) {
            m_shownKinds[i] = kind;
            cell->setProperty("kind", QByteArray(KindName(m_kinds[i])));
            // A style sheet reads a dynamic property only when the widget
            // is polished again.
            cell->style()->unpolish(cell);
            cell->style()->polish(cell);
            cell->update();
        }
        const QString text = cell->text();
        if (text != m_describedTexts[i] || cell->accessibleDescription().isEmpty()) {
            m_describedTexts[i] = text;
            cell->setAccessibleDescription(QString::fromStdString(CellDescription(text.toStdString())));
        }
    }
    auto* message = findChild<QLineEdit*>(QStringLiteral("1097"), Qt::FindDirectChildrenOnly);
    message->setToolTip(QString::fromStdString(MessageMeaning(message->text().toStdString())));
}

bool CKavletDlg::boardKey(QKeyEvent* event)
{
    // While an edit box has the focus, these keys are its own.
    QWidget* focus = focusWidget();
    auto* combo = qobject_cast<QComboBox*>(focus);
    if (qobject_cast<QLineEdit*>(focus) || (combo && combo->isEditable()))
        return false;
    const QKeyCombination key = event->keyCombination();
    const Qt::KeyboardModifiers control = Qt::ControlModifier;
    if (key == QKeyCombination(control, Qt::Key_Z)) {
        undo();
    } else if (key == QKeyCombination(control | Qt::ShiftModifier, Qt::Key_Z)
               || key == QKeyCombination(control, Qt::Key_Y)) {
        redo();
    } else if (key == QKeyCombination(control, Qt::Key_C)) {
        copyBoard();
    } else if (key == QKeyCombination(control, Qt::Key_V)) {
        pasteBoard();
    } else {
        return checkKey(event);
    }
    return true;
}
