// The exact solution counter written plainly, the reference the counter
// on digit boards (SolutionCounter.cpp) is held to: the same search, with
// candidate sets per cell only. Each cell holds a set of candidate digits,
// nine bits (bit d - 1 for digit d). Placing a digit removes it from the
// cell's 20 peers; a peer left with one candidate is placed in turn (naked
// single), and a digit that fits only one cell of a row, column or box is
// placed there (hidden single). When nothing more is forced the search
// branches on the open cell with the fewest candidates, on a copy of the
// grid per candidate, and stops once the cap is reached.
#include "solver/PlainSolutionCounter.h"

#include <cstdint>

#include "model/Element.h"

namespace {

using Mask = std::uint16_t;
// Bit d - 1 for digit d: every digit still possible in a cell.
constexpr Mask kEveryCandidate = 0x1FF;

// The 27 houses (rows, columns, boxes) and every cell's 20 peers.
struct Houses {
    std::uint8_t cells[27][9];
    std::uint8_t peers[81][20];
    std::uint8_t housesOf[81][3];  // row, column, box
    std::uint32_t houseBits[81];   // the same, bit h for house h
    // Chutes 0-2 are the bands (rows 3k..3k+2), 3-5 the stacks; in each,
    // segments[chute][line][box] are the three cells where line meets box.
    std::uint8_t segments[6][3][3][3];

    Houses()
    {
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                cells[i][j] = static_cast<std::uint8_t>(9 * i + j);
                cells[9 + i][j] = static_cast<std::uint8_t>(9 * j + i);
                cells[18 + i][j] = static_cast<std::uint8_t>(9 * (3 * (i / 3) + j / 3) + 3 * (i % 3) + j % 3);
            }
        }
        for (int chute = 0; chute < 3; ++chute) {
            for (int line = 0; line < 3; ++line) {
                for (int box = 0; box < 3; ++box) {
                    for (int k = 0; k < 3; ++k) {
                        const int r = 3 * chute + line, c = 3 * box + k;
                        segments[chute][line][box][k] = static_cast<std::uint8_t>(9 * r + c);
                        segments[3 + chute][line][box][k] = static_cast<std::uint8_t>(9 * c + r);
                    }
                }
            }
        }
        for (int cell = 0; cell < 81; ++cell) {
            const int r = cell / 9, c = cell % 9;
            housesOf[cell][0] = static_cast<std::uint8_t>(r);
            housesOf[cell][1] = static_cast<std::uint8_t>(9 + c);
            housesOf[cell][2] = static_cast<std::uint8_t>(18 + BoxOfCell(r, c));
            houseBits[cell] = 1u << housesOf[cell][0] | 1u << housesOf[cell][1] | 1u << housesOf[cell][2];
            int n = 0;
            for (int other = 0; other < 81; ++other) {
                const int orow = other / 9, ocol = other % 9;
                const bool sameBox = orow / 3 == r / 3 && ocol / 3 == c / 3;
                if (other != cell && (orow == r || ocol == c || sameBox))
                    peers[cell][n++] = static_cast<std::uint8_t>(other);
            }
        }
    }
};

const Houses kHouses;

// Candidate counts by table: a plain build has no popcount instruction.
struct CandidateCounts {
    std::uint8_t of[512];

    CandidateCounts()
    {
        for (int m = 0; m < 512; ++m)
            of[m] = static_cast<std::uint8_t>(m == 0 ? 0 : of[m & (m - 1)] + 1);
    }
};

const CandidateCounts kCounts;

// True for one candidate and for none: Place refuses a cell left with none,
// so a naked-single sweep reports it as a contradiction.
bool AtMostOneCandidate(Mask m)
{
    return (m & (m - 1)) == 0;
}

int DigitOf(Mask single)
{
    return __builtin_ctz(single) + 1;
}

// One grid under search: the candidates of every cell and which cells are
// placed. Copied whole when the search branches.
struct Grid {
    Mask candidates[81];
    bool placed[81];
    Mask settled[27];  // the digits placed in each house
    // Houses where a candidate went since their last hidden-single scan,
    // bit h for house h.
    std::uint32_t unscanned;
    int open;
};

