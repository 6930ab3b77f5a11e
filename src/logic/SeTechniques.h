// The techniques of the Sudoku Explainer rating path, each scanning the grid
// in Sudoku Explainer's own order: the first hint a technique finds is the
// one the path takes. A grid here keeps a cell's last candidate until a
// single places it, as that path does.
#pragma once

#include <atomic>
#include <vector>

#include "logic/CandidateGrid.h"
#include "logic/SeRating.h"

// A hint of the path: a step, and for chains the figures that order them.
struct SeHint {
    SeStep step;
    int complexity = 0;  // chains only: the nodes of its chains
    int sortKey = 0;     // chains only: the kind's place among equal ones
};

// The bits set in a mask of at most nine bits, from a table (the build
// assumes no popcount instruction).
struct SeBitCounts {
    unsigned char count[512];
    constexpr SeBitCounts() : count()
    {
        for (int m = 1; m < 512; ++m)
            count[m] = static_cast<unsigned char>(count[m >> 1] + (m & 1));
    }
};
inline constexpr SeBitCounts kSeBitCounts{};
inline int SeCount(unsigned mask) { return kSeBitCounts.count[mask & 511]; }

// The houses in the orders the techniques visit them.
constexpr int SeBox(int i) { return 18 + i; }
constexpr int SeRow(int i) { return i; }
constexpr int SeColumn(int i) { return 9 + i; }
// A cell's peers, box first, then row, then column.
const int (&SePeers(int cell))[20];
bool SeInHouse(int house, int cell);
int SeEmptyCells(const CandidateGrid& grid, int house);

// Each gives the first hint in its order; false when there is none.
bool SeHiddenSingle(const CandidateGrid& grid, SeHint& hint);
bool SeDirectPointing(const CandidateGrid& grid, SeHint& hint);
bool SeDirectHiddenSet(const CandidateGrid& grid, int degree, SeHint& hint);
bool SeNakedSingle(const CandidateGrid& grid, SeHint& hint);
bool SeLocking(const CandidateGrid& grid, SeHint& hint);
bool SeNakedSet(const CandidateGrid& grid, int degree, SeHint& hint);
bool SeFish(const CandidateGrid& grid, int degree, SeHint& hint);
bool SeHiddenSet(const CandidateGrid& grid, int degree, SeHint& hint);
bool SeXYWing(const CandidateGrid& grid, bool xyz, SeHint& hint);
bool SeUniqueLoops(const CandidateGrid& grid, SeHint& hint);
bool SeBug(const CandidateGrid& grid, SeHint& hint);
bool SeAlignedPairExclusion(const CandidateGrid& grid, SeHint& hint);

// The chaining techniques: each collects every hint of its kind and gives
// the lowest rated (then the shortest). level is the nesting (0 here).
enum class SeChainKind { CyclesAndChains, Nishio, Multiple, Dynamic };
bool SeChaining(const CandidateGrid& grid, SeChainKind kind, SeHint& hint, const std::atomic<bool>* cancel);
