/*
 * Reads a TrueType font's metrics for PDF embedding and, on request, flattens a glyph's outline
 * into line segments. ParseTrueTypeFont locates the tables, maps the 256 Latin-1 codes to glyphs
 * and stores widths in thousandths of an em, which TextWidth then adds up. It also keeps the bytes
 * and the outline tables' offsets in the font, and GlyphContours reads from those, so parsing must
 * have succeeded first. Both go through Reader, whose bad flag is sticky: a run of reads is made
 * and the flag tested afterwards.
 */
#include "formats/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// A bounds-checked big-endian view of the font's bytes: a read past the end
// sets bad and gives 0, so that a damaged table cannot take the reader
// outside the file.
struct Reader {
    const std::string& data;
    bool bad = false;

    std::uint32_t U(size_t at, int size)
    {
        if (at > data.size() || data.size() - at < static_cast<size_t>(size)) {
            bad = true;
            return 0;
        }
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = value << 8 | static_cast<unsigned char>(data[at + static_cast<size_t>(i)]);
        return value;
    }
    std::uint32_t U32(size_t at) { return U(at, 4); }
    unsigned U16(size_t at) { return U(at, 2); }
    // The narrowing gives the sign: 0xFFFE reads as -2.
    int S16(size_t at) { return static_cast<std::int16_t>(static_cast<std::uint16_t>(U(at, 2))); }
};

struct Table {
    size_t offset = 0;
    size_t length = 0;
    bool found = false;
};

Table FindTable(Reader& read, const char* tag)
{
    Table table;
    const unsigned count = read.U16(4);
    for (unsigned i = 0; i < count && !read.bad; ++i) {
        const size_t record = 12 + 16 * static_cast<size_t>(i);
        if (record + 16 > read.data.size())
            break;
        if (std::memcmp(read.data.data() + record, tag, 4) == 0) {
            table.offset = read.U32(record + 8);
            table.length = read.U32(record + 12);
            // Compared by subtraction so that offset plus length need not be formed. In a file of
            // 1000 bytes, offset 900 with length 100 is found and length 101 is not.
            table.found = table.offset <= read.data.size() && table.length <= read.data.size() - table.offset;
            return table;
        }
    }
    return table;
}

// The glyph of each code point below 256 through a format 4 subtable of the
// Unicode cmap (platform 3 encoding 1, or platform 0).
bool MapLatin1(Reader& read, const Table& cmap, std::array<unsigned, 256>& glyphs)
{
    const unsigned subtables = read.U16(cmap.offset + 2);
    size_t chosen = 0;
    for (unsigned i = 0; i < subtables; ++i) {
        const size_t record = cmap.offset + 4 + 8 * static_cast<size_t>(i);
        const unsigned platform = read.U16(record);
        const unsigned encoding = read.U16(record + 2);
        const size_t at = cmap.offset + read.U32(record + 4);
        // A later match replaces an earlier one; chosen stays 0 when there is none.
        if (read.U16(at) == 4 && ((platform == 3 && encoding == 1) || platform == 0))
            chosen = at;
    }
    if (chosen == 0 || read.bad)
        return false;
    // The table stores twice the segment count; four parallel arrays of 16-bit values follow, with
    // two bytes of padding after the first.
    const unsigned segments = read.U16(chosen + 6) / 2;
    const size_t ends = chosen + 14;
    const size_t starts = ends + 2 * segments + 2;
    const size_t deltas = starts + 2 * segments;
    const size_t offsets = deltas + 2 * segments;
    for (unsigned code = 0; code < 256; ++code) {
        glyphs[code] = 0;
        for (unsigned s = 0; s < segments; ++s) {
            // Segments are in order of their end codes, so the first that ends at or after code is
            // the one that can hold it; if it starts later, code has no glyph and stays 0.
            if (read.U16(ends + 2 * s) < code)
                continue;
            const unsigned start = read.U16(starts + 2 * s);
            if (start > code)
                break;
            const unsigned delta = read.U16(deltas + 2 * s);
            const size_t rangeAt = offsets + 2 * s;
            const unsigned range = read.U16(rangeAt);
            unsigned glyph = 0;
            if (range == 0) {
                // Deltas wrap at 65536: code 65 with delta 65507 gives glyph 36.
                glyph = (code + delta) & 0xFFFF;
            } else {
                // A non-zero range counts bytes from its own place in the table to the segment's
                // first glyph entry. Entry 0 means no glyph and must not be shifted by delta.
                glyph = read.U16(rangeAt + range + 2 * (code - start));
                if (glyph != 0)
                    glyph = (glyph + delta) & 0xFFFF;
            }
            glyphs[code] = glyph;
            break;
        }
    }
    return !read.bad;
}

