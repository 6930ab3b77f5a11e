#include "ui/KavletBoardPage.h"

#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>

#include <algorithm>

QRect BoardArea(QPushButton* const cells[81])
{
    QRect area;
    for (int i = 0; i < 81; ++i)
        area = area.united(cells[i]->geometry());
    return area;
}

void PaintBoardPage(QPainter& painter, const QPaintDevice& device, QWidget& dialog, const QRect& board,
                    const QString& caption)
{
    const double width = device.width();
    const double height = device.height();
    const double margin = width * 0.08;
    // As wide as the margins allow, and no more than two thirds of the page
    // high, so that the caption has room under it.
    const double scale = std::min((width - 2 * margin) / board.width(), (height * 2 / 3) / board.height());
    const double left = (width - board.width() * scale) / 2;
    // Drawn once into a picture four times the screen's size, so that the
    // preview, the printer and the PDF get the same pixels.
    constexpr int kDetail = 4;
    QImage picture(board.size() * kDetail, QImage::Format_RGB32);
    picture.setDevicePixelRatio(kDetail);
    picture.fill(Qt::white);
    {
        QPainter onPicture(&picture);
        dialog.render(&onPicture, QPoint(0, 0), QRegion(board), QWidget::DrawChildren);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(left, margin, board.width() * scale, board.height() * scale), picture);
    painter.restore();
    if (caption.isEmpty())
        return;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(12);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRectF below(margin, margin + board.height() * scale + margin / 2, width - 2 * margin, height / 6);
    painter.drawText(below, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, caption);
}
