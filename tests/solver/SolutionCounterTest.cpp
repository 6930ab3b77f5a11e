// The exact solution counter against the independent brute-force counter:
// the three puzzle sets, those puzzles with givens removed, boards with
// collisions, out-of-range values and the empty board; and against the
// reference counter, result for result, first and second solutions
// included.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BruteForce.h"
#include "Puzzles.h"
#include "ReferenceCounter.h"
#include "TestDraws.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

const char* const kPuzzleSets[] = {
    "qqwing_any_2000.txt",
    "17clue_2000.txt",
    "forum_hardest_1905_11plus_2000.txt",
};

// The caps the comparisons with givens removed draw from.
const int kCaps[] = {1, 2, 7, 60};

// How many puzzles of each set are compared with givens removed.
constexpr size_t kRemovalSample = 200;

// On sparse boards (17 clues and fewer) the brute force can search for
// seconds before it reaches even a few solutions; beyond this many nodes a
// board is left out of the comparison.
constexpr long kBruteForceBudget = 3000000;

Luach BoardOf(const std::string& line)
{
    Luach board;
    EXPECT_TRUE(ParseBoardText(line, board)) << line;
    return board;
}

// The puzzle with `count` of its givens, drawn at random, made empty.
std::string WithGivensRemoved(std::string puzzle, int count, TestDraws& draw)
{
    std::vector<size_t> givens;
    for (size_t i = 0; i < puzzle.size(); ++i) {
        if (puzzle[i] >= '1' && puzzle[i] <= '9')
            givens.push_back(i);
    }
    for (int k = 0; k < count && !givens.empty(); ++k) {
        const size_t pick = static_cast<size_t>(draw(static_cast<int>(givens.size())));
        puzzle[givens[pick]] = '.';
        givens.erase(givens.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return puzzle;
}

// The first and second solutions: as many as found says, valid, keeping the
// givens, and different from each other; among all solutions when those are
// known.
void ExpectSolutionsOf(const SolutionCount& result, const std::string& puzzle,
                       const std::vector<std::string>* all = nullptr)
{
    if (all) {
        for (int k = 0; k < result.found; ++k) {
            const std::string line = FormatBoardLine(k == 0 ? result.first : result.second);
            EXPECT_NE(std::find(all->begin(), all->end(), line), all->end()) << line;
        }
    }
    ASSERT_EQ(result.found, result.count < 2 ? result.count : 2);
    if (result.found >= 1) {
        EXPECT_TRUE(IsSolutionOf(FormatBoardLine(result.first), puzzle)) << FormatBoardLine(result.first);
    }
    if (result.found == 2) {
        EXPECT_TRUE(IsSolutionOf(FormatBoardLine(result.second), puzzle)) << FormatBoardLine(result.second);
        EXPECT_NE(result.first, result.second);
    }
}

}  // namespace

// Every puzzle of the three sets has exactly one solution: the counter
// proves it, as the brute force does, and returns that solution.
class PuzzleSetTest : public testing::TestWithParam<const char*> {};

INSTANTIATE_TEST_SUITE_P(SolutionCounter, PuzzleSetTest, testing::ValuesIn(kPuzzleSets));

TEST_P(PuzzleSetTest, EveryPuzzleHasOneSolution)
{
    const std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath(GetParam()));
    ASSERT_EQ(puzzles.size(), 2000u);
    for (const std::string& puzzle : puzzles) {
        SCOPED_TRACE(puzzle);
        const SolutionCount result = CountSolutions(BoardOf(puzzle), 2);
        ASSERT_EQ(result.count, 1);
        std::vector<std::string> solutions;
        ASSERT_EQ(BruteForceCount(puzzle, 2, &solutions), 1);
        EXPECT_EQ(FormatBoardLine(result.first), solutions.at(0));
        ExpectSolutionsOf(result, puzzle);
    }
}

