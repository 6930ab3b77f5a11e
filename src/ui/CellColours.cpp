#include "ui/CellColours.h"

#include <QPalette>

CellColours CellColours::FromPalette(const QPalette& palette)
{
    CellColours c;
    c.text = palette.color(QPalette::ButtonText);
    c.face = palette.color(QPalette::Button);
    c.frame = palette.color(QPalette::Mid);
    const bool dark = c.text.lightness() > c.face.lightness();
    // Each text colour keeps a contrast of at least 4.5:1 on each ground, in
    // the light and the dark palette (tests/ui/tst_kavletlooks.cpp).
    c.faint = QColor(dark ? "#b4b4b4" : "#595959");
    c.found = QColor(dark ? "#8fc6ff" : "#0a4a94");
    c.tried = QColor(dark ? "#e2b0ff" : "#6b2f8a");
    c.mark = QColor(dark ? "#ffa39c" : "#a0101a");
    // The grounds, from the weakest: the focused cell's houses and digit,
    // where two solutions differ (amber), a digit that repeats (red, with a
    // red frame so that it does not rest on colour alone), and a hint's
    // cells in green: the proving cells the lightest, the cells that lose a
    // candidate stronger, the cell that gets the digit the strongest (the
    // last two also carry a corner mark, so that they do not rest on colour
    // alone).
    c.highlighted = QColor(dark ? "#28384c" : "#dbe6f3");
    c.ambiguous = QColor(dark ? "#4a3500" : "#ffdb70");
    c.conflict = QColor(dark ? "#5a1c1c" : "#ffd3d3");
    c.proof = QColor(dark ? "#1a3320" : "#dcf2df");
    c.target = QColor(dark ? "#2a4a30" : "#b8e6bf");
    c.placement = QColor(dark ? "#2c4e33" : "#a8deb1");
    c.ring = QColor(dark ? "#78aeed" : "#1c71d8");
    return c;
}
