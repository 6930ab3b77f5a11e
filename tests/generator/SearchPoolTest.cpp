// The search's pool: best first by ER, EP, ED, then text; the worst leaves
// when a better one comes; a puzzle stands once; and the order in which the
// same puzzles are offered never changes what the pool holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/SearchPool.h"

namespace {

PoolEntry Entry(int er, int ep, int ed, int tag)
{
    PoolEntry entry;
    entry.puzzle.cells[0] = tag % 10;
    entry.puzzle.cells[1] = tag / 10;
    entry.key = PuzzleKey(entry.puzzle);
    entry.grade = {er, ep, ed, "x"};
    return entry;
}

std::vector<std::string> Keys(const SearchPool& pool)
{
    std::vector<std::string> keys;
    for (const PoolEntry& entry : pool.Entries())
        keys.push_back(entry.key);
    return keys;
}

TEST(SearchPool, OrdersByErThenEpThenEdThenText)
{
    const std::vector<PoolEntry> best = {Entry(90, 20, 10, 1), Entry(90, 20, 10, 2), Entry(90, 20, 9, 3),
                                         Entry(90, 19, 95, 4), Entry(89, 99, 99, 5)};
    SearchPool pool(10);
    for (auto it = best.rbegin(); it != best.rend(); ++it)
        EXPECT_TRUE(pool.Offer(*it));
    std::vector<std::string> expected;
    for (const PoolEntry& entry : best)
        expected.push_back(entry.key);
    EXPECT_EQ(Keys(pool), expected);
}

TEST(SearchPool, FullPoolKeepsTheBestAndEachPuzzleOnce)
{
    SearchPool pool(3);
    EXPECT_TRUE(pool.Offer(Entry(50, 0, 0, 1)));
    EXPECT_TRUE(pool.Offer(Entry(60, 0, 0, 2)));
    EXPECT_TRUE(pool.Offer(Entry(70, 0, 0, 3)));
    EXPECT_FALSE(pool.Offer(Entry(40, 0, 0, 4)));        // worse than the worst
    EXPECT_FALSE(pool.Offer(Entry(99, 0, 0, 3)));        // already there, whatever its grade
    EXPECT_TRUE(pool.Offer(Entry(65, 0, 0, 5)));         // the 50 leaves
    EXPECT_EQ(Keys(pool), (std::vector<std::string>{Entry(0, 0, 0, 3).key, Entry(0, 0, 0, 5).key,
                                                    Entry(0, 0, 0, 2).key}));
    EXPECT_FALSE(pool.Offer(Entry(50, 0, 0, 1)));  // still worse than the worst
}

TEST(SearchPool, OfferOrderDoesNotMatter)
{
    std::vector<PoolEntry> entries;
    for (int tag = 0; tag < 40; ++tag)
        entries.push_back(Entry(80 + tag % 7, tag % 3, tag % 5, tag));
    SearchPool first(12);
    for (const PoolEntry& entry : entries)
        first.Offer(entry);
    std::reverse(entries.begin(), entries.end());
    std::rotate(entries.begin(), entries.begin() + 17, entries.end());
    SearchPool second(12);
    for (const PoolEntry& entry : entries)
        second.Offer(entry);
    EXPECT_EQ(Keys(first), Keys(second));
    EXPECT_EQ(first.Entries().size(), 12u);
}

}  // namespace
