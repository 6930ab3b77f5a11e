// The facts of a TrueType font that a PDF needs to embed it and set text in
// it: the metrics of its head, hhea, OS/2 and post tables and the advance of
// each character of Latin-1, found through its Unicode cmap. Reads the
// font's bytes only; a font without those tables is refused.
#pragma once

#include <array>
#include <string>

struct TrueTypeFont {
    std::string bytes;        // the whole font file, embedded as it is
    std::string postScriptName;
    int unitsPerEm = 1000;
    int bbox[4] = {};         // xMin, yMin, xMax, yMax in font units
    int ascent = 0;
    int descent = 0;          // negative below the baseline
    int capHeight = 0;
    int italicAngle = 0;      // whole degrees
    bool bold = false;
    // Advance widths in thousandths of the text size for the characters
    // U+0000..U+00FF; 0 where the font has no glyph.
    std::array<int, 256> widths{};

    // The width of a Latin-1 text at size points.
    double TextWidth(const std::string& latin1, double size) const;
};

// Reads a font from its file's bytes; false with a reason in error when
// they are not a TrueType font with the tables above.
bool ParseTrueTypeFont(std::string bytes, TrueTypeFont& font, std::string& error);
