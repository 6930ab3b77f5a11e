// kavlet-cli render: the SVG's digits stand in their cells; the PNG is a
// well-formed file (every chunk's CRC, the deflated rows) whose grid lines
// and digits stand where the cells are, each digit drawn alike wherever it
// stands, at the font's cap height and centred in its cell.
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "CliRun.h"
#include "Puzzles.h"
#include "TestFiles.h"
#include "WorkDir.h"

namespace {

// Runs kavlet-cli render as a child process and reads its pictures back. The SVG's digits are
// found by a pattern, and their coordinates are turned back into cells to compare with kPuzzle.
// The PNG goes through DecodePng into a Grey image, where the test probes single pixels for grid
// lines and measures the ink inside each cell. The last test checks status, messages and the files
// left behind when input, output path or options are bad.
const std::string kPuzzle = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";

// Builds the number from the high byte down: 00 00 01 E0 gives 1, then 1 * 256 + 224 = 480.
// Without the cast, E0 would be negative where char is signed and would set all the high bits.
std::uint32_t Big32(const std::string& bytes, size_t at)
{
    std::uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// Pixels lie row by row without padding. At does not check its arguments, so callers must keep x
// and y inside width and height.
struct Grey {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
    int At(int x, int y) const { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

// Reads an 8-bit grey PNG without interlace, checking each chunk's CRC;
// fails the test on anything else.
Grey DecodePng(const std::string& png)
{
    Grey image;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    std::string deflated;
    std::vector<std::string> types;
    for (size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t length = Big32(png, at);
        // The CRC covers type and data but not the length, so both are cut out together. Data
        // therefore starts at offset 4 of typed: width at 4, height at 8, the rest of IHDR at 12.
        const std::string typed = png.substr(at + 4, 4 + length);
        const std::uint32_t crc = Big32(png, at + 8 + length);
        EXPECT_EQ(crc, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())))
            << typed.substr(0, 4);
        types.push_back(typed.substr(0, 4));
        if (types.back() == "IHDR") {
            image.width = static_cast<int>(Big32(typed, 4));
            image.height = static_cast<int>(Big32(typed, 8));
            // The length 5 is given because the literal holds zero bytes, at the first of which a
            // plain C string would end.
            EXPECT_EQ(typed.substr(12), std::string("\x08\x00\x00\x00\x00", 5)) << "8-bit grey, no interlace";
        } else if (types.back() == "IDAT") {
            // One zlib stream may be split over several IDAT chunks, so it is inflated only after
            // all are joined.
            deflated += typed.substr(4);
        }
        at += 12 + length;
    }
    EXPECT_EQ(types.front(), "IHDR");
    EXPECT_EQ(types.back(), "IEND");
    // Each row carries one filter byte before its pixels, hence width + 1: a 480 by 480 image
    // inflates to 481 * 480 = 230880 bytes.
    std::string rows((static_cast<size_t>(image.width) + 1) * static_cast<size_t>(image.height), '\0');
    // Goes in as the room in rows and comes back as the bytes written, so too little data shows as
    // a smaller size.
    uLongf size = static_cast<uLongf>(rows.size());
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(&rows[0]), &size, reinterpret_cast<const Bytef*>(deflated.data()),
                         static_cast<uLong>(deflated.size())),
              Z_OK);
    EXPECT_EQ(size, rows.size());
    for (int y = 0; y < image.height; ++y) {
        const size_t row = static_cast<size_t>(y) * (static_cast<size_t>(image.width) + 1);
        EXPECT_EQ(rows[row], '\0') << "row " << y << ": filter none";
        image.pixels.insert(image.pixels.end(), rows.begin() + static_cast<long>(row) + 1,
                            rows.begin() + static_cast<long>(row) + 1 + image.width);
    }
    return image;
}

}  // namespace

