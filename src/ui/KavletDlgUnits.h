// Dialog units: the dialogs are laid out in units of their font, so the
// positions keep their proportions whatever the font's pixel size. One
// horizontal unit is a quarter of the font's average letter width, one
// vertical unit an eighth of its height.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// The font every Kavlet dialog is laid out in: DejaVu Sans, 11 pixels
// (8 points at 96 dpi), which is installed with the program's packages.
QFont KavletDialogFont();

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);

    int X(int units) const;
    int Y(int units) const;
    QRect Rect(int x, int y, int width, int height) const;
    QSize Size(int width, int height) const;

private:
    double averageWidth_;
    int height_;
};
