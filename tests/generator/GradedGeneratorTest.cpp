// The graded generator over a table of seeds, levels and symmetries: each
// puzzle has exactly one solution (the counter), is rated as asked (the
// logical solver), keeps its symmetry and is minimal when asked; and the
// search depends on its request alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "generator/GradedGenerator.h"
#include "generator/OrbitCarving.h"
#include "formats/BoardLine.h"
#include "model/Random.h"
#include "solver/SolutionCounter.h"

namespace {

// The order matters: the two top levels use only the first kSeedsOfTopLevels entries, which are 1
// and 42. One seed is negative, so the sign of a request's seed is covered too.
constexpr int kSeeds[] = {1, 42, -7, 2024};
// The two top levels take the longest to make: fewer seeds there.
constexpr int kSeedsOfTopLevels = 2;
constexpr Symmetry kSymmetries[] = {Symmetry::None, Symmetry::Rotate180, Symmetry::Rotate90, Symmetry::Mirror,
                                    Symmetry::Diagonal};

// The checks every made puzzle must pass.
void ExpectAsAsked(const GradedRequest& request, const GradedPuzzle& made)
{
    // A failed ASSERT leaves only this function, so the caller's loops go on to the next request.
    ASSERT_TRUE(made.found);
    const Luach& puzzle = made.puzzle;
    // Asking for two solutions is enough to tell a unique puzzle from an ambiguous one.
    const SolutionCount count = CountSolutions(puzzle, 2);
    ASSERT_EQ(count.count, 1) << FormatBoardLine(puzzle);
    // Every given has to agree with the one solution; a 0 is an empty cell and is passed over.
    for (int cell = 0; cell < 81; ++cell) {
        if (puzzle.cells[cell] != 0) {
            EXPECT_EQ(puzzle.cells[cell], count.first.cells[cell]);
        }
    }
    // The finished puzzle is rated afresh and compared with the rating the generator returned, so
    // a rating left over from an earlier state of the board would fail here.
    const Rating rating = RatePuzzle(puzzle);
    ASSERT_EQ(rating.outcome, Rating::Outcome::Rated);
    EXPECT_EQ(rating.level, made.rating.level);
    EXPECT_EQ(rating.scoreTenths, made.rating.scoreTenths);
    EXPECT_EQ(rating.hardest, made.rating.hardest);
    // The branches below check the same target from the raw fields, so the test does not rest on
    // MeetsTarget alone.
    EXPECT_TRUE(MeetsTarget(rating, request.target)) << LevelName(rating.level) << " " << rating.scoreTenths;
    const GradeTarget& target = request.target;
    if (target.byScore) {
        EXPECT_GE(rating.scoreTenths, target.minTenths);
        EXPECT_LE(rating.scoreTenths, target.maxTenths);
    } else {
        EXPECT_EQ(rating.level, target.level);
    }
    EXPECT_TRUE(KeepsSymmetry(puzzle, request.symmetry)) << FormatBoardLine(puzzle);
    if (request.minimal) {
        // With a symmetry, cells are cleared by whole orbits, so a single given may still be
        // redundant in an orbit-minimal puzzle. Only under None is each orbit one cell, and then
        // the stricter IsMinimal must hold as well.
        EXPECT_TRUE(IsOrbitMinimal(puzzle, request.symmetry)) << FormatBoardLine(puzzle);
        if (request.symmetry == Symmetry::None) {
            EXPECT_TRUE(IsMinimal(puzzle)) << FormatBoardLine(puzzle);
        }
        // No orbit of a minimal puzzle can be cleared without losing the single solution, so the
        // loop below would have nothing to rate.
        return;
    }
    // Not minimal: every orbit that could still be cleared would make the
    // puzzle harder than asked.
    for (const std::vector<int>& orbit : OrbitsOf(request.symmetry)) {
        // One cell speaks for the orbit, because a puzzle that keeps its symmetry has the cells of
        // an orbit all filled or all empty.
        if (puzzle.cells[orbit.front()] == 0)
            continue;
        // Each orbit is tried on a fresh copy, so the clearings do not add up.
        Luach trial = puzzle;
        for (int cell : orbit)
            trial.cells[cell] = 0;
        // An orbit that is needed for the single solution could not have been cleared at any
        // level, so it says nothing about the target.
        if (!HasOneSolution(trial))
            continue;
        const Rating harder = RatePuzzle(trial);
        // The comparison is strict because the upper bound still belongs to the target. For the
        // range 10 to 15, a trial rated 15 means the carving stopped too early, while 16 is a good
        // reason to stop.
        if (target.byScore) {
            EXPECT_GT(harder.scoreTenths, target.maxTenths) << FormatBoardLine(trial);
        } else {
            // This relies on the enumerators of Level being declared from easiest to hardest.
            EXPECT_GT(harder.level, target.level) << FormatBoardLine(trial);
        }
    }
}

// The fixture holds no state; it only carries the level, so that each level runs and reports as a
// test of its own.
class GradedLevel : public testing::TestWithParam<Level> {};

}  // namespace

// Each of the three lower levels makes 2 * 5 * 4 = 40 puzzles, and each of the two top levels 2 *
// 5 * 2 = 20.
TEST_P(GradedLevel, EverySeedAndSymmetryGivesAPuzzleAsAsked)
{
    const bool top = GetParam() == Level::Fiendish || GetParam() == Level::Diabolical;
    const int seeds = top ? kSeedsOfTopLevels : static_cast<int>(std::size(kSeeds));
    for (const bool minimal : {true, false}) {
        for (const Symmetry symmetry : kSymmetries) {
            for (int i = 0; i < seeds; ++i) {
                const int seed = kSeeds[i];
                GradedRequest request;
                request.seed = seed;
                request.target.level = GetParam();
                request.symmetry = symmetry;
                request.minimal = minimal;
                SCOPED_TRACE(std::string(SymmetryName(symmetry)) + " seed " + std::to_string(seed)
                             + (minimal ? " minimal" : " not minimal"));
                ExpectAsAsked(request, GenerateGraded(request));
            }
        }
    }
}