// Places the digit bit in cell and everything it forces by naked singles.
// False on a contradiction (a cell without candidates).
bool Place(Grid& grid, int cell, Mask bit)
{
    if (!(grid.candidates[cell] & bit))
        return false;
    grid.candidates[cell] = bit;
    // A cell enters the queue when its set shrinks to one, which happens
    // once, so 81 entries are room enough.
    std::uint8_t queue[82];
    int pending = 0;
    queue[pending++] = static_cast<std::uint8_t>(cell);
    while (pending > 0) {
        const int next = queue[--pending];
        if (grid.placed[next])
            continue;
        grid.placed[next] = true;
        --grid.open;
        const Mask digit = grid.candidates[next];
        for (const std::uint8_t house : kHouses.housesOf[next])
            grid.settled[house] |= digit;
        grid.unscanned |= kHouses.houseBits[next];
        for (const std::uint8_t peer : kHouses.peers[next]) {
            Mask& set = grid.candidates[peer];
            if (!(set & digit))
                continue;
            set = static_cast<Mask>(set & ~digit);
            grid.unscanned |= kHouses.houseBits[peer];
            if (set == 0)
                return false;
            if (AtMostOneCandidate(set))
                queue[pending++] = peer;
        }
    }
    return true;
}

// Places hidden singles until none is left. False on a contradiction: a
// house where some digit fits no cell, or a forced placement that fails.
bool PlaceHiddenSingles(Grid& grid)
{
    while (grid.unscanned && grid.open > 0) {
        const int h = __builtin_ctz(grid.unscanned);
        grid.unscanned &= grid.unscanned - 1;
        if (grid.settled[h] == kEveryCandidate)
            continue;
        const std::uint8_t* house = kHouses.cells[h];
        Mask once = 0, twice = 0;
        for (int k = 0; k < 9; ++k) {
            const Mask set = grid.candidates[house[k]];
            twice |= once & set;
            once |= set;
        }
        if (once != kEveryCandidate)
            return false;
        Mask hidden = static_cast<Mask>(once & ~twice & ~grid.settled[h]);
        while (hidden) {
            const Mask bit = hidden & static_cast<Mask>(-hidden);
            hidden = static_cast<Mask>(hidden & ~bit);
            for (int k = 0; k < 9; ++k) {
                const int cell = house[k];
                if (grid.candidates[cell] & bit) {
                    if (!Place(grid, cell, bit))
                        return false;
                    break;
                }
            }
        }
    }
    return true;
}

// Places every open cell left with one candidate. False on a contradiction.
bool PlaceNakedSingles(Grid& grid)
{
    for (int cell = 0; cell < 81; ++cell) {
        if (!grid.placed[cell] && AtMostOneCandidate(grid.candidates[cell]) && !Place(grid, cell, grid.candidates[cell]))
            return false;
    }
    return true;
}

// Removes digit bits from the three cells of a segment; false when a cell
// is left without candidates.
bool RemoveFromSegment(Grid& grid, const std::uint8_t* segment, Mask bits, bool& changed)
{
    for (int k = 0; k < 3; ++k) {
        Mask& set = grid.candidates[segment[k]];
        if (!(set & bits))
            continue;
        set = static_cast<Mask>(set & ~bits);
        if (set == 0)
            return false;
        grid.unscanned |= kHouses.houseBits[segment[k]];
        changed = true;
    }
    return true;
}

