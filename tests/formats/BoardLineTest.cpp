// The board as one 81-character line: a table of texts the reader takes or
// refuses, and the line the writer gives.
#include <gtest/gtest.h>

#include <string>

#include "formats/BoardLine.h"

namespace {

// Empty cells are zeros here, while FormatBoardLine writes them as dots; Dots turns this text into
// the line expected back.
const std::string kPuzzle = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";

std::string Dots(std::string line)
{
    for (char& ch : line) {
        if (ch == '0')
            ch = '.';
    }
    return line;
}

// No expected board is stored, because every good text holds the cells of kPuzzle and differs only
// in layout or in the sign for an empty cell.
struct TextCase {
    const char* name;
    std::string text;
    bool good;
};

}  // namespace

TEST(ParseBoardText, GoodAndBadTexts)
{
    const std::string nineLines = [] {
        std::string text;
        for (int r = 0; r < 9; ++r)
            text += kPuzzle.substr(9 * r, 9) + "\r\n";
        return text;
    }();
    // The first row comes out as "| 0 0 3 | 0 2 0 | 6 0 0 |". The frame characters must be
    // skipped, not counted as cells, or the text would have more than 81.
    const std::string drawing = [] {
        std::string text;
        for (int r = 0; r < 9; ++r) {
            if (r % 3 == 0)
                text += "+-------+-------+-------+\n";
            text += "|";
            for (int c = 0; c < 9; ++c) {
                // The blank has to be a std::string: adding a char to a plain literal would move
                // the pointer instead of joining text.
                text += std::string(" ") + kPuzzle[9 * r + c];
                if (c % 3 == 2)
                    text += " |";
            }
            text += "\n";
        }
        return text + "+-------+-------+-------+\n";
    }();
    // The refused texts miss by little: one cell too few or too many, or a single foreign
    // character where the rest is fine. The NUL is built by count, since a "\0" literal would add
    // nothing.
    const TextCase cases[] = {
        {"one line", kPuzzle, true},
        {"dots for empty cells", Dots(kPuzzle), true},
        {"with a line end", kPuzzle + "\n", true},
        {"nine lines, CRLF", nineLines, true},
        {"a grid drawing", drawing, true},
        {"tabs and blanks", "\t " + kPuzzle.substr(0, 40) + " \t" + kPuzzle.substr(40), true},
        {"80 cells", kPuzzle.substr(1), false},
        {"82 cells", kPuzzle + "1", false},
        {"a letter", kPuzzle.substr(0, 80) + "x", false},
        {"a comment after the board", kPuzzle + " # easy", false},
        {"empty", "", false},
        {"a NUL byte", kPuzzle.substr(0, 40) + std::string(1, '\0') + kPuzzle.substr(40), false},
        {"a UTF-8 letter", kPuzzle.substr(0, 80) + "\xc3\xa9", false},
    };
    for (const TextCase& c : cases) {
        Luach board;
        // 42 is no cell value that a text can give, so it survives only if a refused text leaves
        // cell 0 alone.
        board.cells[0] = 42;
        ASSERT_EQ(ParseBoardText(c.text, board), c.good) << c.name;
        if (c.good)
            EXPECT_EQ(FormatBoardLine(board), Dots(kPuzzle)) << c.name;
        else
            EXPECT_EQ(board.cells[0], 42) << c.name << ": the board must stay as it was";
    }
}

TEST(FormatBoardLine, DigitsStayAnythingElseIsADot)
{
    Luach board;
    board.cells[0] = 5;
    board.cells[1] = -3;
    board.cells[2] = 10;
    board.cells[80] = 9;
    const std::string line = FormatBoardLine(board);
    ASSERT_EQ(line.size(), 81u);
    // The four characters cover the digit 5, the negative value, the 10, which must not spread
    // over two places, and cell 3, which was never set.
    EXPECT_EQ(line.substr(0, 4), "5...");
    EXPECT_EQ(line.back(), '9');
}
