// The pool of the neighbourhood search: the best puzzles found so far, best
// first, by ER, then EP, then ED (all in tenths), then by their text, so
// that the order never depends on the order in which they were offered.
// A puzzle stands in the pool at most once.
#pragma once

#include <string>
#include <vector>

#include "model/Luach.h"

// A puzzle's grade on Sudoku Explainer's scales, in tenths, with the name of
// its hardest technique.
struct PuzzleGrade {
    int er = 0;
    int ep = 0;
    int ed = 0;
    std::string hardest;
};

struct PoolEntry {
    Luach puzzle;
    std::string key;     // PuzzleKey(puzzle)
    PuzzleGrade grade;
    long long origin = 0;  // the number of the start it descends from
};

// 81 characters, '0'-'9' a cell (any other value '?'): equal for equal boards.
std::string PuzzleKey(const Luach& puzzle);

// Whether a stands before b in the pool.
bool BetterEntry(const PoolEntry& a, const PoolEntry& b);

class SearchPool {
public:
    explicit SearchPool(size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

    // Takes entry in when the pool has room or entry is better than its
    // worst, which then leaves; true when it was taken in. An entry whose
    // puzzle already stands in the pool is not taken in again.
    bool Offer(const PoolEntry& entry);
    const std::vector<PoolEntry>& Entries() const { return entries_; }

private:
    size_t capacity_;
    std::vector<PoolEntry> entries_;
};