// The PostScript name (name ID 6) in its Macintosh or Windows form.
std::string PostScriptName(Reader& read, const Table& name)
{
    const unsigned count = read.U16(name.offset + 2);
    const size_t strings = name.offset + read.U16(name.offset + 4);
    for (unsigned i = 0; i < count && !read.bad; ++i) {
        const size_t record = name.offset + 6 + 12 * static_cast<size_t>(i);
        if (read.U16(record + 6) != 6)
            continue;
        const unsigned platform = read.U16(record);
        const size_t length = read.U16(record + 8);
        const size_t at = strings + read.U16(record + 10);
        if (at > read.data.size() || read.data.size() - at < length)
            return std::string();
        std::string text;
        const size_t step = platform == 1 ? 1 : 2;
        // Two-byte text starts at its second byte, so the low half of each UTF-16 unit is taken.
        for (size_t k = step - 1; k < length; k += step) {
            const char ch = read.data[at + k];
            // PutFont writes the name unescaped after a slash, where a blank or delimiter would
            // end it.
            if (ch > ' ' && ch < 127 && std::strchr("[](){}<>/%", ch) == nullptr)
                text += ch;
        }
        if (!text.empty())
            return text;
    }
    return std::string();
}

}  // namespace

double TrueTypeFont::TextWidth(const std::string& latin1, double size) const
{
    long thousandths = 0;
    // unsigned char keeps bytes from 0x80 up as indexes of 128 to 255. Two characters 556 wide at
    // size 12 measure 13.344.
    for (unsigned char ch : latin1)
        thousandths += widths[ch];
    return static_cast<double>(thousandths) * size / 1000.0;
}

