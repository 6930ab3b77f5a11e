#include "BruteForce.h"

namespace {

struct Board {
    int cell[81];
    unsigned rowUsed[9] = {};
    unsigned colUsed[9] = {};
    unsigned boxUsed[9] = {};
};

int BoxOfCell(int i)
{
    return 3 * (i / 27) + (i % 9) / 3;
}

bool Load(const std::string& text, Board& board)
{
    for (int i = 0; i < 81; ++i) {
        const char ch = i < static_cast<int>(text.size()) ? text[static_cast<size_t>(i)] : '.';
        const int d = ch >= '1' && ch <= '9' ? ch - '0' : 0;
        board.cell[i] = d;
        if (d == 0)
            continue;
        const unsigned bit = 1u << d;
        const int r = i / 9, c = i % 9, b = BoxOfCell(i);
        if ((board.rowUsed[r] | board.colUsed[c] | board.boxUsed[b]) & bit)
            return false;
        board.rowUsed[r] |= bit;
        board.colUsed[c] |= bit;
        board.boxUsed[b] |= bit;
    }
    return true;
}

void Count(Board& board, int& found, int cap)
{
    // The empty cell with the fewest candidates keeps the tree small.
    int best = -1;
    unsigned bestFree = 0;
    int bestCount = 10;
    for (int i = 0; i < 81; ++i) {
        if (board.cell[i] != 0)
            continue;
        const unsigned used = board.rowUsed[i / 9] | board.colUsed[i % 9] | board.boxUsed[BoxOfCell(i)];
        const unsigned free = ~used & 0x3FEu;
        const int n = __builtin_popcount(free);
        if (n < bestCount) {
            best = i;
            bestFree = free;
            bestCount = n;
            if (n == 0)
                return;
        }
    }
    if (best < 0) {
        ++found;
        return;
    }
    const int r = best / 9, c = best % 9, b = BoxOfCell(best);
    for (int d = 1; d <= 9 && found < cap; ++d) {
        const unsigned bit = 1u << d;
        if (!(bestFree & bit))
            continue;
        board.cell[best] = d;
        board.rowUsed[r] |= bit;
        board.colUsed[c] |= bit;
        board.boxUsed[b] |= bit;
        Count(board, found, cap);
        board.rowUsed[r] &= ~bit;
        board.colUsed[c] &= ~bit;
        board.boxUsed[b] &= ~bit;
        board.cell[best] = 0;
    }
}

}  // namespace

int CountSolutions(const std::string& text, int cap)
{
    Board board;
    if (!Load(text, board))
        return 0;
    int found = 0;
    Count(board, found, cap);
    return found;
}

bool HasNoCollision(const std::string& text)
{
    Board board;
    return Load(text, board);
}

bool IsSolutionOf(const std::string& grid, const std::string& puzzle)
{
    if (grid.size() != 81)
        return false;
    for (int i = 0; i < 81; ++i) {
        const char g = grid[static_cast<size_t>(i)];
        if (g < '1' || g > '9')
            return false;
        const char p = i < static_cast<int>(puzzle.size()) ? puzzle[static_cast<size_t>(i)] : '.';
        if (p >= '1' && p <= '9' && p != g)
            return false;
    }
    return HasNoCollision(grid);
}
