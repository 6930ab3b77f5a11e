// The reference counter. Each cell holds the set of digits it may still
// take (bit d - 1 for digit d). A state is settled by sweeping the whole
// grid again and again until a sweep changes nothing: a cell with one digit
// takes it from every cell it sees, and a digit with one place left in a
// row, column or box goes there; on the board as entered, a digit of a box
// confined to one row or column of it leaves the rest of that line, and a
// digit of a line confined to one box leaves the rest of that box. The
// search then takes the first cell with the fewest digits (two or more) and
// tries each digit upward on a copy of the state.
//
// These are the rules the fast counter follows, and the state they settle
// on does not depend on the order they are applied in, so both counters
// branch on the same cells and meet the solutions in the same order.
#include "ReferenceCounter.h"

#include <array>

namespace {

struct State {
    std::array<unsigned, 81> sets;
    std::array<bool, 81> spread;  // the cell's one digit is already gone from the cells it sees
};

int SizeOf(unsigned set)
{
    int n = 0;
    for (; set != 0; set &= set - 1)
        ++n;
    return n;
}

// The i-th cell (0..8) of house h: rows 0-8, columns 9-17, boxes 18-26.
int CellOfHouse(int h, int i)
{
    if (h < 9)
        return 9 * h + i;
    if (h < 18)
        return 9 * i + (h - 9);
    const int box = h - 18;
    return 9 * (3 * (box / 3) + i / 3) + 3 * (box % 3) + i % 3;
}

// The same, looked up: the sweeps ask for it all the time.
const std::array<std::array<int, 9>, 27> kHouseCells = [] {
    std::array<std::array<int, 9>, 27> cells{};
    for (int h = 0; h < 27; ++h) {
        for (int i = 0; i < 9; ++i)
            cells[h][i] = CellOfHouse(h, i);
    }
    return cells;
}();

int CellOf(int h, int i)
{
    return kHouseCells[h][i];
}

bool SameBox(int a, int b)
{
    return a / 27 == b / 27 && (a % 9) / 3 == (b % 9) / 3;
}

// The row, the column and the box of cell.
std::array<int, 3> HousesOf(int cell)
{
    return {cell / 9, 9 + cell % 9, 18 + 3 * (cell / 27) + (cell % 9) / 3};
}

// Takes digit bit out of cell; false when that leaves the cell without a digit.
bool Remove(State& state, int cell, unsigned bit, bool& changed)
{
    if (!(state.sets[cell] & bit))
        return true;
    state.sets[cell] &= ~bit;
    changed = true;
    return state.sets[cell] != 0;
}

// For box 18 + b and row or column line: a digit whose places in one of the
// two houses all lie where they meet leaves the rest of the other house.
bool Confine(State& state, int box, int line, bool& changed)
{
    for (unsigned bit = 1; bit < 512; bit <<= 1) {
        bool inBox = false, boxOutside = false, inLine = false, lineOutside = false;
        for (int i = 0; i < 9; ++i) {
            const int b = CellOf(box, i), l = CellOf(line, i);
            const bool bInLine = line < 9 ? b / 9 == line : b % 9 == line - 9;
            if (state.sets[b] & bit)
                (bInLine ? inBox : boxOutside) = true;
            if (state.sets[l] & bit)
                (SameBox(l, CellOf(box, 0)) ? inLine : lineOutside) = true;
        }
        for (int i = 0; i < 9; ++i) {
            const int b = CellOf(box, i), l = CellOf(line, i);
            const bool bInLine = line < 9 ? b / 9 == line : b % 9 == line - 9;
            if (inBox && !boxOutside && !SameBox(l, CellOf(box, 0)) && !Remove(state, l, bit, changed))
                return false;
            if (inLine && !lineOutside && !bInLine && !Remove(state, b, bit, changed))
                return false;
        }
    }
    return true;
}

// One sweep of every rule; false on a contradiction.
bool Sweep(State& state, bool confine, bool& changed)
{
    for (int cell = 0; cell < 81; ++cell) {
        if (state.spread[cell] || SizeOf(state.sets[cell]) != 1)
            continue;
        state.spread[cell] = true;
        for (int h : HousesOf(cell)) {
            for (int i = 0; i < 9; ++i) {
                const int other = CellOf(h, i);
                if (other != cell && !Remove(state, other, state.sets[cell], changed))
                    return false;
            }
        }
    }
    for (int h = 0; h < 27; ++h) {
        // The digits with a place in the house, and those with two or more.
        unsigned once = 0, twice = 0;
        for (int i = 0; i < 9; ++i) {
            twice |= once & state.sets[CellOf(h, i)];
            once |= state.sets[CellOf(h, i)];
        }
        if (once != 511)
            return false;
        for (int i = 0; i < 9; ++i) {
            unsigned& set = state.sets[CellOf(h, i)];
            const unsigned single = set & ~twice;
            if (SizeOf(single) > 1)
                return false;  // the only place of two digits
            if (single != 0 && set != single) {
                set = single;
                changed = true;
            }
        }
    }
    if (confine) {
        for (int box = 18; box < 27; ++box) {
            for (int k = 0; k < 3; ++k) {
                const int row = 3 * ((box - 18) / 3) + k, column = 9 + 3 * ((box - 18) % 3) + k;
                if (!Confine(state, box, row, changed) || !Confine(state, box, column, changed))
                    return false;
            }
        }
    }
    return true;
}

bool Settle(State& state, bool confine)
{
    for (;;) {
        bool changed = false;
        if (!Sweep(state, confine, changed))
            return false;
        if (!changed)
            return true;
    }
}

void Search(const State& state, int cap, SolutionCount& result)
{
    int branch = -1;
    for (int cell = 0; cell < 81; ++cell) {
        const int n = SizeOf(state.sets[cell]);
        if (n >= 2 && (branch < 0 || n < SizeOf(state.sets[branch])))
            branch = cell;
    }
    if (branch < 0) {
        if (result.found < 2) {
            Luach& solution = result.found == 0 ? result.first : result.second;
            for (int cell = 0; cell < 81; ++cell)
                solution.cells[cell] = SizeOf(state.sets[cell] - 1) + 1;  // the digit of a one-bit set
            ++result.found;
        }
        ++result.count;
        return;
    }
    for (unsigned bit = 1; bit < 512 && result.count < cap; bit <<= 1) {
        if (!(state.sets[branch] & bit))
            continue;
        State child = state;
        child.sets[branch] = bit;
        if (Settle(child, false))
            Search(child, cap, result);
    }
}

}  // namespace

SolutionCount ReferenceCountSolutions(const Luach& board, int cap)
{
    SolutionCount result;
    State state;
    state.spread.fill(false);
    for (int cell = 0; cell < 81; ++cell) {
        const int v = board.cells[cell];
        if (v < 0 || v > 9)
            return result;
        state.sets[cell] = v == 0 ? 511u : 1u << (v - 1);
    }
    if (Settle(state, true))
        Search(state, cap < 1 ? 1 : cap, result);
    return result;
}