// On failure error says why and font is left partly filled.
bool ParseTrueTypeFont(std::string bytes, TrueTypeFont& font, std::string& error)
{
    font = TrueTypeFont();
    font.bytes = std::move(bytes);
    // Reader refers to font.bytes, so the move must come first.
    Reader read{font.bytes};
    const std::uint32_t version = read.U32(0);
    if (read.bad || (version != 0x00010000 && version != 0x74727565)) {
        error = "not a TrueType font";
        return false;
    }
    const Table head = FindTable(read, "head");
    const Table hhea = FindTable(read, "hhea");
    const Table hmtx = FindTable(read, "hmtx");
    const Table cmap = FindTable(read, "cmap");
    const Table os2 = FindTable(read, "OS/2");
    const Table post = FindTable(read, "post");
    const Table name = FindTable(read, "name");
    if (!head.found || !hhea.found || !hmtx.found || !cmap.found || !post.found || !name.found) {
        error = "a table of the font is missing";
        return false;
    }
    font.unitsPerEm = static_cast<int>(read.U16(head.offset + 18));
    for (int i = 0; i < 4; ++i)
        font.bbox[i] = read.S16(head.offset + 36 + 2 * static_cast<size_t>(i));
    font.bold = (read.U16(head.offset + 44) & 1) != 0;
    font.ascent = read.S16(hhea.offset + 4);
    font.descent = read.S16(hhea.offset + 6);
    const unsigned metrics = read.U16(hhea.offset + 34);
    // Fixed point with 16 fraction bits; the division drops the fraction, so -12.5 gives -12.
    font.italicAngle = static_cast<int>(static_cast<std::int32_t>(read.U32(post.offset + 4)) / 65536);
    font.postScriptName = PostScriptName(read, name);
    std::array<unsigned, 256>& glyphs = font.glyphs;
    // unitsPerEm is a divisor below, and metrics must be at least 1 for metrics - 1 to name an
    // entry.
    if (read.bad || font.unitsPerEm < 16 || metrics == 0 || !MapLatin1(read, cmap, glyphs) ||
        font.postScriptName.empty()) {
        error = "the font's tables are damaged";
        return false;
    }
    // The cap height of OS/2 from its version 2; before, the top of "H".
    const Table loca = FindTable(read, "loca");
    const Table glyf = FindTable(read, "glyf");
    font.capHeight = font.ascent;
    if (loca.found && glyf.found) {
        font.locaOffset = loca.offset;
        font.glyfOffset = glyf.offset;
        font.glyfLength = glyf.length;
        font.longOffsets = read.S16(head.offset + 50) == 1;
    }
    if (os2.found && read.U16(os2.offset) >= 2) {
        font.capHeight = read.S16(os2.offset + 88);
    } else if (loca.found && glyf.found && glyphs['H'] != 0) {
        const bool longOffsets = read.S16(head.offset + 50) == 1;
        // Short offsets are stored halved. The ten bytes tested next are the glyph's header, whose
        // last value is its top.
        const size_t at = longOffsets ? read.U32(loca.offset + 4 * static_cast<size_t>(glyphs['H']))
                                      : 2 * static_cast<size_t>(read.U16(loca.offset + 2 * static_cast<size_t>(glyphs['H'])));
        if (at + 10 <= glyf.length)
            font.capHeight = read.S16(glyf.offset + at + 8);
    }
    for (int code = 0; code < 256; ++code) {
        const unsigned glyph = glyphs[static_cast<size_t>(code)];
        if (glyph == 0)
            continue;
        // Glyphs past the last full metric share its advance.
        const unsigned entry = glyph < metrics ? glyph : metrics - 1;
        if (hmtx.length < 4 * static_cast<size_t>(entry) + 2)
            continue;
        const unsigned advance = read.U16(hmtx.offset + 4 * static_cast<size_t>(entry));
        // Half the divisor is added to round to the nearest: 1366 of 2048 units gives 667.
        font.widths[static_cast<size_t>(code)] = static_cast<int>((advance * 1000 + font.unitsPerEm / 2) / font.unitsPerEm);
    }
    // Tested again because the cap height and width reads came after the first test.
    if (read.bad) {
        error = "the font's tables are damaged";
        return false;
    }
    return true;
}