// With 1 to 20 givens removed a puzzle has from one to very many solutions;
// both counters stop at the same cap and agree below it, where the two
// solutions kept are among those the brute force lists.
TEST_P(PuzzleSetTest, AgreesWithBruteForceWithGivensRemoved)
{
    TestDraws draw(1309);
    int compared = 0, leftOut = 0, several = 0, capped = 0;
    const std::vector<std::string> puzzles = SamplePuzzles(LoadPuzzles(PuzzleSetPath(GetParam())), kRemovalSample);
    ASSERT_EQ(puzzles.size(), kRemovalSample);
    for (const std::string& original : puzzles) {
        for (int removed = 1; removed <= 20; removed += 1 + draw(3)) {
            const std::string puzzle = WithGivensRemoved(original, removed, draw);
            const int cap = kCaps[draw(4)];
            SCOPED_TRACE(puzzle + " cap " + std::to_string(cap));
            std::vector<std::string> solutions;
            const int expected = BruteForceCountWithin(puzzle, cap, kBruteForceBudget, &solutions);
            if (expected < 0) {
                ++leftOut;
                continue;
            }
            ++compared;
            const SolutionCount result = CountSolutions(BoardOf(puzzle), cap);
            ASSERT_EQ(result.count, expected);
            ExpectSolutionsOf(result, puzzle, expected < cap ? &solutions : nullptr);
            several += result.count >= 2;
            capped += result.count == cap && cap > 1;
        }
    }
    // Nearly every board is compared; the removals reach boards with several
    // solutions and past the caps.
    EXPECT_LE(leftOut, compared / 50) << compared;
    EXPECT_GE(several, 1000);
    EXPECT_GE(capped, 1000);
}

// A board whose givens collide has no solution, wherever the collision is;
// so has one whose givens leave some cell or some digit of a house no room.
TEST(SolutionCounter, BoardsWithoutSolution)
{
    const std::string solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    struct Case {
        const char* what;
        std::string board;
    };
    std::string rowPair(81, '.');
    rowPair[0] = rowPair[8] = '5';
    std::string columnPair(81, '.');
    columnPair[4] = columnPair[76] = '9';
    std::string boxPair(81, '.');
    boxPair[0] = boxPair[10] = '1';
    std::string lastCells = solved;
    lastCells[80] = '8';  // collides in its row, column and box
    std::string noDigitForCell(81, '.');
    // Cell (0, 0) sees 1-8 in its row and 9 in its column.
    for (int c = 1; c <= 8; ++c)
        noDigitForCell[static_cast<size_t>(c)] = static_cast<char>('0' + c);
    noDigitForCell[9 * 4] = '9';
    std::string noCellForDigit(81, '.');
    // Row 0 has no room for a 1: the 1s in rows 1 and 2 close boxes 0 and
    // 1 to it, and 2, 3 and 4 fill row 0's cells of box 2.
    noCellForDigit[9 * 1 + 0] = '1';
    noCellForDigit[9 * 2 + 3] = '1';
    noCellForDigit[6] = '2';
    noCellForDigit[7] = '3';
    noCellForDigit[8] = '4';
    const Case cases[] = {
        {"two fives in row 0", rowPair},
        {"two nines in column 4", columnPair},
        {"two ones in box 0", boxPair},
        {"a solved grid with its last cell wrong", lastCells},
        {"no digit for cell (0, 0)", noDigitForCell},
        {"no cell of row 0 for a 1", noCellForDigit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BruteForceCount(c.board, 2), 0);
        const SolutionCount result = CountSolutions(BoardOf(c.board), 2);
        EXPECT_EQ(result.count, 0);
        EXPECT_EQ(result.found, 0);
    }
}

// Values outside 0..9 (the markers a board may show) give no solution.
TEST(SolutionCounter, ValuesOutOfRangeGiveNoSolution)
{
    for (const int value : {-3, -1, 10, 123}) {
        Luach board;
        board.cells[40] = value;
        EXPECT_EQ(CountSolutions(board, 2).count, 0) << value;
    }
}

