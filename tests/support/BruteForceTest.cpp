// The independent solution counter that judges the solver: counts of boards
// whose number of solutions is known, the solutions it hands back, the cap
// and the node budget.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BruteForce.h"
#include "Puzzles.h"
#include "SolveHelpers.h"

namespace {

// A complete valid grid in row-major order, so cell 40 is row 4, column 4. The boards below are
// mostly made from it, which is why their counts can be worked out by hand.
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

std::string Cleared(std::string board, std::initializer_list<int> cells)
{
    // The board is taken by value, so kSolution stays whole. The indices are not checked and must
    // lie in 0..80.
    for (int cell : cells)
        board[static_cast<size_t>(cell)] = '.';
    return board;
}

}  // namespace

TEST(BruteForceCount, KnownCounts)
{
    struct Case {
        const char* name;
        std::string board;
        int cap;
        int count;
    };
    // Clearing row 1 still leaves one solution, because each column then lacks exactly one digit.
    // Swapping the first two digits keeps row 0 and box 0 free of repeats but puts a second 3 in
    // column 0 and a second 5 in column 1.
    const Case cases[] = {
        {"a complete grid", kSolution, 10, 1},
        {"one cell cleared", Cleared(kSolution, {40}), 10, 1},
        {"a whole row cleared", Cleared(kSolution, {9, 10, 11, 12, 13, 14, 15, 16, 17}), 10, 1},
        // (3, 5), (3, 8), (4, 5), (4, 8) hold 1, 3, 3, 1 in two boxes of one
        // band: the swapped digits 3, 1, 1, 3 fill them too.
        {"a rectangle two ways", Cleared(kSolution, {32, 35, 41, 44}), 10, 2},
        {"the empty grid up to a cap", "", 1008, 1008},
        {"the empty grid, cap 1", "", 1, 1},
        {"a short text: the rest is empty", "1", 50, 50},
        {"givens repeating a digit", std::string(72, '.') + "5.......5", 10, 0},
        {"a complete grid with two digits swapped", kSolution.substr(1, 1) + kSolution.substr(0, 1) + kSolution.substr(2), 10, 0},
        {"no digit fits the corner", kNothingFitsTheCorner, 10, 0},
        {"cap 0", "", 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> solutions;
        EXPECT_EQ(BruteForceCount(c.board, c.cap, &solutions), c.count) << c.name;
        EXPECT_EQ(solutions.size(), static_cast<size_t>(c.count)) << c.name;
        // A set drops duplicates, so equal sizes mean that the search met no solution twice.
        EXPECT_EQ(std::set<std::string>(solutions.begin(), solutions.end()).size(), solutions.size()) << c.name;
        for (const std::string& s : solutions)
            EXPECT_TRUE(IsSolutionOf(s, c.board)) << c.name << ": " << s;
        EXPECT_EQ(BruteForceCount(c.board, c.cap), c.count) << c.name << ", without the list";
    }
}

// Every puzzle of the three sets has exactly one solution.
TEST(BruteForceCount, EveryPuzzleOfTheSetsIsUnique)
{
    for (const char* set : {"qqwing_any_2000.txt", "17clue_2000.txt", "forum_hardest_1905_11plus_2000.txt"}) {
        const std::vector<std::string> puzzles = SamplePuzzles(LoadPuzzles(PuzzleSetPath(set)), 100);
        // An unreadable file loads as an empty set, and without this check the loop below would
        // pass having tested nothing.
        ASSERT_EQ(puzzles.size(), 100u) << set;
        // Cap 2 is enough to prove uniqueness: a second solution would make the count 2, and the
        // search stops there.
        for (const std::string& puzzle : puzzles)
            EXPECT_EQ(BruteForceCount(puzzle, 2), 1) << set << ": " << puzzle;
    }
}

TEST(BruteForceCount, ABudgetTooSmallSettlesNothing)
{
    std::vector<std::string> solutions;
    // Each node records at most one solution, so 100 nodes cannot reach 1008.
    EXPECT_EQ(BruteForceCountWithin("", 1008, 100, &solutions), -1);
    EXPECT_LT(solutions.size(), 1008u);
    EXPECT_EQ(BruteForceCountWithin("", 1008, 100000), 1008);
    // A contradiction costs nothing to settle.
    EXPECT_EQ(BruteForceCountWithin(kNothingFitsTheCorner, 10, 1), 0);
}

TEST(HasNoCollision, RowsColumnsAndBoxes)
{
    struct Case {
        int a, b;  // two cells that get a 5
        bool collide;
    };
    // The colliding pairs each share just one kind of group: cell 20 is (2, 2), in box 0 but in
    // neither row 0 nor column 0.
    const Case cases[] = {
        {0, 8, true},    // row 0
        {0, 72, true},   // column 0
        {0, 20, true},   // box 0
        {0, 30, false},  // (0, 0) and (3, 3)
        {40, 80, false},
    };
    for (const Case& c : cases) {
        std::string board(81, '.');
        board[static_cast<size_t>(c.a)] = '5';
        board[static_cast<size_t>(c.b)] = '5';
        EXPECT_EQ(HasNoCollision(board), !c.collide) << c.a << ", " << c.b;
    }
}

TEST(IsSolutionOf, KeepsTheGivensAndEveryRule)
{
    const std::string puzzle = Cleared(kSolution, {0, 1, 2});
    EXPECT_TRUE(IsSolutionOf(kSolution, puzzle));
    // The puzzle leaves cells 0 to 2 empty, so the swap loses no given and only the column check
    // can reject the grid.
    std::string other = kSolution;
    std::swap(other[0], other[1]);
    EXPECT_FALSE(IsSolutionOf(other, puzzle)) << "repeats digits in columns";
    EXPECT_FALSE(IsSolutionOf(kSolution, "6")) << "loses a given";
    EXPECT_FALSE(IsSolutionOf(kSolution.substr(0, 80), "")) << "too short";
    EXPECT_FALSE(IsSolutionOf(Cleared(kSolution, {5}), "")) << "not complete";
}