TEST(CliRender, SvgDigitsStandInTheirCells)
{
    const CliResult result = RunCli({"render", "--format", "svg", "--cell", "40", kPuzzle});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.rfind("<?xml", 0), 0u);
    EXPECT_NE(result.out.find("width=\"400\" height=\"400\""), std::string::npos) << "nine cells and a margin";
    std::string cells(81, '.');
    static const std::regex text(R"re(<text x="([0-9.]+)" y="([0-9.]+)"( font-weight="bold")?>([1-9])</text>)re");
    const std::string& svg = result.out;
    for (std::sregex_iterator it(svg.begin(), svg.end(), text), end; it != end; ++it) {
        const double x = std::stod((*it)[1]);
        const double y = std::stod((*it)[2]);
        EXPECT_TRUE((*it)[3].matched) << "a given is bold";
        // The baseline stands below the cell's middle by half the cap height.
        const int column = static_cast<int>((x - 20) / 40);
        const int row = static_cast<int>((y - 20 - 7) / 40);
        ASSERT_TRUE(row >= 0 && row < 9 && column >= 0 && column < 9) << x << "," << y;
        EXPECT_EQ(cells[static_cast<size_t>(9 * row + column)], '.') << "one digit a cell";
        cells[static_cast<size_t>(9 * row + column)] = (*it)[4].str()[0];
    }
    EXPECT_EQ(cells, kPuzzle);
}

