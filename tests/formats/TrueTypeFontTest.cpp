// The TrueType reader on the DejaVu fonts the booklet embeds, held to their
// published advance widths, and on damaged copies of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Puzzles.h"
#include "formats/TrueTypeFont.h"

namespace {

const std::string kFolder = "/usr/share/fonts/truetype/dejavu/";

TrueTypeFont Load(const std::string& name)
{
    TrueTypeFont font;
    std::string error;
    EXPECT_TRUE(ParseTrueTypeFont(ReadFile(kFolder + name), font, error)) << name << ": " << error;
    return font;
}

}  // namespace

// DejaVu Sans's advances in thousandths of an em, as other PDF writers'
// width tables give them (2048 units an em, rounded).
TEST(TrueTypeFont, DejaVuMetricsAndWidths)
{
    struct Case {
        std::string file;
        std::string name;
        bool bold;
        std::vector<std::pair<unsigned char, int>> widths;
    };
    const std::vector<Case> cases = {
        {"DejaVuSans.ttf", "DejaVuSans", false, {{' ', 318}, {'0', 636}, {'9', 636}, {'A', 684}, {'i', 278}, {'W', 989}, {0xE9, 615}, {0xB7, 318}}},
        {"DejaVuSans-Bold.ttf", "DejaVuSans-Bold", true, {{' ', 348}, {'0', 696}, {'A', 774}}},
    };
    for (const Case& c : cases) {
        const TrueTypeFont font = Load(c.file);
        EXPECT_EQ(font.postScriptName, c.name);
        EXPECT_EQ(font.unitsPerEm, 2048);
        EXPECT_EQ(font.bold, c.bold);
        EXPECT_GT(font.ascent, 0);
        EXPECT_LT(font.descent, 0);
        EXPECT_GT(font.capHeight, 0);
        EXPECT_LT(font.capHeight, font.ascent);
        EXPECT_EQ(font.italicAngle, 0);
        for (const auto& [code, width] : c.widths)
            EXPECT_EQ(font.widths[code], width) << c.file << " code " << int(code);
        EXPECT_EQ(font.widths[7], 0) << "a control code has no glyph";
        EXPECT_DOUBLE_EQ(font.TextWidth("00", 10), 2 * font.widths['0'] / 100.0);
    }
}

// A font cut short anywhere, or with bytes overwritten, is refused or read
// within its bytes, never past them (the sanitizer builds hold that).
TEST(TrueTypeFont, DamagedFontIsReadWithinItsBytes)
{
    const std::string whole = ReadFile(kFolder + "DejaVuSans.ttf");
    ASSERT_GT(whole.size(), 100000u);
    TrueTypeFont font;
    std::string error;
    for (size_t size : {size_t(0), size_t(3), size_t(12), size_t(100), size_t(400), size_t(4000), whole.size() / 2}) {
        EXPECT_FALSE(ParseTrueTypeFont(whole.substr(0, size), font, error)) << size;
        EXPECT_FALSE(error.empty());
    }
    unsigned state = 12345;
    for (int round = 0; round < 200; ++round) {
        std::string damaged = whole.substr(0, 20000);
        for (int k = 0; k < 8; ++k) {
            state = state * 1103515245u + 12345u;
            damaged[(state >> 8) % 600] = static_cast<char>(state >> 24);
        }
        ParseTrueTypeFont(damaged, font, error);
    }
    EXPECT_FALSE(ParseTrueTypeFont("OTTO" + whole.substr(4), font, error)) << "a CFF font is not TrueType";

    // Outlines: the digits' glyphs with bytes overwritten, and the font cut
    // inside its glyph table.
    TrueTypeFont good;
    ASSERT_TRUE(ParseTrueTypeFont(whole, good, error));
    std::vector<std::vector<OutlinePoint>> contours;
    ASSERT_TRUE(GlyphContours(good, '8', contours));
    EXPECT_EQ(contours.size(), 3u) << "an 8 is one outer and two inner contours";
    ASSERT_TRUE(GlyphContours(good, ' ', contours));
    EXPECT_TRUE(contours.empty()) << "a blank has no contour";
    for (int round = 0; round < 300; ++round) {
        TrueTypeFont damaged = good;
        for (int k = 0; k < 6; ++k) {
            state = state * 1103515245u + 12345u;
            const size_t at = damaged.glyfOffset + (state >> 8) % damaged.glyfLength;
            damaged.bytes[at] = static_cast<char>(state >> 24);
        }
        for (char digit = '0'; digit <= '9'; ++digit)
            GlyphContours(damaged, static_cast<unsigned char>(digit), contours);
    }
    TrueTypeFont cut = good;
    cut.bytes.resize(good.glyfOffset + good.glyfLength / 3);
    for (char digit = '0'; digit <= '9'; ++digit)
        GlyphContours(cut, static_cast<unsigned char>(digit), contours);
}
