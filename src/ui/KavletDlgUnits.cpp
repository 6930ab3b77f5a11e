#include "ui/KavletDlgUnits.h"

#include <QFontMetricsF>
#include <QtMath>

QFont KavletDialogFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    return font;
}

DialogUnits::DialogUnits(const QFont& font)
{
    const QFontMetricsF metrics(font);
    averageWidth_ = metrics.horizontalAdvance(
                        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"))
                    / 52.0;
    height_ = qCeil(metrics.height());
}

int DialogUnits::X(int units) const
{
    return qRound(units * averageWidth_ / 4.0);
}

int DialogUnits::Y(int units) const
{
    return qRound(units * height_ / 8.0);
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const
{
    // Position and size are converted apart, so that controls of one size
    // in units come out the same size in pixels.
    return QRect(QPoint(X(x), Y(y)), Size(width, height));
}

QSize DialogUnits::Size(int width, int height) const
{
    return QSize(X(width), Y(height));
}
