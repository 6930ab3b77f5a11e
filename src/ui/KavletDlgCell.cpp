#include "ui/KavletDlgCell.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

CCellButton::CCellButton(QWidget* parent) : QPushButton(parent) {}

void CCellButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = option.text.trimmed();
    painter.drawControl(QStyle::CE_PushButton, option);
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
