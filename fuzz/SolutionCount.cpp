/*
 * Counts the completions of a board by depth-first search over copies of a Grid.
 * CountSolutionsWithin enters the givens, then Search::Count lets Propagate fill the forced cells
 * and branches on what stays open. A Grid keeps digits and group masks side by side; both change
 * only through Place, which keeps them in step.
 */
#include "SolutionCount.h"

namespace {

constexpr unsigned kAllDigits = 0x3FEu;  // bits 1..9

// The 27 groups (rows, columns, boxes) as lists of cells, and the three
// groups of each cell.
struct Groups {
    int cells[27][9];
    int of[81][3];
    Groups()
    {
        for (int g = 0; g < 9; ++g) {
            for (int i = 0; i < 9; ++i) {
                cells[g][i] = 9 * g + i;
                cells[9 + g][i] = 9 * i + g;
                // g picks the box and i the cell within it: g = 4, i = 5 gives row 3 + 1 and
                // column 3 + 2, so cell 41.
                cells[18 + g][i] = 9 * (3 * (g / 3) + i / 3) + 3 * (g % 3) + i % 3;
            }
        }
        for (int g = 0; g < 27; ++g) {
            for (int i = 0; i < 9; ++i) {
                const int cell = cells[g][i];
                of[cell][g / 9] = g;
            }
        }
    }
};

const Groups kGroups;

struct Grid {
    int digit[81];
    unsigned used[27];  // digits placed in each group
};

unsigned Candidates(const Grid& grid, int cell)
{
    const int* g = kGroups.of[cell];
    return kAllDigits & ~(grid.used[g[0]] | grid.used[g[1]] | grid.used[g[2]]);
}

void Place(Grid& grid, int cell, int d)
{
    grid.digit[cell] = d;
    for (int g : kGroups.of[cell])
        grid.used[g] |= 1u << d;
}

int OnlyDigit(unsigned mask)
{
    // Bit d stands for digit d, so 0x20 gives 5. The mask must not be zero, where the builtin is
    // undefined.
    return __builtin_ctz(mask);
}

// Naked and hidden singles until none is left; false on a contradiction.
bool Propagate(Grid& grid)
{
    bool changed = true;
    while (changed) {
        changed = false;
        for (int cell = 0; cell < 81; ++cell) {
            if (grid.digit[cell] != 0)
                continue;
            const unsigned free = Candidates(grid, cell);
            if (free == 0)
                return false;
            // Clearing the lowest set bit leaves zero only when a single candidate remains.
            if ((free & (free - 1)) == 0) {
                Place(grid, cell, OnlyDigit(free));
                changed = true;
            }
        }
        for (int g = 0; g < 27; ++g) {
            for (int d = 1; d <= 9; ++d) {
                const unsigned bit = 1u << d;
                if (grid.used[g] & bit)
                    continue;
                int places = 0, where = -1;
                for (int cell : kGroups.cells[g]) {
                    // Candidates are read afresh here, because placements earlier in the same
                    // round have already narrowed them.
                    if (grid.digit[cell] == 0 && (Candidates(grid, cell) & bit)) {
                        ++places;
                        where = cell;
                    }
                }
                if (places == 0)
                    return false;
                if (places == 1) {
                    Place(grid, where, d);
                    changed = true;
                }
            }
        }
    }
    return true;
}

struct Search {
    int cap;
    long budget;
    int found = 0;
    bool outOfBudget = false;

    // The grid is taken by value, so a branch's placements vanish when it returns.
    void Count(Grid grid)
    {
        if (--budget < 0) {
            outOfBudget = true;
            return;
        }
        if (!Propagate(grid))
            return;
        // Ten exceeds the nine possible candidates, so any empty cell beats it; best stays -1 only
        // on a full grid.
        int best = -1, bestCount = 10;
        unsigned bestFree = 0;
        for (int cell = 0; cell < 81; ++cell) {
            if (grid.digit[cell] != 0)
                continue;
            const unsigned free = Candidates(grid, cell);
            const int n = __builtin_popcount(free);
            if (n < bestCount) {
                best = cell;
                bestCount = n;
                bestFree = free;
            }
        }
        if (best < 0) {
            ++found;
            return;
        }
        for (int d = 1; d <= 9 && found < cap && !outOfBudget; ++d) {
            if (!(bestFree & (1u << d)))
                continue;
            Grid next = grid;
            Place(next, best, d);
            Count(next);
        }
    }
};

}  // namespace

int CountSolutionsWithin(const std::string& board, int cap, long budget)
{
    Grid grid{};
    for (int cell = 0; cell < 81; ++cell) {
        const char ch = cell < static_cast<int>(board.size()) ? board[static_cast<size_t>(cell)] : '.';
        if (ch < '1' || ch > '9')
            continue;
        const int d = ch - '0';
        for (int g : kGroups.of[cell]) {
            // This must come before Place, which would merge a repeated digit into the mask
            // unnoticed.
            if (grid.used[g] & (1u << d))
                return 0;  // the givens repeat a digit
        }
        Place(grid, cell, d);
    }
    Search search{cap, budget};
    search.Count(grid);
    // A partial count is dropped when the budget runs out; stopping at cap leaves the flag unset
    // and returns the count.
    return search.outOfBudget ? -1 : search.found;
}
