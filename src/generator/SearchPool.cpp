/*
 * Keeps a bounded list sorted best first, with the board's text serving both to refuse duplicates
 * and to break ties between equal grades.
 */
#include "generator/SearchPool.h"

#include <algorithm>
#include <tuple>

std::string PuzzleKey(const Luach& puzzle)
{
    std::string key(Luach::kCells, '?');
    for (int i = 0; i < Luach::kCells; ++i) {
        if (puzzle.cells[i] >= 0 && puzzle.cells[i] <= 9)
            key[static_cast<size_t>(i)] = static_cast<char>('0' + puzzle.cells[i]);
    }
    return key;
}

bool BetterEntry(const PoolEntry& a, const PoolEntry& b)
{
    // The grades are compared crosswise, so the higher comes first; the keys are not, so equal
    // grades go by ascending text.
    return std::tie(b.grade.er, b.grade.ep, b.grade.ed, a.key) < std::tie(a.grade.er, a.grade.ep, a.grade.ed, b.key);
}

bool SearchPool::Offer(const PoolEntry& entry)
{
    for (const PoolEntry& standing : entries_) {
        if (standing.key == entry.key)
            return false;
    }
    if (entries_.size() == capacity_) {
        // The capacity is at least 1, so a full pool has a last entry to compare with.
        if (!BetterEntry(entry, entries_.back()))
            return false;
        entries_.pop_back();
    }
    entries_.insert(std::upper_bound(entries_.begin(), entries_.end(), entry, BetterEntry), entry);
    return true;
}
