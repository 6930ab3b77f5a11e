#include "formats/BoardLine.h"

bool ParseBoardText(std::string_view text, Luach& board)
{
    Luach read;
    int cells = 0;
    for (const char ch : text) {
        int value;
        if (ch >= '1' && ch <= '9')
            value = ch - '0';
        else if (ch == '0' || ch == '.')
            value = 0;
        else if (ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '|' || ch == '+' || ch == '-')
            continue;
        else
            return false;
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
