#include "ui/KavletDlgCell.h"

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
