#include "ui/KavletDlgCell.h"

#include <QKeyEvent>
#include <QApplication>
#include <QPainter>

#include <algorithm>

CCellButton::CCellButton(QWidget* parent) : QPushButton(parent)
{
    // Every paint covers the whole cell, so what lies behind it (the board's
    // frame, the dialog) need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CCellButton::setColours(const CellColours* colours)
{
    m_colours = colours;
    update();
}

void CCellButton::setLook(const CellLook& look)
{
    if (look == m_look)
        return;
    m_look = look;
    update();
}

const CellColours& CCellButton::colours() const
{
    if (m_colours)
        return *m_colours;
    static const CellColours standard = CellColours::FromPalette(QApplication::palette());
    return standard;
}

QColor CCellButton::groundColour() const
{
    // The strongest mark wins: a hint's, a repeat, two solutions, the
    // focused cell's houses, a press.
    const CellColours& c = colours();
    if (m_look.hint == HintMark::Placement)
        return c.placement;
    if (m_look.hint == HintMark::Target)
        return c.target;
    if (m_look.hint == HintMark::Proof)
        return c.proof;
    if (m_look.conflict)
        return c.conflict;
    if (m_look.ambiguous)
        return c.ambiguous;
    if (m_look.highlighted || isDown())
        return c.highlighted;
    return c.face;
}

QColor CCellButton::textColour() const
{
    const CellColours& c = colours();
    switch (m_look.kind) {
    case CellKind::Empty:
        return c.faint;
    case CellKind::Found:
        return c.found;
    case CellKind::Tried:
        return c.tried;
    case CellKind::Mark:
        return c.mark;
    case CellKind::Given:
        break;
    }
    return c.text;
}

void CCellButton::paintEvent(QPaintEvent*)
{
    // Painted by hand: a ground, a frame and a digit are all a cell is, and
    // the board repaints many cells at every step of a command.
    const CellColours& c = colours();
    QPainter painter(this);
    const QRect area = rect();
    // The frame: the focus ring two pixels wide, else one pixel, red on a
    // repeated digit.
    const int frameWidth = hasFocus() ? 2 : 1;
    painter.fillRect(area, hasFocus() ? c.ring : m_look.conflict ? c.mark : c.frame);
    painter.fillRect(area.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth), groundColour());
    drawHintMark(painter, area.adjusted(frameWidth, frameWidth, -frameWidth, -frameWidth));
    // An empty cell with candidates on show draws them instead of its 0.
    if (m_look.candidates != 0) {
        drawCandidates(painter);
        return;
    }
    const bool bold = m_look.kind == CellKind::Given || m_look.kind == CellKind::Mark;
    const bool italic = m_look.kind == CellKind::Tried;
    const QString shown = text().trimmed();
    const QString key = QLatin1Char(bold ? 'b' : italic ? 'i' : 'n') + shown;
    QFont digitFont = font();
    digitFont.setBold(bold);
    digitFont.setItalic(italic);
    // The cells all have the dialog's font: the style and the text tell
    // the layout.
    auto laidOut = c.laidOut.find(key);
    if (laidOut == c.laidOut.end()) {
        QStaticText digit(shown);
        digit.setTextFormat(Qt::PlainText);
        digit.prepare(QTransform(), digitFont);
        laidOut = c.laidOut.insert(key, digit);
    }
    const QSizeF size = laidOut->size();
    painter.setFont(digitFont);
    painter.setPen(textColour());
    painter.drawStaticText(QPointF((area.width() - size.width()) / 2.0, (area.height() - size.height()) / 2.0),
                           *laidOut);
}

void CCellButton::drawHintMark(QPainter& painter, const QRect& inside) const
{
    // A corner in the text's colour: a large one at the top left for the
    // cell that gets the digit, a small one at the top right for a cell
    // that loses a candidate.
    if (m_look.hint != HintMark::Placement && m_look.hint != HintMark::Target)
        return;
    const bool placement = m_look.hint == HintMark::Placement;
    const int side = std::max(4, inside.width() / (placement ? 4 : 6));
    QPolygon corner;
    if (placement)
        corner << inside.topLeft() << inside.topLeft() + QPoint(side, 0) << inside.topLeft() + QPoint(0, side);
    else
        corner << inside.topRight() << inside.topRight() - QPoint(side, 0) << inside.topRight() + QPoint(0, side);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(textColour());
    painter.drawPolygon(corner);
    painter.restore();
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
        if (!(m_look.candidates & (1u << d)))
            continue;
        const QRectF place(area.left() + area.width() * ((d - 1) % 3) / 3.0,
                           area.top() + area.height() * ((d - 1) / 3) / 3.0, area.width() / 3.0, area.height() / 3.0);
        QFont digitFont = small;
        digitFont.setStrikeOut((m_look.struck & (1u << d)) != 0);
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
