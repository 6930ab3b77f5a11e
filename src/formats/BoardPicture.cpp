/*
 * Draws one board in two ways, as SVG text and as a grey raster that EncodePng wraps into a PNG.
 * Both take line places and widths from GridLines and the digit size from DigitSize, so a change
 * there moves both pictures together. DrawBoard starts from white, paints the grid, then lets
 * FillGlyph darken the pixels each digit covers. FillGlyph turns a glyph's outline into directed
 * edges and fills between their crossings, scanline by scanline.
 */
#include "formats/BoardPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "formats/Deflate.h"

namespace {

// The lines of the grid: every cell's edge thin, the boxes' and the frame's
// thick. Their offsets from the margin, in pixels, and widths.
struct GridLine {
    int at;
    int width;
};

std::vector<GridLine> GridLines(const PictureGeometry& geometry)
{
    std::vector<GridLine> lines;
    // A cell of 48 gives 48 / 16 = 3 pixels; the floor of 2 keeps thick lines apart from the
    // 1-pixel ones in small pictures.
    const int thick = std::max(2, geometry.cell / 16);
    // Ten lines bound nine cells; 0, 3, 6 and 9 are the thick ones.
    for (int i = 0; i <= 9; ++i)
        lines.push_back({i * geometry.cell, i % 3 == 0 ? thick : 1});
    return lines;
}

// In pixels per em: a cell of 48 gives 29.76. The SVG's font size and the raster's glyph scale
// must both come from here to match.
double DigitSize(const PictureGeometry& geometry)
{
    return geometry.cell * 0.62;
}

// Draws the glyph of code in black, at size pixels, its advance centred on
// centreX and its cap height on centreY.
void FillGlyph(const TrueTypeFont& font, unsigned char code, double size, double centreX, double centreY,
               GreyImage& image)
{
    std::vector<std::vector<OutlinePoint>> contours;
    if (!GlyphContours(font, code, contours))
        return;
    const double scale = size / font.unitsPerEm;
    // Widths count in thousandths of the em, so dividing by 2000 gives half the advance: a width
    // of 600 at size 30 starts 9 pixels left of the centre.
    const double left = centreX - font.widths[code] * size / 2000.0;
    // Image rows grow downwards while font heights grow upwards, so the baseline lies half the cap
    // height below the centre, and the outline's y is subtracted from it below.
    const double baseline = centreY + font.capHeight * scale / 2;
    struct Edge {
        double x0, y0, x1, y1;
        int winding;
    };
    std::vector<Edge> edges;
    double top = 1e9, bottom = -1e9;
    for (const auto& contour : contours) {
        // The second half of the condition adds the closing edge, from the last point back to the
        // first through the modulo: four points give edges 0-1, 1-2, 2-3 and 3-0. Writing i + 1
        // instead of size() - 1 keeps an empty contour from wrapping round.
        for (size_t i = 0; i + 1 < contour.size() || (i + 1 == contour.size() && contour.size() > 2); ++i) {
            const OutlinePoint& a = contour[i];
            const OutlinePoint& b = contour[(i + 1) % contour.size()];
            const double x0 = left + a.x * scale, y0 = baseline - a.y * scale;
            const double x1 = left + b.x * scale, y1 = baseline - b.y * scale;
            // A level edge crosses no scanline, and keeping it would divide by zero where
            // crossings are computed.
            if (y0 == y1)
                continue;
            // Edges are stored with the smaller y first, which the range test below relies on;
            // winding keeps the direction the outline really ran.
            edges.push_back(y0 < y1 ? Edge{x0, y0, x1, y1, 1} : Edge{x1, y1, x0, y0, -1});
            top = std::min({top, y0, y1});
            bottom = std::max({bottom, y0, y1});
        }
    }
    // Four scanlines a pixel row; along each, the spans of non-zero winding
    // add their exact width to the pixels they cover.
    constexpr int kSub = 4;
    // Rows are clipped to the image. Without edges, top and bottom keep their starting values, the
    // first row lies past the last, and nothing is drawn.
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(image.height - 1, static_cast<int>(std::ceil(bottom)));
    std::vector<double> ink(static_cast<size_t>(image.width));
    std::vector<std::pair<double, int>> crossings;
    for (int row = firstRow; row <= lastRow; ++row) {
        std::fill(ink.begin(), ink.end(), 0.0);
        for (int sub = 0; sub < kSub; ++sub) {
            // Samples sit in the middle of each quarter: row 10 is cut at 10.125, 10.375, 10.625
            // and 10.875.
            const double y = row + (sub + 0.5) / kSub;
            crossings.clear();
            for (const Edge& e : edges) {
                // The lower end is excluded, so a corner shared by two edges that run on downwards
                // counts once; counting it twice would upset the winding for the rest of the
                // scanline.
                if (y < e.y0 || y >= e.y1)
                    continue;
                crossings.push_back({e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0), e.winding});
            }
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            // After crossing k is added, the winding holds up to crossing k + 1. A hole whose
            // contour runs against the outer one brings the sum back to 0 and stays unpainted.
            for (size_t k = 0; k + 1 < crossings.size(); ++k) {
                winding += crossings[k].second;
                if (winding == 0)
                    continue;
                const double from = std::max(0.0, crossings[k].first);
                const double to = std::min(static_cast<double>(image.width), crossings[k + 1].first);
                // Each pixel gets the part of its width the span covers: a span from 2.25 to 4.5
                // gives 0.75, 1 and 0.5 to pixels 2, 3 and 4, each divided by the four scanlines.
                for (int x = static_cast<int>(from); x < image.width && x < to; ++x)
                    ink[static_cast<size_t>(x)] += (std::min(to, x + 1.0) - std::max(from, static_cast<double>(x))) / kSub;
            }
        }
        unsigned char* line = &image.pixels[static_cast<size_t>(row) * static_cast<size_t>(image.width)];
        for (int x = 0; x < image.width; ++x) {
            // The cap stops rounding in the sums from giving a negative grey. Ink scales what is
            // already there: half cover turns 255 into 128, and a black grid pixel stays black.
            const double covered = std::min(1.0, ink[static_cast<size_t>(x)]);
            const int value = static_cast<int>(std::lround(line[x] * (1 - covered)));
            line[x] = static_cast<unsigned char>(value);
        }
    }
}

