// The PDF's pieces: numbers and strings as PDF writes them, the text of a
// title in Latin-1, and the cross-reference table pointing at each object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/PdfDocument.h"
#include "formats/PuzzleBook.h"

TEST(PdfDocument, NumbersAndStrings)
{
    // Numbers are rounded to two decimals and lose trailing zeros after the point: 1.006 gives
    // 1.01 and 1.004 gives 1. Rounding may carry, as in 99.999, and a tiny negative becomes "0",
    // not "-0".
    const std::vector<std::pair<double, std::string>> numbers = {
        {0, "0"}, {12, "12"}, {-3.5, "-3.5"}, {0.25, "0.25"}, {595.28, "595.28"}, {1.004, "1"}, {1.006, "1.01"},
        {-0.001, "0"}, {99.999, "100"},
    };
    for (const auto& [value, text] : numbers)
        EXPECT_EQ(Num(value), text) << value;
    // Parentheses and backslashes get a backslash, and bytes outside printable ASCII become three
    // octal digits: 0xB7 is \267.
    const std::vector<std::pair<std::string, std::string>> strings = {
        {"Page 1 of 2", "(Page 1 of 2)"}, {"a(b)c\\", "(a\\(b\\)c\\\\)"}, {"\xB7\xE9", "(\\267\\351)"},
        {std::string("\0\n", 2), "(\\000\\012)"},
    };
    for (const auto& [bytes, text] : strings)
        EXPECT_EQ(LiteralString(bytes), text);
}

TEST(PdfDocument, TitleInLatin1)
{
    // A valid character beyond 0xFF becomes one question mark, however many bytes it has, while
    // malformed input gives one for each bad byte: the three-byte surrogate gives three. Control
    // characters are dropped, both the ASCII ones and those from 0x80 to 0x9F.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Club", "Club"},
        {"\xC3\xA0 la carte \xC2\xB7 \xC3\xBF", "\xE0 la carte \xB7 \xFF"},
        {"euro \xE2\x82\xAC, emoji \xF0\x9F\x98\x80", "euro ?, emoji ?"},
        {"tab\there\x7F, C1 \xC2\x85.", "tabhere, C1 ."},
        {"lone \xFF \xC3 cut, overlong \xC0\xAF, surrogate \xED\xA0\x80", "lone ? ? cut, overlong ??, surrogate ???"},
        {"cut at the end \xE2\x82", "cut at the end ??"},
    };
    for (const auto& [utf8, latin1] : cases)
        EXPECT_EQ(Latin1(utf8), latin1) << utf8;
}

// Each entry of the table gives the offset of "N 0 obj", as readers seek.
TEST(PdfDocument, CrossReferencePointsAtEachObject)
{
    PdfDocument pdf;
    // Numbers are reserved before the bodies are put, and the loop below expects them to run from
    // 1 to 3.
    const int root = pdf.Reserve();
    const int info = pdf.Reserve();
    const int stream = pdf.Reserve();
    pdf.Put(root, "<< /Type /Catalog >>");
    pdf.Put(info, "<< /Producer (Kavlet) >>");
    pdf.PutStream(stream, "/Length1 5", "hello hello hello", true);
    const std::string file = pdf.Finish(root, info);
    // The line end in front keeps the search from matching the tail of "startxref". The table
    // itself therefore begins one byte later, at xref + 1.
    const size_t xref = file.rfind("\nxref\n");
    ASSERT_NE(xref, std::string::npos);
    const size_t start = file.find("startxref\n");
    EXPECT_EQ(std::stoul(file.substr(start + 10)), xref + 1);
    // "xref\n0 4\n", the free entry, then one row of 20 bytes an object.
    const size_t rows = xref + 1 + std::string("xref\n0 4\n").size() + 20;
    for (int object = 1; object <= 3; ++object) {
        // The first ten characters of a row are the offset in decimal, padded with zeros. Object 1
        // is read at rows, object 3 at rows + 40.
        const size_t offset = std::stoul(file.substr(rows + 20 * static_cast<size_t>(object - 1), 10));
        // The length is that of the number plus the six characters of " 0 obj", so 7 for these
        // objects.
        EXPECT_EQ(file.compare(offset, std::to_string(object).size() + 6, std::to_string(object) + " 0 obj"), 0)
            << object;
    }
    EXPECT_NE(file.find("/Length1 5"), std::string::npos);
    EXPECT_NE(file.find("/Filter /FlateDecode"), std::string::npos);
    EXPECT_EQ(file.find("hello hello"), std::string::npos) << "the stream is deflated";
    // The end mark with its line end is exactly six characters, so nothing may follow it.
    EXPECT_EQ(file.substr(file.size() - 6), "%%EOF\n");
}
