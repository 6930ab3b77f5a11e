// The neighbourhood search's rounds: whatever the order and the threads the
// steps of a round run on, the finds are the same; a stopped round gives
// the beginning of what an unstopped one gives; every find is a new puzzle
// with one solution, of the ER asked, graded as the grade function says.
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BruteForce.h"
#include "Puzzles.h"
#include "SolveHelpers.h"
#include "generator/NeighbourhoodSearch.h"
#include "logic/Rating.h"

namespace {

// Runs the neighbourhood search on the same inputs under different schedules and compares the
// finds. Starts supplies the puzzles and their origins, Settings a fixed seed, and Searched hands
// both, with TestGrade, to a new search and gathers the finds of its rounds in one vector. An
// Order runs the steps of one round, forwards, backwards or on eight threads, and Described turns
// finds into text so that two runs compare as strings. TestGrade works from its arguments and
// locals, so its answer depends on the puzzle alone; the tests also call it directly to check a
// find's grade.
bool TestGrade(const Luach& puzzle, PuzzleGrade& grade)
{
    const Rating rating = RatePuzzle(puzzle);
    if (rating.outcome != Rating::Outcome::Rated)
        return false;
    int empty = 0;
    for (int cell : puzzle.cells)
        empty += cell == 0 ? 1 : 0;
    grade.er = rating.scoreTenths;
    // Keeps the last two digits of the step count: 245 steps give an ep of 45.
    grade.ep = rating.steps % 100;
    grade.ed = empty;
    grade.hardest = NameOf(rating.hardest);
    return true;
}

// Origins count from 1 in sample order, which is why a find's origin is later checked to lie
// between 1 and 3.
std::vector<SearchStart> Starts()
{
    std::vector<SearchStart> starts;
    long long origin = 0;
    for (const std::string& line : SamplePuzzles(LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")), 3))
        starts.push_back({LuachOf(line), ++origin});
    return starts;
}

// The seed is the same on each call, so two searches with equal minEr differ in nothing but the
// order and the stop condition they are run with.
SearchSettings Settings(int minEr)
{
    SearchSettings settings;
    settings.seed = 7;
    settings.move = NeighbourMove{1, 1, Symmetry::None};
    settings.poolSize = 10;
    settings.minEr = minEr;
    return settings;
}

using Order = std::function<void(long long n, const std::function<void(long long)>& body)>;

// An Order must call body once for each index from 0 to n - 1 and return after the last call has
// ended; the two orders below keep the same contract.
const Order kForward = [](long long n, const std::function<void(long long)>& body) {
    for (long long i = 0; i < n; ++i)
        body(i);
};
const Order kBackward = [](long long n, const std::function<void(long long)>& body) {
    for (long long i = n - 1; i >= 0; --i)
        body(i);
};
const Order kEightThreads = [](long long n, const std::function<void(long long)>& body) {
    // The shared counter gives each index to one thread. Each thread also draws one index past the
    // end before it stops, so for n = 60 the counter finishes at 68.
    std::atomic<long long> next{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&]() {
            for (long long i = next++; i < n; i = next++)
                body(i);
        });
    // The threads hold references to n, body and next, which end with this call, so they must be
    // joined before it returns.
    for (std::thread& thread : threads)
        thread.join();
};

// Writes one line per find, in the order found, with origin and step included; equal texts
// therefore mean the same finds in the same sequence, not just the same set.
std::string Described(const std::vector<SearchFind>& finds)
{
    std::string text;
    for (const SearchFind& find : finds) {
        text += PuzzleKey(find.puzzle) + " " + std::to_string(find.grade.er) + " " + std::to_string(find.grade.ep)
                + " " + std::to_string(find.grade.ed) + " " + find.grade.hardest + " "
                + std::to_string(find.origin) + " " + std::to_string(find.step) + "\n";
    }
    return text;
}

// All rounds run on one search object, so a later round goes on from the state the earlier ones
// left, and each round appends to the same finds. The default stop never ends a round early.
std::vector<SearchFind> Searched(const Order& order, int minEr, int rounds, long long steps,
                            const std::function<bool()>& stop = [] { return false; })
{
    NeighbourhoodSearch search(Settings(minEr), TestGrade, Starts());
    std::vector<SearchFind> finds;
    for (int round = 0; round < rounds; ++round)
        search.Round(steps, order, stop, finds);
    return finds;
}

TEST(NeighbourhoodSearch, FindsDoNotDependOnTheOrderOrThreadsOfTheSteps)
{
    const std::vector<SearchFind> forward = Searched(kForward, 0, 4, 60);
    // Without this check, three empty results would compare equal and prove nothing.
    ASSERT_FALSE(forward.empty());
    EXPECT_EQ(Described(Searched(kBackward, 0, 4, 60)), Described(forward));
    EXPECT_EQ(Described(Searched(kEightThreads, 0, 4, 60)), Described(forward));
}

TEST(NeighbourhoodSearch, EveryFindIsNewProperAndOfTheErAsked)
{
    // The starts go in first, so the insert below fails both for a repeated find and for a find
    // that is merely a start.
    std::set<std::string> seen;
    for (const SearchStart& start : Starts())
        seen.insert(PuzzleKey(start.puzzle));
    const int minEr = 25;
    const std::vector<SearchFind> finds = Searched(kEightThreads, minEr, 6, 80);
    ASSERT_FALSE(finds.empty());
    long long lastStep = 0;
    for (const SearchFind& find : finds) {
        const std::string key = PuzzleKey(find.puzzle);
        EXPECT_TRUE(seen.insert(key).second) << key << " found twice or a start";
        // The count works on a copy, so key still shows the puzzle in the failure message. A limit
        // of 2 is enough to tell one solution from several.
        std::string digits = key;
        EXPECT_EQ(BruteForceCount(digits, 2), 1) << key;
        PuzzleGrade grade;
        ASSERT_TRUE(TestGrade(find.puzzle, grade));
        EXPECT_EQ(find.grade.er, grade.er);
        EXPECT_EQ(find.grade.hardest, grade.hardest);
        EXPECT_GE(find.grade.er, minEr);
        // Strictly rising steps mean at most one find per step, with finds listed in step order
        // across round borders; starting from 0, it also requires the first step number to be at
        // least 1.
        EXPECT_GT(find.step, lastStep);
        EXPECT_GE(find.origin, 1);
        EXPECT_LE(find.origin, 3);
        lastStep = find.step;
    }
}

TEST(NeighbourhoodSearch, AStoppedRoundGivesTheBeginningOfTheWholeOne)
{
    const std::vector<SearchFind> whole = Searched(kForward, 0, 2, 100);
    // 0 stops before any step, 99 leaves out just the last one, and 1 and 37 stop in between.
    for (long long stopAfter : {0LL, 1LL, 37LL, 99LL}) {
        long long begun = 0;
        NeighbourhoodSearch search(Settings(0), TestGrade, Starts());
        std::vector<SearchFind> finds;
        const auto always = [] { return false; };
        // A whole first round puts the stop in the second, where the search already carries state
        // from earlier steps.
        search.Round(100, kForward, always, finds);
        // The condition counts its own calls: for 37, the first 37 calls see 0 to 36 and let the
        // step run, and the next sees 37 and stops. The result equals stopAfter as long as the
        // search asks once before each step.
        const long long taken
            = search.Round(100, kForward, [&] { return begun++ >= stopAfter; }, finds);
        EXPECT_EQ(taken, stopAfter);
        EXPECT_EQ(search.StepsDone(), 100 + stopAfter);
        std::vector<SearchFind> expected;
        for (const SearchFind& find : whole) {
            // Step numbers run on across rounds, so the first round holds 1 to 100 and a stop
            // after 37 keeps finds up to step 137.
            if (find.step <= 100 + stopAfter)
                expected.push_back(find);
        }
        EXPECT_EQ(Described(finds), Described(expected)) << stopAfter;
    }
}

TEST(NeighbourhoodSearch, NothingToMoveFromWhenNoStartIsGraded)
{
    // A grade function that refuses every puzzle keeps all the starts out of the pool, so the
    // round must take 0 of its 10 steps.
    NeighbourhoodSearch search(Settings(0), [](const Luach&, PuzzleGrade&) { return false; }, Starts());
    EXPECT_FALSE(search.HasPool());
    std::vector<SearchFind> finds;
    EXPECT_EQ(search.Round(10, kForward, [] { return false; }, finds), 0);
    EXPECT_TRUE(finds.empty());
}

}  // namespace
