// The colours of the board's cells, made from a palette, and the digits
// they draw, laid out once.
#pragma once

#include <QColor>
#include <QHash>
#include <QStaticText>

class QPalette;

// The colours cells paint with, made from the dialog's palette so that they
// stay readable in a dark one, and the digits laid out in the cells' font.
struct CellColours {
    static CellColours FromPalette(const QPalette& palette);

    QColor face, frame, text;           // from the palette
    QColor faint, found, tried, mark;   // the kinds' texts
    QColor highlighted, ambiguous, conflict, proof, target, placement;  // the grounds
    QColor ring;                        // the focus

    // The texts drawn so far, by their font's style and their text: a board
    // shows few, and laying a text out costs far more than drawing it.
    // Made anew with the colours when the palette or the font changes.
    mutable QHash<QString, QStaticText> laidOut;
};
