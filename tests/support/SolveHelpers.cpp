#include "SolveHelpers.h"

#include <cstdlib>

Soduco StateOf(const std::string& board81)
{
    Soduco state;
    state.FillTryIndex(-1);
    for (int i = 0; i < 81; ++i) {
        const char ch = i < static_cast<int>(board81.size()) ? board81[static_cast<size_t>(i)] : '.';
        state.values.cells[i] = ch >= '1' && ch <= '9' ? ch - '0' : 0;
    }
    state.RebuildBoxValues();
    return state;
}

std::string BoardOf(const Soduco& state)
{
    std::string board;
    for (int v : state.values.cells)
        board += v == 0 ? '.' : (v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '?');
    return board;
}

std::string GridOf(const TextDialog& dialog)
{
    std::string grid;
    for (const std::string& text : dialog.CellTexts())
        grid += text;
    return grid;
}

std::vector<int> BlockIterations(const std::string& trace)
{
    const std::string label = "\n\nitteration: ";
    std::vector<int> iterations;
    for (size_t pos = trace.find(label); pos != std::string::npos; pos = trace.find(label, pos + 1))
        iterations.push_back(std::atoi(trace.c_str() + pos + label.size()));
    return iterations;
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