// A complete valid grid is its own one solution; the empty board has more
// than any cap, and a cap below 1 counts as 1.
TEST(SolutionCounter, CompleteAndEmptyBoards)
{
    const std::string solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    const SolutionCount complete = CountSolutions(BoardOf(solved), 1009);
    EXPECT_EQ(complete.count, 1);
    EXPECT_EQ(FormatBoardLine(complete.first), solved);

    const std::string empty(81, '.');
    for (const int cap : {1, 2, 1009}) {
        SCOPED_TRACE(cap);
        const SolutionCount result = CountSolutions(Luach(), cap);
        EXPECT_EQ(result.count, cap);
        EXPECT_EQ(BruteForceCount(empty, cap), cap);
        ExpectSolutionsOf(result, empty);
    }
    EXPECT_EQ(CountSolutions(Luach(), 0).count, 1);
}

// The count goes on past the two solutions kept: boards with a few solutions.
TEST(SolutionCounter, CountsPastTheTwoSolutionsItKeeps)
{
    // Boards with 3 to 19 solutions: a solved grid with 40 to 54 cells
    // cleared, kept when the brute force counts that many.
    const std::string solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
    TestDraws draw(7);
    int checked = 0;
    for (int attempt = 0; attempt < 400 && checked < 5; ++attempt) {
        const std::string puzzle = WithGivensRemoved(solved, 40 + draw(15), draw);
        std::vector<std::string> solutions;
        const int count = BruteForceCount(puzzle, 20, &solutions);
        if (count < 3 || count >= 20)
            continue;
        SCOPED_TRACE(puzzle);
        ++checked;
        const SolutionCount result = CountSolutions(BoardOf(puzzle), 20);
        EXPECT_EQ(result.count, count);
        ExpectSolutionsOf(result, puzzle, &solutions);
    }
    EXPECT_EQ(checked, 5);
}

// The counter gives the reference counter's results: the same count, and
// the same first and second solutions, on boards of one, many and no
// solutions at every cap.
TEST(SolutionCounter, AgreesWithTheReferenceCounterOnEveryResult)
{
    TestDraws draw(1905);
    const int caps[] = {1, 2, 3, 60, 1009};
    std::vector<std::string> boards;
    for (const char* set : kPuzzleSets) {
        for (const std::string& puzzle : SamplePuzzles(LoadPuzzles(PuzzleSetPath(set)), 150)) {
            boards.push_back(puzzle);
            std::string fewer = puzzle;
            for (int k = 1 + draw(12); k > 0; --k)
                fewer[static_cast<size_t>(draw(81))] = '.';
            boards.push_back(fewer);
            std::string clash = puzzle;
            clash[static_cast<size_t>(draw(81))] = static_cast<char>('1' + draw(9));
            boards.push_back(clash);
        }
    }
    for (int i = 0; i < 100; ++i) {
        std::string sparse(81, '.');
        for (int k = draw(20); k > 0; --k)
            sparse[static_cast<size_t>(draw(81))] = static_cast<char>('1' + draw(9));
        boards.push_back(sparse);
    }
    int several = 0;
    for (const std::string& board : boards) {
        const int cap = caps[draw(5)];
        const SolutionCount fast = CountSolutions(BoardOf(board), cap);
        const SolutionCount plain = ReferenceCountSolutions(BoardOf(board), cap);
        ASSERT_EQ(fast.count, plain.count) << board << " cap " << cap;
        ASSERT_EQ(fast.found, plain.found) << board << " cap " << cap;
        if (fast.found >= 1) {
            ASSERT_EQ(fast.first, plain.first) << board << " cap " << cap;
        }
        if (fast.found >= 2) {
            ASSERT_EQ(fast.second, plain.second) << board << " cap " << cap;
            ++several;
        }
    }
    EXPECT_GT(several, 150);
}
