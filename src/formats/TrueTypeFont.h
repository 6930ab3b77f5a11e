// The facts of a TrueType font that a PDF needs to embed it and set text in
// it: the metrics of its head, hhea, OS/2 and post tables and the advance of
// each character of Latin-1, found through its Unicode cmap. Reads the
// font's bytes only; a font without those tables is refused.
#pragma once

#include <array>
#include <string>
#include <vector>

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

    // The glyph of each of those characters, 0 for none.
    std::array<unsigned, 256> glyphs{};
    // Where the glyph outlines stand in bytes (0 length: none).
    size_t locaOffset = 0;
    size_t glyfOffset = 0;
    size_t glyfLength = 0;
    bool longOffsets = false;

    // The width of a Latin-1 text at size points.
    double TextWidth(const std::string& latin1, double size) const;
};

// A point of an outline in font units, y up.
struct OutlinePoint {
    double x = 0;
    double y = 0;
};

// The closed contours of a character's glyph, its quadratic curves cut into
// short lines (about a hundredth of an em); false for a glyph made of other
// glyphs or a damaged one, empty for a blank one.
bool GlyphContours(const TrueTypeFont& font, unsigned char code, std::vector<std::vector<OutlinePoint>>& contours);

// Reads a font from its file's bytes; false with a reason in error when
// they are not a TrueType font with the tables above.
bool ParseTrueTypeFont(std::string bytes, TrueTypeFont& font, std::string& error);