// Locked candidates on the 54 segments where a box meets a row or a column
// (three cells each): a digit of a box found only in one segment leaves the
// rest of that line, and a digit of a line found only in one segment leaves
// the rest of that box. Returns 0 (nothing removed), 1 (progress) or
// 2 (contradiction).
int RemoveLockedCandidates(Grid& grid)
{
    bool changed = false;
    for (int chute = 0; chute < 6; ++chute) {
        const std::uint8_t(*segments)[3][3] = kHouses.segments[chute];
        Mask set[3][3];
        for (int line = 0; line < 3; ++line) {
            for (int box = 0; box < 3; ++box) {
                const std::uint8_t* cells = segments[line][box];
                set[line][box] = grid.candidates[cells[0]] | grid.candidates[cells[1]] | grid.candidates[cells[2]];
            }
        }
        for (int line = 0; line < 3; ++line) {
            for (int box = 0; box < 3; ++box) {
                const Mask here = set[line][box];
                const Mask restOfBox = set[(line + 1) % 3][box] | set[(line + 2) % 3][box];
                const Mask restOfLine = set[line][(box + 1) % 3] | set[line][(box + 2) % 3];
                const Mask pointing = static_cast<Mask>(here & ~restOfBox & restOfLine);
                const Mask claiming = static_cast<Mask>(here & ~restOfLine & restOfBox);
                if (pointing) {
                    if (!RemoveFromSegment(grid, segments[line][(box + 1) % 3], pointing, changed) ||
                        !RemoveFromSegment(grid, segments[line][(box + 2) % 3], pointing, changed))
                        return 2;
                    set[line][(box + 1) % 3] = static_cast<Mask>(set[line][(box + 1) % 3] & ~pointing);
                    set[line][(box + 2) % 3] = static_cast<Mask>(set[line][(box + 2) % 3] & ~pointing);
                }
                if (claiming) {
                    if (!RemoveFromSegment(grid, segments[(line + 1) % 3][box], claiming, changed) ||
                        !RemoveFromSegment(grid, segments[(line + 2) % 3][box], claiming, changed))
                        return 2;
                    set[(line + 1) % 3][box] = static_cast<Mask>(set[(line + 1) % 3][box] & ~claiming);
                    set[(line + 2) % 3][box] = static_cast<Mask>(set[(line + 2) % 3][box] & ~claiming);
                }
            }
        }
    }
    if (!changed)
        return 0;
    return PlaceNakedSingles(grid) ? 1 : 2;
}

// The open cell with the fewest candidates; one with two ends the scan.
int BranchCell(const Grid& grid)
{
    int best = -1;
    int bestCount = 10;
    for (int cell = 0; cell < 81; ++cell) {
        if (grid.placed[cell])
            continue;
        const int n = kCounts.of[grid.candidates[cell]];
        if (n < bestCount) {
            best = cell;
            bestCount = n;
            if (n == 2)
                break;
        }
    }
    return best;
}

// Everything the singles and the locked candidates force on the entered
// board, before the search. Locked candidates shrink the search of sparse
// boards; inside the search they cost more than they save. False on a
// contradiction.
bool Settle(Grid& grid)
{
    for (;;) {
        if (!PlaceHiddenSingles(grid))
            return false;
        if (grid.open == 0)
            return true;
        const int locked = RemoveLockedCandidates(grid);
        if (locked != 1)
            return locked == 0;
    }
}

struct Search {
    int cap;
    SolutionCount result;

    void Record(const Grid& grid)
    {
        if (result.found < 2) {
            Luach& solution = result.found == 0 ? result.first : result.second;
            for (int cell = 0; cell < 81; ++cell)
                solution.cells[cell] = DigitOf(grid.candidates[cell]);
            ++result.found;
        }
        ++result.count;
    }

    // grid has just had a placement that succeeded.
    void Run(Grid& grid)
    {
        if (!PlaceHiddenSingles(grid))
            return;
        if (grid.open == 0) {
            Record(grid);
            return;
        }
        const int cell = BranchCell(grid);
        Mask remaining = grid.candidates[cell];
        while (remaining && result.count < cap) {
            const Mask bit = remaining & static_cast<Mask>(-remaining);
            remaining = static_cast<Mask>(remaining & ~bit);
            if (remaining == 0) {
                // The last candidate needs no copy.
                if (Place(grid, cell, bit))
                    Run(grid);
                return;
            }
            Grid child = grid;
            if (Place(child, cell, bit))
                Run(child);
        }
    }
};

// Enters the givens; false when a value is out of range or the givens
// (and what they force) collide.
bool Enter(const Luach& board, Grid& grid)
{
    for (int cell = 0; cell < 81; ++cell) {
        grid.candidates[cell] = kEveryCandidate;
        grid.placed[cell] = false;
    }
    for (Mask& settled : grid.settled)
        settled = 0;
    grid.unscanned = (1u << 27) - 1;
    grid.open = 81;
    for (int cell = 0; cell < 81; ++cell) {
        const int v = board.cells[cell];
        if (v < 0 || v > 9)
            return false;
        if (v != 0 && !Place(grid, cell, static_cast<Mask>(1u << (v - 1))))
            return false;
    }
    return true;
}

}  // namespace

SolutionCount CountSolutionsPlain(const Luach& board, int cap)
{
    Search search;
    search.cap = cap < 1 ? 1 : cap;
    Grid grid;
    if (Enter(board, grid) && Settle(grid))
        search.Run(grid);
    return search.result;
}
