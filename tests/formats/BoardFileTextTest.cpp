// The board file's texts: the nine-integer rules on text in pieces of any
// size, and the text Save writes read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Puzzles.h"
#include "SolveHelpers.h"
#include "formats/BoardFileText.h"

namespace {

// A board from nine rows of nine ints.
Luach BoardOfRows(const std::vector<std::vector<int>>& rows)
{
    Luach board;
    // The rows are indexed without a size check, so a caller must pass nine rows of nine. Values
    // are stored as they stand, negative ones included.
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            board.At(r, c) = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
    }
    return board;
}

// Scans text handed over in pieces of the given size.
BoardRead Scan(const std::string& text, size_t piece, Luach& board)
{
    // One scanner sees every piece of a text, because an integer or a byte-order mark may begin in
    // one piece and end in the next.
    BoardScanner scanner;
    // The last piece is cut to what is left: 20 bytes in pieces of 7 are fed as 7, 7 and 6. A
    // piece size of 0 would never advance, which is harmless only for an empty text, where the
    // loop is not entered.
    for (size_t at = 0; at < text.size() && !scanner.Done(); at += piece)
        scanner.Feed(text.data() + at, std::min(piece, text.size() - at));
    // Finish is needed even when Done never became true, since the end of the text may be what
    // ends the ninth integer, as with the final "16" of the short rows below.
    return scanner.Finish(board);
}

// Each row ends with a line end, the ninth too, so the text is 90 characters long.
// StopsWhereTheNinthIntegerEnds relies on that last line end.
const std::string kNineRows = "530070000\n600195000\n098000060\n800060003\n400803001\n"
                              "700020006\n060000280\n000419005\n000080079\n";
}  // namespace

TEST(BoardScanner, IntegerRules)
{
    // The same digits as kNineRows, written as one run of 81, so that the layouts with different
    // blanks all have one expected board.
    const Luach nineRows = LuachOf("530070000600195000098000060800060003400803001700020006060000280000419005000080079");
    struct Case {
        const char* name;
        std::string text;
        Luach expected;
    };
    // An integer fills its row from the right, with zeros in front, and only its last nine digits
    // count: 1234567890123 gives 567890123. A minus sign goes to each nonzero digit, so -12 ends
    // in -1, -2.
    const std::vector<Case> cases = {
        {"nine lines", kNineRows, nineRows},
        {"byte-order mark", "\xEF\xBB\xBF" + kNineRows, nineRows},
        {"byte-order mark, then blanks", "\xEF\xBB\xBF \r\n" + kNineRows, nineRows},
        {"one line", "530070000 600195000 098000060 800060003 400803001 700020006 060000280 000419005 000080079",
         nineRows},
        {"CRLF and tabs", "530070000\r\n600195000\r\n098000060\t800060003\r\n\r\n400803001\v700020006\f060000280 "
                          "000419005\r\n000080079\r\n",
         nineRows},
        {"short, signed and long rows", "5\n-12\n000000001\n1234567890123\n+7\n0\n98765432\n-000000009\n16",
         BoardOfRows({{0, 0, 0, 0, 0, 0, 0, 0, 5},
                  {0, 0, 0, 0, 0, 0, 0, -1, -2},
                  {0, 0, 0, 0, 0, 0, 0, 0, 1},
                  {5, 6, 7, 8, 9, 0, 1, 2, 3},
                  {0, 0, 0, 0, 0, 0, 0, 0, 7},
                  {0, 0, 0, 0, 0, 0, 0, 0, 0},
                  {0, 9, 8, 7, 6, 5, 4, 3, 2},
                  {0, 0, 0, 0, 0, 0, 0, 0, -9},
                  {0, 0, 0, 0, 0, 0, 0, 1, 6}})},
        // Far beyond any integer type: the last nine digits, no overflow.
        {"hundred digits", std::string(91, '9') + "123456789 -" + std::string(95, '8') + "7654 1 2 3 4 5 6 7",
         BoardOfRows({{1, 2, 3, 4, 5, 6, 7, 8, 9},
                  {-8, -8, -8, -8, -8, -7, -6, -5, -4},
                  {0, 0, 0, 0, 0, 0, 0, 0, 1},
                  {0, 0, 0, 0, 0, 0, 0, 0, 2},
                  {0, 0, 0, 0, 0, 0, 0, 0, 3},
                  {0, 0, 0, 0, 0, 0, 0, 0, 4},
                  {0, 0, 0, 0, 0, 0, 0, 0, 5},
                  {0, 0, 0, 0, 0, 0, 0, 0, 6},
                  {0, 0, 0, 0, 0, 0, 0, 0, 7}})},
        // A sign ends an integer and starts the next one; text after the ninth is ignored.
        {"sign inside a row", "1-2 3 4 5 6 7 8 9 junk \x01\xff",
         BoardOfRows({{0, 0, 0, 0, 0, 0, 0, 0, 1},
                  {0, 0, 0, 0, 0, 0, 0, 0, -2},
                  {0, 0, 0, 0, 0, 0, 0, 0, 3},
                  {0, 0, 0, 0, 0, 0, 0, 0, 4},
                  {0, 0, 0, 0, 0, 0, 0, 0, 5},
                  {0, 0, 0, 0, 0, 0, 0, 0, 6},
                  {0, 0, 0, 0, 0, 0, 0, 0, 7},
                  {0, 0, 0, 0, 0, 0, 0, 0, 8},
                  {0, 0, 0, 0, 0, 0, 0, 0, 9}})},
    };
    for (const Case& c : cases) {
        // Pieces of 1 and 2 split the three-byte mark, and the short pieces also cut integers in
        // two; the last size hands over the whole text at once. The result must not depend on
        // where the cuts fall.
        for (size_t piece : {size_t(1), size_t(2), size_t(7), c.text.size()}) {
            Luach board;
            ASSERT_EQ(Scan(c.text, piece, board), BoardRead::Read) << c.name << ", pieces of " << piece;
            EXPECT_TRUE(board == c.expected) << c.name << ", pieces of " << piece << "\n" << FormatBoardText(board);
        }
    }
}