// True with no contours means a blank glyph; false means no glyph, one made of others, or damaged
// data, and may leave earlier contours in the vector. Each contour returned is a closed polyline
// whose last point repeats its first.
bool GlyphContours(const TrueTypeFont& font, unsigned char code, std::vector<std::vector<OutlinePoint>>& contours)
{
    contours.clear();
    const unsigned glyph = font.glyphs[code];
    if (glyph == 0 || font.glyfLength == 0)
        return false;
    Reader read{font.bytes};
    const size_t start = font.longOffsets ? read.U32(font.locaOffset + 4 * static_cast<size_t>(glyph))
                                          : 2 * static_cast<size_t>(read.U16(font.locaOffset + 2 * static_cast<size_t>(glyph)));
    const size_t end = font.longOffsets ? read.U32(font.locaOffset + 4 * static_cast<size_t>(glyph) + 4)
                                        : 2 * static_cast<size_t>(read.U16(font.locaOffset + 2 * static_cast<size_t>(glyph) + 2));
    if (read.bad || end < start || end > font.glyfLength)
        return false;
    if (end == start)
        return true;  // a blank glyph
    const size_t at = font.glyfOffset + start;
    const int count = read.S16(at);
    if (count < 0)
        return false;  // made of other glyphs
    std::vector<unsigned> ends;
    for (int i = 0; i < count; ++i)
        ends.push_back(read.U16(at + 10 + 2 * static_cast<size_t>(i)));
    // Contours share one run of points, so the last end gives the total.
    const size_t points = ends.empty() ? 0 : ends.back() + 1;
    size_t cursor = at + 10 + 2 * static_cast<size_t>(count);
    cursor += 2 + read.U16(cursor);  // the instructions
    // Flags, with their repeats.
    std::vector<unsigned> flags;
    while (flags.size() < points && !read.bad) {
        const unsigned flag = read.U(cursor++, 1);
        flags.push_back(flag);
        if (flag & 8) {
            // A repeat byte of 3 makes four points in all; the size test keeps a damaged count
            // within points.
            for (unsigned repeat = read.U(cursor++, 1); repeat > 0 && flags.size() < points; --repeat)
                flags.push_back(flag);
        }
    }
    // The coordinates, each a delta from the one before.
    std::vector<OutlinePoint> outline(points);
    // A failed read may leave flags shorter than points, so the loop is not entered then. All x
    // values come before the y values.
    for (int axis = 0; axis < 2 && !read.bad; ++axis) {
        const unsigned shortBit = axis == 0 ? 2 : 4;
        const unsigned sameBit = axis == 0 ? 16 : 32;
        int value = 0;
        for (size_t i = 0; i < points; ++i) {
            // For a one-byte delta sameBit is the sign, set for plus; for a two-byte one it means
            // no bytes and no change.
            if (flags[i] & shortBit) {
                const int delta = static_cast<int>(read.U(cursor++, 1));
                value += (flags[i] & sameBit) ? delta : -delta;
            } else if (!(flags[i] & sameBit)) {
                value += read.S16(cursor);
                cursor += 2;
            }
            (axis == 0 ? outline[i].x : outline[i].y) = value;
        }
    }
    if (read.bad || ends.empty() || ends.back() + 1 != points)
        return false;
    const double step = font.unitsPerEm / 100.0;
    size_t first = 0;
    for (unsigned last : ends) {
        // Ends must rise, or n would wrap round.
        if (last < first || last >= points)
            return false;
        const size_t n = last - first + 1;
        const auto on = [&](size_t k) { return (flags[first + k % n] & 1) != 0; };
        const auto point = [&](size_t k) { return outline[first + k % n]; };
        const auto middle = [](OutlinePoint a, OutlinePoint b) { return OutlinePoint{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
        // Start on a point on the curve (or between two off ones).
        size_t s = 0;
        while (s < n && !on(s))
            ++s;
        // Two off points in a row imply an on point midway between them.
        OutlinePoint begin = s < n ? point(s) : middle(point(0), point(1));
        if (s == n)
            s = 0;
        std::vector<OutlinePoint> contour{begin};
        OutlinePoint current = begin;
        // k runs to n, so the walk comes back to the start and closes the contour.
        for (size_t k = 1; k <= n; ++k) {
            const size_t i = s + k;
            if (on(i)) {
                current = point(i);
                contour.push_back(current);
                continue;
            }
            const OutlinePoint control = point(i);
            const OutlinePoint to = on(i + 1) ? point(i + 1) : middle(control, point(i + 1));
            // The control polygon's length, summed along the axes, is at least the curve's. With
            // 1000 units per em, 300 units give 30 pieces.
            const double length = std::abs(control.x - current.x) + std::abs(control.y - current.y) +
                                  std::abs(to.x - control.x) + std::abs(to.y - control.y);
            // At most 64 pieces, however far a damaged font throws its points.
            const int pieces = std::clamp(static_cast<int>(length / step), 2, 64);
            for (int p = 1; p <= pieces; ++p) {
                const double t = static_cast<double>(p) / pieces;
                const double u = 1 - t;
                contour.push_back({u * u * current.x + 2 * u * t * control.x + t * t * to.x,
                                   u * u * current.y + 2 * u * t * control.y + t * t * to.y});
            }
            current = to;
            // The curve already ended on that point, so it is not visited again.
            if (on(i + 1))
                ++k;
        }
        contours.push_back(contour);
        first = last + 1;
    }
    return true;
}