// The last argument builds the test names from LevelName. GoogleTest wants these unique and made
// of letters, digits or underscores, so a level name with a space would break the suite.
INSTANTIATE_TEST_SUITE_P(Levels, GradedLevel,
                         testing::Values(Level::Easy, Level::Medium, Level::Hard, Level::Fiendish, Level::Diabolical),
                         [](const testing::TestParamInfo<Level>& info) { return std::string(LevelName(info.param)); });

TEST(GradedGenerator, ScoreRangesAreMet)
{
    struct Range {
        int low, high;
    };
    // Scores are in tenths and both ends count, so 23 to 23 asks for exactly 2.3.
    for (const Range range : {Range{10, 15}, Range{23, 23}, Range{12, 100}}) {
        for (const int seed : {3, 99}) {
            GradedRequest request;
            request.seed = seed;
            request.target.byScore = true;
            request.target.minTenths = range.low;
            request.target.maxTenths = range.high;
            // The seed also picks the shape of the request: 3 asks for a minimal puzzle with
            // half-turn symmetry, 99 for one without either. Both endings of ExpectAsAsked thus
            // run for every range.
            request.symmetry = seed == 3 ? Symmetry::Rotate180 : Symmetry::None;
            request.minimal = seed == 3;
            SCOPED_TRACE(std::to_string(range.low) + "-" + std::to_string(range.high) + " seed " + std::to_string(seed));
            ExpectAsAsked(request, GenerateGraded(request));
        }
    }
}

TEST(GradedGenerator, ThePuzzleDependsOnTheRequestAlone)
{
    GradedRequest request;
    request.seed = 4242;
    request.target.level = Level::Medium;
    request.symmetry = Symmetry::Mirror;
    const std::string first = FormatBoardLine(GenerateGraded(request).puzzle);
    // Whatever the thread's generator held before, and on another thread.
    SeedRandom(99);
    NextRandom();
    EXPECT_EQ(FormatBoardLine(GenerateGraded(request).puzzle), first);
    std::string there;
    // The thread is joined within the statement, so the string is complete before it is compared,
    // and the request captured by reference does not change meanwhile.
    std::thread([&] { there = FormatBoardLine(GenerateGraded(request).puzzle); }).join();
    EXPECT_EQ(there, first);
    // A neighbouring seed makes another puzzle.
    request.seed = 4243;
    EXPECT_NE(FormatBoardLine(GenerateGraded(request).puzzle), first);
}

TEST(GradedGenerator, GivesUpAfterItsGridsOnATargetNoPuzzleMeets)
{
    GradedRequest request;
    request.seed = 5;
    request.target.byScore = true;
    request.target.minTenths = 20;  // an empty range
    request.target.maxTenths = 10;
    request.mostGrids = 3;
    const GradedPuzzle made = GenerateGraded(request);
    EXPECT_FALSE(made.found);
    EXPECT_EQ(made.grids, 3);
    // Ten moves on each of the three grids. Changing how many moves a grid gets changes this
    // number.
    EXPECT_EQ(made.moves, 30);
}

TEST(GradedGenerator, ReachableScoresAreThoseOfSomeRung)
{
    GradeTarget target;
    target.byScore = true;
    target.minTenths = 11;
    target.maxTenths = 11;  // no technique weighs 1.1
    EXPECT_FALSE(TargetReachable(target));
    // The minimum stays at 11, so the range is now 11 to 12, and one reachable score inside it is
    // enough.
    target.maxTenths = 12;  // a hidden single in a box
    EXPECT_TRUE(TargetReachable(target));
    target.minTenths = 100;
    target.maxTenths = 100;  // what needs search
    EXPECT_TRUE(TargetReachable(target));
}

// A level's puzzles spread over its scores: each seed aims at a score of
// its own, so twenty seeds do not all land on the easiest way into the
// level. Diabolical spreads least: beyond its 7.6 the search meets only its
// 8.8 in the moves it takes.
TEST(GradedGenerator, ALevelsPuzzlesSpreadOverItsScores)
{
    const struct {
        Level level;
        size_t fewestScores;
    } cases[] = {{Level::Medium, 3}, {Level::Hard, 3}, {Level::Fiendish, 3}, {Level::Diabolical, 2}};
    for (const auto& c : cases) {
        constexpr int kSpreadSeeds = 20;
        GradedPuzzle made[kSpreadSeeds];
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&made, &c, t] {
                for (int i = t; i < kSpreadSeeds; i += 4) {
                    GradedRequest request;
                    request.seed = i + 1;
                    request.target.level = c.level;
                    made[i] = GenerateGraded(request);
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        std::set<int> scores;
        int lowest = INT_MAX;
        for (const GradedPuzzle& puzzle : made) {
            ASSERT_TRUE(puzzle.found) << LevelName(c.level);
            EXPECT_EQ(puzzle.rating.level, c.level);
            scores.insert(puzzle.rating.scoreTenths);
            lowest = std::min(lowest, puzzle.rating.scoreTenths);
        }
        EXPECT_GE(scores.size(), c.fewestScores) << LevelName(c.level);
        // Not most of them on the level's lowest score.
        const auto atLowest = std::count_if(std::begin(made), std::end(made),
                                            [lowest](const GradedPuzzle& p) { return p.rating.scoreTenths == lowest; });
        EXPECT_LT(atLowest, kSpreadSeeds * 3 / 4) << LevelName(c.level);
    }
}
