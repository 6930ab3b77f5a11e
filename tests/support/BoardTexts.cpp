/*
 * Reads a dialog's cells into strings and fills them from one, in cell order, so index 40 is row
 * 4, column 4.
 */
#include "BoardTexts.h"

#include "board/CellText.h"

const char kLimitPuzzle[] = ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";

std::string JoinedCellTexts(const TextDialog& dialog, const std::string& between)
{
    std::string texts;
    for (const TextControl& cell : dialog.cells) {
        texts += cell.Text();
        texts += between;
    }
    return texts;
}

std::string DigitLine(const TextDialog& dialog)
{
    std::string line;
    for (const TextControl& cell : dialog.cells) {
        // The range check keeps a value such as 10 from becoming the character after '9'.
        const int v = CellValue(cell.Text());
        line += v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '.';
    }
    return line;
}

void EnterBoard(DialogControls& dialog, const std::string& board81)
{
    for (int i = 0; i < 81; ++i) {
        // A string shorter than 81 characters leaves the remaining cells at "0".
        const char ch = i < static_cast<int>(board81.size()) ? board81[static_cast<size_t>(i)] : '0';
        dialog.Cells().At(i / 9, i % 9).SetText(ch >= '1' && ch <= '9' ? std::string(1, ch) : std::string("0"));
    }
}