TEST(BoardScanner, NotNineIntegers)
{
    // Some literals are split in two because a hex escape takes every hex digit after it: "\xBF1"
    // would be read as one escape. The texts with NUL bytes give their length, as the string would
    // otherwise end at the first NUL.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"blanks only", " \n\t\r\n "},
        {"eight rows", "1\n2\n3\n4\n5\n6\n7\n8\n"},
        {"letters first", "abc 1 2 3 4 5 6 7 8 9"},
        {"letters in a row", "1 2 3x 4 5 6 7 8 9"},
        {"sign alone", "1 2 3 4 5 6 7 8 -"},
        {"sign and blank", "1 2 3 4 5 6 7 8 + 9"},
        {"binary", std::string("\x7f" "ELF\x02\x01\x00\x00", 8)},
        {"nul before the ninth", std::string("1 2 3 4 5 6 7 8\0 9", 18)},
        // Only one whole mark, and only at the very start.
        {"mark after a blank", " \xEF\xBB\xBF" "1 2 3 4 5 6 7 8 9"},
        {"mark between rows", "1 \xEF\xBB\xBF" "2 3 4 5 6 7 8 9"},
        {"two marks", "\xEF\xBB\xBF\xEF\xBB\xBF" "1 2 3 4 5 6 7 8 9"},
        {"part of a mark", "\xEF\xBB" "1 2 3 4 5 6 7 8 9"},
        {"first byte of a mark", "\xEF 1 2 3 4 5 6 7 8 9"},
        {"mark alone", "\xEF\xBB\xBF"},
    };
    for (const auto& [name, text] : cases) {
        // No text in the table could leave a board full of fours, so a row stored before the text
        // is refused would show in the comparison.
        Luach board = LuachOf(std::string(81, '4'));
        const Luach before = board;
        EXPECT_EQ(Scan(text, 3, board), BoardRead::NotNineIntegers) << name;
        EXPECT_TRUE(board == before) << name << ": the board changes only on success";
    }
}

TEST(BoardScanner, StopsWhereTheNinthIntegerEnds)
{
    const std::string text = kNineRows + "more text that is never looked at";
    BoardScanner scanner;
    // Feed returns how many bytes it took. The ninth integer is known to be over only when the
    // byte after it is seen, and that byte is not counted: 89 of the 90 characters of kNineRows.
    EXPECT_EQ(scanner.Feed(text.data(), text.size()), kNineRows.size() - 1) << "the line end after row 8 ends it";
    EXPECT_TRUE(scanner.Done());
    // Once done, the scanner takes nothing more, even from a text that would be a good board by
    // itself.
    EXPECT_EQ(scanner.Feed(text.data(), text.size()), 0u);
}

TEST(FormatBoardText, EachValueAsDecimalRowsEndWithLineEnds)
{
    Luach board = LuachOf(std::string(81, '0'));
    board.At(0, 0) = 5;
    // A negative value takes two characters, so its row becomes ten long. Such a row would not
    // read back as it was, since the scanner starts a new integer at the sign; the round trip
    // below therefore uses digit boards only.
    board.At(2, 4) = -3;
    board.At(8, 8) = 9;
    EXPECT_EQ(FormatBoardText(board),
              "500000000\n000000000\n0000-30000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000009\n");
}

TEST(FormatBoardText, RoundTripOfDigitBoards)
{
    const std::vector<std::string> puzzles = SamplePuzzles(LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")), 200);
    ASSERT_EQ(puzzles.size(), 200u);
    for (const std::string& puzzle : puzzles) {
        const Luach board = LuachOf(puzzle);
        Luach back;
        // A digit board is 90 characters of text, so pieces of 4096 hand it over in a single Feed.
        ASSERT_EQ(Scan(FormatBoardText(board), 4096, back), BoardRead::Read) << puzzle;
        EXPECT_TRUE(back == board) << puzzle;
    }
}

