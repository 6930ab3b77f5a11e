// The exact solution counter. Each cell holds a set of candidate digits,
// nine bits (bit d - 1 for digit d), and each digit a board of the cells
// that still hold it. Placing a digit removes it from the cell's 20 peers,
// visiting only those that hold it; a peer left with one candidate is placed
// in turn (naked single), and a digit that fits only one cell of a row,
// column or box is placed there (hidden single), looked for only where the
// digit has just left a cell. When nothing more is forced the search
// branches on the open cell with the fewest candidates, on a copy of the
// grid per candidate, and stops once the cap is reached. Before the search,
// the entered board is also cleared by locked candidates.
#include "solver/SolutionCounter.h"

#include <cstdint>

#include "model/Houses.h"

namespace {

using Mask = std::uint16_t;
// Bit d - 1 for digit d: every digit still possible in a cell.
constexpr Mask kEveryCandidate = 0x1FF;

// A set of cells: bit i of word i / 64 for cell i.
struct CellBoard {
    std::uint64_t word[2];
};

// The houses of model/Houses.h in the forms the search reads: bits and
// boards of cells, and the segments of the locked candidates.
struct CounterHouses {
    std::uint32_t houseBits[81];   // a cell's row, column and box, bit h for house h
    CellBoard peerBoard[81];       // the 20 peers as a board
    CellBoard houseBoard[27];      // the nine cells of each house as a board
    // Chutes 0-2 are the bands (rows 3k..3k+2), 3-5 the stacks; in each,
    // segments[chute][line][box] are the three cells where line meets box.
    std::uint8_t segments[6][3][3][3];

    CounterHouses()
    {
        const HouseTable& table = Houses();
        for (int chute = 0; chute < 3; ++chute) {
            for (int line = 0; line < 3; ++line) {
                for (int box = 0; box < 3; ++box) {
                    for (int k = 0; k < 3; ++k) {
                        const int r = 3 * chute + line, c = 3 * box + k;
                        segments[chute][line][box][k] = static_cast<std::uint8_t>(table.cells[kRowHouse + r][c]);
                        segments[3 + chute][line][box][k] = static_cast<std::uint8_t>(table.cells[kColumnHouse + r][c]);
                    }
                }
            }
        }
        for (int h = 0; h < kHouses; ++h) {
            houseBoard[h] = CellBoard{{0, 0}};
            for (const int cell : table.cells[h])
                houseBoard[h].word[cell / 64] |= std::uint64_t{1} << (cell % 64);
        }
        for (int cell = 0; cell < 81; ++cell) {
            houseBits[cell] = 0;
            for (const int h : table.houses[cell])
                houseBits[cell] |= 1u << h;
            peerBoard[cell] = CellBoard{{0, 0}};
            for (const int other : table.peers[cell])
                peerBoard[cell].word[other / 64] |= std::uint64_t{1} << (other % 64);
        }
    }
};

const CounterHouses kCounterHouses;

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
    // Invariant: bit i of holders[k] is set exactly when candidates[i] holds
    // bit k, for every grid still under search (one that met a
    // contradiction is dropped and may break it).
    CellBoard holders[9];
    bool placed[81];
    // Bit h of settled[k]: digit k + 1 is placed in house h. Bit h of
    // lost[k]: the digit left a cell of house h since the house was last
    // looked at for it; only such a digit can have come down there to one
    // cell or none.
    std::uint32_t settled[9];
    std::uint32_t lost[9];
    int open;
};

// Takes the candidates bits out of cell's set on the digits' boards and
// notes them lost in its houses.
void ForgetCandidates(Grid& grid, int cell, Mask bits)
{
    const std::uint64_t cellBit = std::uint64_t{1} << (cell % 64);
    for (; bits != 0; bits = static_cast<Mask>(bits & (bits - 1))) {
        const int k = __builtin_ctz(bits);
        grid.holders[k].word[cell / 64] &= ~cellBit;
        grid.lost[k] |= kCounterHouses.houseBits[cell];
    }
}

// Places the digit bit in cell and everything it forces by naked singles.
// False on a contradiction (a cell without candidates).
bool Place(Grid& grid, int cell, Mask bit)
{
    if (!(grid.candidates[cell] & bit))
        return false;
    ForgetCandidates(grid, cell, static_cast<Mask>(grid.candidates[cell] & ~bit));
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
        const int k = __builtin_ctz(digit);
        grid.settled[k] |= kCounterHouses.houseBits[next];
        // The peers that hold the digit, in ascending order as the peer list.
        CellBoard& holders = grid.holders[k];
        std::uint32_t losingHouses = 0;
        const CellBoard& peers = kCounterHouses.peerBoard[next];
        for (int w = 0; w < 2; ++w) {
            std::uint64_t losing = holders.word[w] & peers.word[w];
            holders.word[w] &= ~peers.word[w];
            for (; losing != 0; losing &= losing - 1) {
                const int peer = 64 * w + __builtin_ctzll(losing);
                Mask& set = grid.candidates[peer];
                set = static_cast<Mask>(set & ~digit);
                losingHouses |= kCounterHouses.houseBits[peer];
                if (set == 0)
                    return false;
                if (AtMostOneCandidate(set))
                    queue[pending++] = static_cast<std::uint8_t>(peer);
            }
        }
        grid.lost[k] |= losingHouses & ~grid.settled[k];
    }
    return true;
}

// Places hidden singles until none is left. False on a contradiction: a
// house where some digit fits no cell, or a forced placement that fails.
// Only the digits a house lost since it was last looked at are looked at:
// another stands in as many of its cells as then.
bool PlaceHiddenSingles(Grid& grid)
{
    for (;;) {
        int k = 0;
        while (k < 9 && grid.lost[k] == 0)
            ++k;
        if (k == 9 || grid.open == 0)
            return true;
        const CellBoard& holders = grid.holders[k];
        const Mask bit = static_cast<Mask>(1u << k);
        while (grid.lost[k] != 0 && grid.open > 0) {
            const int h = __builtin_ctz(grid.lost[k]);
            grid.lost[k] &= grid.lost[k] - 1;
            if (grid.settled[k] & (1u << h))
                continue;
            const CellBoard& house = kCounterHouses.houseBoard[h];
            const std::uint64_t low = holders.word[0] & house.word[0];
            const std::uint64_t high = holders.word[1] & house.word[1];
            if ((low | high) == 0)
                return false;
            const bool single = low == 0 ? (high & (high - 1)) == 0 : (low & (low - 1)) == 0 && high == 0;
            if (single && !Place(grid, low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(high), bit))
                return false;
        }
    }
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
        ForgetCandidates(grid, segment[k], static_cast<Mask>(set & bits));
        set = static_cast<Mask>(set & ~bits);
        if (set == 0)
            return false;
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
        const std::uint8_t(*segments)[3][3] = kCounterHouses.segments[chute];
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
    for (CellBoard& holders : grid.holders)
        holders = CellBoard{{~std::uint64_t{0}, (std::uint64_t{1} << 17) - 1}};
    for (int k = 0; k < 9; ++k) {
        grid.settled[k] = 0;
        grid.lost[k] = (1u << 27) - 1;
    }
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

SolutionCount CountSolutions(const Luach& board, int cap)
{
    Search search;
    search.cap = cap < 1 ? 1 : cap;
    Grid grid;
    if (Enter(board, grid) && Settle(grid))
        search.Run(grid);
    return search.result;
}