// Most significant byte first, the order PNG requires whatever the machine's own.
void PutUint32(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void PutChunk(std::string& out, const char* type, const std::string& data)
{
    // The length counts the data alone, while the checksum below covers the type and the data.
    PutUint32(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    PutUint32(out, Crc32(0, typed.data(), typed.size()));
}

}  // namespace

std::string BoardSvg(const Luach& board, const Luach& givens, PictureGeometry geometry, const TrueTypeFont& regular,
                     const TrueTypeFont& bold)
{
    const int side = geometry.Side();
    const int margin = geometry.Margin();
    const std::string size = std::to_string(side);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    out += "<rect width=\"" + size + "\" height=\"" + size + "\" fill=\"#ffffff\"/>\n";
    out += "<g stroke=\"#000000\" stroke-linecap=\"square\">\n";
    for (const GridLine& line : GridLines(geometry)) {
        // Odd widths on the pixel's middle, so that a 1-pixel line stays sharp.
        const std::string at = std::to_string(margin + line.at) + (line.width % 2 ? ".5" : "");
        const std::string from = std::to_string(margin);
        const std::string to = std::to_string(margin + 9 * geometry.cell);
        const std::string width = std::to_string(line.width);
        out += "<line x1=\"" + at + "\" y1=\"" + from + "\" x2=\"" + at + "\" y2=\"" + to + "\" stroke-width=\"" + width +
               "\"/>\n";
        out += "<line x1=\"" + from + "\" y1=\"" + at + "\" x2=\"" + to + "\" y2=\"" + at + "\" stroke-width=\"" + width +
               "\"/>\n";
    }
    out += "</g>\n<g font-family=\"DejaVu Sans, sans-serif\" font-size=\"" + std::to_string(DigitSize(geometry)) +
           "\" text-anchor=\"middle\" fill=\"#000000\">\n";
    for (int i = 0; i < 81; ++i) {
        const int digit = board.cells[i];
        if (digit < 1 || digit > 9)
            continue;
        // The digit is 1-9 here, so an empty given never matches, and a cell whose digit differs
        // from its given is drawn regular.
        const bool given = givens.cells[i] == digit;
        const TrueTypeFont& font = given ? bold : regular;
        const double x = margin + (i % 9 + 0.5) * geometry.cell;
        // SVG places text by its baseline, hence the same half cap height downwards as in
        // FillGlyph.
        const double y = margin + (i / 9 + 0.5) * geometry.cell + font.capHeight * DigitSize(geometry) / font.unitsPerEm / 2;
        char position[64];
        std::snprintf(position, sizeof position, "x=\"%.1f\" y=\"%.1f\"", x, y);
        out += std::string("<text ") + position + (given ? " font-weight=\"bold\"" : "") + ">" +
               static_cast<char>('0' + digit) + "</text>\n";
    }
    out += "</g>\n</svg>\n";
    return out;
}

GreyImage DrawBoard(const Luach& board, const Luach& givens, PictureGeometry geometry, const TrueTypeFont& regular,
                    const TrueTypeFont& bold)
{
    GreyImage image;
    image.width = image.height = geometry.Side();
    image.pixels.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), 255);
    const int margin = geometry.Margin();
    const int end = margin + 9 * geometry.cell;
    for (const GridLine& line : GridLines(geometry)) {
        // The pixels the SVG's line covers: centred on the line's place,
        // and past the corners by half its width.
        const int from = margin + line.at - line.width / 2;
        // With a cell of 48, the margin is 24 and the first line, 3 wide, fills pixels 23 to 25,
        // centred on the 24.5 the SVG uses.
        for (int w = 0; w < line.width; ++w) {
            const int at = from + w;
            for (int t = margin - line.width / 2; t < end - line.width / 2 + line.width; ++t) {
                // The image is square, so one test covers both writes below: the vertical line and
                // its mirror, the horizontal one.
                if (at < 0 || at >= image.width || t < 0 || t >= image.height)
                    continue;
                image.pixels[static_cast<size_t>(t) * static_cast<size_t>(image.width) + static_cast<size_t>(at)] = 0;
                image.pixels[static_cast<size_t>(at) * static_cast<size_t>(image.width) + static_cast<size_t>(t)] = 0;
            }
        }
    }
    for (int i = 0; i < 81; ++i) {
        const int digit = board.cells[i];
        if (digit < 1 || digit > 9)
            continue;
        const TrueTypeFont& font = givens.cells[i] == digit ? bold : regular;
        FillGlyph(font, static_cast<unsigned char>('0' + digit), DigitSize(geometry),
                  margin + (i % 9 + 0.5) * geometry.cell, margin + (i / 9 + 0.5) * geometry.cell, image);
    }
    return image;
}

std::string EncodePng(const GreyImage& image)
{
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    PutUint32(header, static_cast<std::uint32_t>(image.width));
    PutUint32(header, static_cast<std::uint32_t>(image.height));
    // The explicit length matters: taken as a plain C string, the bytes would end at the first
    // zero.
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8 bits, grey, deflate, adaptive filters, no interlace
    PutChunk(out, "IHDR", header);
    // Each row with filter 0 (none) before it.
    std::string rows;
    // One byte more than the width per row, for the filter byte.
    rows.reserve((static_cast<size_t>(image.width) + 1) * static_cast<size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        rows += '\0';
        rows.append(reinterpret_cast<const char*>(&image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width)]),
                    static_cast<size_t>(image.width));
    }
    PutChunk(out, "IDAT", Deflate(rows));
    PutChunk(out, "IEND", std::string());
    return out;
}