TEST(CliRender, PngGridAndDigitsStandInTheirCells)
{
    ScopedWorkDir dir;
    WriteText("in.txt", "# the first puzzle line counts\n" + kPuzzle + "\n");
    const CliResult result = RunCli({"render", "--format", "png", "-o", "board.png", "-"}, "in.txt");
    ASSERT_EQ(result.status, 0) << result.err;
    const Grey image = DecodePng(ReadFile("board.png"));
    // No --cell was passed, so 48 is the size the program picks by itself; the side is 9 * 48 + 2
    // * 24 = 480.
    constexpr int kCell = 48, kMargin = 24;
    ASSERT_EQ(image.width, 9 * kCell + 2 * kMargin);
    ASSERT_EQ(image.height, image.width);
    // The grid: each line's pixels black along its length, the margin white.
    for (int i = 0; i <= 9; ++i) {
        const int at = kMargin + i * kCell;
        for (int t = kMargin; t <= kMargin + 9 * kCell; t += 7) {
            EXPECT_EQ(image.At(at, t), 0) << "vertical line " << i << " at " << t;
            EXPECT_EQ(image.At(t, at), 0) << "horizontal line " << i << " at " << t;
        }
        EXPECT_EQ(image.At(at, 5), 255);
        EXPECT_EQ(image.At(5, at), 255);
        if (i % 3 != 0)
            EXPECT_EQ(image.At(at + 1, kMargin + kCell / 2), 255) << "a thin line is one pixel";
        else
            EXPECT_EQ(image.At(at + 1, kMargin + kCell / 2), 0) << "a box's line is thicker";
    }
    // Each cell's inside: white when empty; else ink of its digit, the same
    // bitmap wherever that digit stands, another for another digit.
    std::vector<std::vector<unsigned char>> bitmaps(10);
    for (int cell = 0; cell < 81; ++cell) {
        // Three pixels are left out on each side to keep the grid lines out, so the area looked at
        // is 42 by 42.
        const int left = kMargin + (cell % 9) * kCell + 3;
        const int top = kMargin + (cell / 9) * kCell + 3;
        std::vector<unsigned char> inside;
        // The limits start the wrong way round so that the first ink pixel sets all four;
        // inkBottom still at -1 means no ink was found.
        int inkTop = kCell, inkBottom = -1, inkLeft = kCell, inkRight = -1;
        for (int y = 0; y < kCell - 6; ++y) {
            for (int x = 0; x < kCell - 6; ++x) {
                inside.push_back(static_cast<unsigned char>(image.At(left + x, top + y)));
                // Only pixels darker than mid grey count towards the extent; paler ones still take
                // part in the bitmap comparison.
                if (image.At(left + x, top + y) < 128) {
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
            }
        }
        const char digit = kPuzzle[static_cast<size_t>(cell)];
        if (digit == '.') {
            EXPECT_TRUE(std::all_of(inside.begin(), inside.end(), [](unsigned char v) { return v == 255; }))
                << "cell " << cell << " is empty";
            continue;
        }
        ASSERT_GE(inkBottom, 0) << "cell " << cell << " shows its digit";
        // DejaVu Sans Bold's figures stand at the cap height, 0.73 of the
        // size (0.62 of a cell): about 21.7 pixels, centred in the cell.
        const int height = inkBottom - inkTop + 1;
        EXPECT_NEAR(height, 22, 2) << "cell " << cell;
        // Indices run from 0 to 41, so the middle is 20.5: ink from row 10 to row 31 is 22 high
        // and exactly centred.
        EXPECT_NEAR((inkTop + inkBottom) / 2.0, (kCell - 6) / 2.0 - 0.5, 1.5) << "cell " << cell << " centred in height";
        EXPECT_NEAR((inkLeft + inkRight) / 2.0, (kCell - 6) / 2.0 - 0.5, 2.5) << "cell " << cell << " centred in width";
        std::vector<unsigned char>& seen = bitmaps[static_cast<size_t>(digit - '0')];
        if (seen.empty())
            seen = inside;
        else
            EXPECT_EQ(seen, inside) << "cell " << cell << ": " << digit << " drawn as elsewhere";
    }
    for (int a = 1; a <= 9; ++a) {
        for (int b = a + 1; b <= 9; ++b) {
            // kPuzzle has no 9, so that bitmap stays empty and is passed over.
            if (!bitmaps[a].empty() && !bitmaps[b].empty()) {
                EXPECT_NE(bitmaps[a], bitmaps[b]) << a << " and " << b;
            }
        }
    }
}

TEST(CliRender, BadInputAndOutput)
{
    ScopedWorkDir dir;
    WriteText("old.png", "old");
    WriteText("bad.txt", "12345\n");
    struct Case {
        std::vector<std::string> args;
        std::string stdinPath;
        int status;
        std::string err;
    };
    // Status 1 stands for input or output that fails under a valid command line. An empty
    // stdinPath gives an empty input, hence "no puzzle".
    const std::vector<Case> cases = {
        {{"render", "--format", "png", "12345"}, "", 1, "kavlet-cli: not a puzzle: 12345\n"},
        {{"render", "--format", "svg", "-"}, "bad.txt", 1, "kavlet-cli: (standard input):1: not a puzzle\n"},
        {{"render", "--format", "svg", "-"}, "", 1, "kavlet-cli: (standard input): no puzzle\n"},
        {{"render", "--format", "svg", "-o", "old.png", kPuzzle}, "", 1,
         "kavlet-cli: old.png: already exists (--force writes over it)\n"},
        {{"render", "--format", "svg", "-o", "nowhere/a.svg", kPuzzle}, "", 1,
         "kavlet-cli: nowhere/a.svg: No such file or directory\n"},
    };
    for (const Case& c : cases) {
        const CliResult result = RunCli(c.args, c.stdinPath);
        EXPECT_EQ(result.status, c.status) << c.args.back();
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(result.out, "");
    }
    for (const std::vector<std::string>& usage :
         {std::vector<std::string>{"render", kPuzzle}, {"render", "--format", "gif", kPuzzle},
          {"render", "--format", "png", "--cell", "2", kPuzzle}, {"render", "--format", "png"}}) {
        EXPECT_EQ(RunCli(usage).status, 2) << usage[1];
    }
    EXPECT_EQ(ReadFile("old.png"), "old");
    // The failed runs must leave no half-written file and no new folder behind.
    EXPECT_EQ(FolderNames("."), (std::vector<std::string>{"bad.txt", "old.png"}));
    const CliResult forced = RunCli({"render", "--format", "png", "--force", "-o", "old.png", kPuzzle});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(ReadFile("old.png").substr(1, 3), "PNG");
}
