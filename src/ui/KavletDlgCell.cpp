#include "ui/KavletDlgCell.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <QStyleOptionButton>
#include <QStylePainter>

CCellButton::CCellButton(QWidget* parent) : QPushButton(parent) {}

void CCellButton::setCandidates(quint16 candidates, quint16 struck)
{
    if (candidates == m_candidates && struck == m_struck)
        return;
    m_candidates = candidates;
    m_struck = struck;
    update();
}

void CCellButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = option.text.trimmed();
    // An empty cell with candidates on show draws them instead of its 0.
    if (m_candidates != 0)
        option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    if (m_candidates != 0)
        drawCandidates(painter);
}

void CCellButton::drawCandidates(QPainter& painter) const
{
    // Digit d sits at row (d-1)/3, column (d-1)%3 of a small 3 x 3 grid:
    // 1 at the top left, 9 at the bottom right.
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    QFont small = font();
    small.setBold(false);
    // A third of the cell a digit, as large as that leaves room for.
    small.setPixelSize(std::max(6, static_cast<int>(area.height() / 3.0 + 0.5)));
    // In the text colour of the dialog: an empty cell's own colour is faint.
    const QWidget* owner = parentWidget() ? parentWidget() : this;
    painter.setPen(owner->palette().color(QPalette::ButtonText));
    for (int d = 1; d <= 9; ++d) {
        if (!(m_candidates & (1u << d)))
            continue;
        const QRectF place(area.left() + area.width() * ((d - 1) % 3) / 3.0,
                           area.top() + area.height() * ((d - 1) / 3) / 3.0, area.width() / 3.0, area.height() / 3.0);
        QFont digitFont = small;
        digitFont.setStrikeOut((m_struck & (1u << d)) != 0);
        painter.setFont(digitFont);
        painter.drawText(place, Qt::AlignCenter, QString::number(d));
    }
}

void CCellButton::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Some layouts need Shift for the digits; Shift with a digit's key on
    // others gives another key altogether.
    if (key >= Qt::Key_0 && key <= Qt::Key_9 && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier)) {
        Q_EMIT valueTyped(key - Qt::Key_0);
        return;
    }
    if (modifiers == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            Q_EMIT valueTyped(0);
            return;
        case Qt::Key_Left:
            Q_EMIT moveRequested(0, -1);
            return;
        case Qt::Key_Right:
            Q_EMIT moveRequested(0, 1);
            return;
        case Qt::Key_Up:
            Q_EMIT moveRequested(-1, 0);
            return;
        case Qt::Key_Down:
            Q_EMIT moveRequested(1, 0);
            return;
        default:
            break;
        }
    }
    QPushButton::keyPressEvent(event);
}
