// Every solution places each missing digit of a row, column or box in
// exactly one of its free cells, and gives each empty cell exactly one
// digit. So the search may branch on either kind of choice and still meets
// every solution once; it takes the choice with the fewest options, which
// keeps sparse and contradictory boards small without any further rule.
#include "BruteForce.h"

#include <limits>

namespace {

constexpr unsigned kAllDigits = 0x3FEu;  // bits 1..9

// The 27 groups: rows 0-8, columns 9-17, boxes 18-26.
int GroupCell(int group, int k)
{
    const int g = group % 9;
    switch (group / 9) {
    case 0:
        return 9 * g + k;
    case 1:
        return 9 * k + g;
    default:
        return 9 * (3 * (g / 3) + k / 3) + 3 * (g % 3) + k % 3;
    }
}

struct Board {
    int digit[81] = {};
    unsigned row[9] = {}, col[9] = {}, box[9] = {};  // digits placed, as bits

    static int BoxOf(int cell) { return 3 * (cell / 27) + (cell % 9) / 3; }

    unsigned Candidates(int cell) const
    {
        return kAllDigits & ~(row[cell / 9] | col[cell % 9] | box[BoxOf(cell)]);
    }
    unsigned Used(int group) const
    {
        const int g = group % 9;
        return group < 9 ? row[g] : group < 18 ? col[g] : box[g];
    }
    void Place(int cell, int d)
    {
        digit[cell] = d;
        row[cell / 9] |= 1u << d;
        col[cell % 9] |= 1u << d;
        box[BoxOf(cell)] |= 1u << d;
    }
    std::string Text() const
    {
        std::string text;
        for (int d : digit)
            text += static_cast<char>('0' + d);
        return text;
    }
};

// False when the givens repeat a digit.
bool Load(const std::string& text, Board& board)
{
    for (int cell = 0; cell < 81; ++cell) {
        const char ch = cell < static_cast<int>(text.size()) ? text[static_cast<size_t>(cell)] : '.';
        if (ch < '1' || ch > '9')
            continue;
        const int d = ch - '0';
        if (!(board.Candidates(cell) & (1u << d)))
            return false;
        board.Place(cell, d);
    }
    return true;
}

struct Search {
    int cap;
    long budget;
    std::vector<std::string>* solutions;
    int found = 0;
    bool outOfBudget = false;

    void Count(const Board& board)
    {
        if (--budget < 0) {
            outOfBudget = true;
            return;
        }
        // The empty cell with the fewest candidates.
        unsigned candidates[81] = {};  // none for a filled cell
        int bestCell = -1, cellOptions = 10;
        for (int cell = 0; cell < 81; ++cell) {
            if (board.digit[cell] != 0)
                continue;
            candidates[cell] = board.Candidates(cell);
            const int n = __builtin_popcount(candidates[cell]);
            if (n == 0)
                return;
            if (n < cellOptions) {
                bestCell = cell;
                cellOptions = n;
            }
        }
        if (bestCell < 0) {
            ++found;
            if (solutions)
                solutions->push_back(board.Text());
            return;
        }
        // The missing digit of a group with the fewest free cells for it.
        int bestGroup = -1, bestDigit = 0, placeOptions = 10;
        for (int group = 0; group < 27 && cellOptions > 1; ++group) {
            for (int d = 1; d <= 9; ++d) {
                if (board.Used(group) & (1u << d))
                    continue;
                int n = 0;
                for (int k = 0; k < 9; ++k)
                    n += candidates[GroupCell(group, k)] >> d & 1u;
                if (n == 0)
                    return;
                if (n < placeOptions) {
                    bestGroup = group;
                    bestDigit = d;
                    placeOptions = n;
                }
            }
        }
        if (placeOptions < cellOptions) {
            for (int k = 0; k < 9 && !Done(); ++k) {
                const int cell = GroupCell(bestGroup, k);
                if (candidates[cell] >> bestDigit & 1u)
                    Try(board, cell, bestDigit);
            }
            return;
        }
        for (int d = 1; d <= 9 && !Done(); ++d) {
            if (candidates[bestCell] >> d & 1u)
                Try(board, bestCell, d);
        }
    }

    void Try(const Board& board, int cell, int d)
    {
        Board next = board;
        next.Place(cell, d);
        Count(next);
    }

    bool Done() const { return found >= cap || outOfBudget; }
};

}  // namespace

int BruteForceCountWithin(const std::string& board81, int cap, long budget, std::vector<std::string>* solutions)
{
    if (solutions)
        solutions->clear();
    Board board;
    if (!Load(board81, board) || cap <= 0)
        return 0;
    Search search{cap, budget, solutions};
    search.Count(board);
    return search.outOfBudget ? -1 : search.found;
}

int BruteForceCount(const std::string& board81, int cap, std::vector<std::string>* solutions)
{
    return BruteForceCountWithin(board81, cap, std::numeric_limits<long>::max(), solutions);
}

bool HasNoCollision(const std::string& board81)
{
    Board board;
    return Load(board81, board);
}

bool IsSolutionOf(const std::string& grid, const std::string& puzzle)
{
    if (grid.size() != 81)
        return false;
    for (size_t i = 0; i < 81; ++i) {
        const char g = grid[i];
        if (g < '1' || g > '9')
            return false;
        const char p = i < puzzle.size() ? puzzle[i] : '.';
        if (p >= '1' && p <= '9' && p != g)
            return false;
    }
    return HasNoCollision(grid);
}
