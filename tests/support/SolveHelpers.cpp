/*
 * Turns board text into the solver's types and back, one character a cell.
 */
#include "SolveHelpers.h"

Luach LuachOf(const std::string& board81)
{
    Luach board;
    for (size_t i = 0; i < 81; ++i) {
        const char ch = i < board81.size() ? board81[i] : '.';
        board.cells[i] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
    }
    return board;
}

Soduco StateOf(const std::string& board81)
{
    Soduco state;
    state.FillTryIndex(-1);
    state.values = LuachOf(board81);
    // Follows the assignment of values, so that the mirror is rebuilt for the new board.
    state.RebuildBoxValues();
    return state;
}

std::string BoardOf(const Soduco& state)
{
    std::string board;
    for (int v : state.values.cells)
        board += v == 0 ? '.' : (v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '?');
    // The range test keeps the text at 81 characters: a 12 becomes '?'.
    return board;
}

const char kNothingFitsTheCorner[] =
    ".....1234"
    ".9......."
    "........."
    "5........"
    "6........"
    "7........"
    "8........"
    "........."
    ".........";
