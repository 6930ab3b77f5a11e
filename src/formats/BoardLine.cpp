/*
 * Turns pasted text into a board and a board into its one-line text. CellValue alone decides what
 * is a cell, a skipped character or a refusal, and both the parser and the fault message ask it,
 * so the reason given matches the refusal.
 */
#include "formats/BoardLine.h"

namespace {

// The value of a cell character (1-9, 0 for '0' and '.'), -1 for a
// character skipped between cells, -2 for any other.
int CellValue(char ch)
{
    if (ch >= '1' && ch <= '9')
        return ch - '0';
    if (ch == '0' || ch == '.')
        return 0;
    if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '|' || ch == '+' || ch == '-')
        return -1;
    return -2;
}

}  // namespace

bool ParseBoardText(std::string_view text, Luach& board)
{
    // Cells collect in a local board, so a text refused at its last character leaves the caller's
    // board untouched.
    Luach read;
    int cells = 0;
    for (const char ch : text) {
        const int value = CellValue(ch);
        if (value == -1)
            continue;
        if (value == -2)
            return false;
        // Tested before the write: an 82nd cell ends the reading instead of landing past the
        // array.
        if (cells == Luach::kCells)
            return false;
        read.cells[cells++] = value;
    }
    if (cells != Luach::kCells)
        return false;
    board = read;
    return true;
}

std::string FormatBoardLine(const Luach& board)
{
    std::string line(Luach::kCells, '.');
    for (int i = 0; i < Luach::kCells; ++i) {
        const int v = board.cells[i];
        if (v >= 1 && v <= 9)
            line[i] = static_cast<char>('0' + v);
    }
    return line;
}

std::string BoardTextFault(std::string_view text)
{
    size_t cells = 0;
    for (const char ch : text) {
        const int value = CellValue(ch);
        if (value == -2)
            return "a character other than 1-9, 0 and .";
        if (value >= 0)
            ++cells;
    }
    return cells == 1 ? "1 cell" : std::to_string(cells) + " cells";
}
