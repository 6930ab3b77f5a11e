// The {-n+m} move on any board: hard puzzles, easy ones, boards with several
// solutions or none, colliding givens, values outside 0..9, an empty board.
// Whatever goes in, what comes out has exactly one solution by the
// independent counter, and differs from the input by exactly n orbits of
// givens taken away and m orbits put in elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BruteForce.h"
#include "Puzzles.h"
#include "SolveHelpers.h"
#include "TestDraws.h"
#include "generator/NeighbourMove.h"
#include "generator/OrbitCarving.h"
#include "generator/SearchPool.h"
#include "model/Random.h"

namespace {

constexpr Symmetry kSymmetries[] = {Symmetry::None, Symmetry::Rotate180, Symmetry::Rotate90, Symmetry::Mirror,
                                    Symmetry::Diagonal};

std::string DigitsOf(const Luach& board)
{
    std::string text = PuzzleKey(board);
    for (char& ch : text) {
        if (ch == '0')
            ch = '.';
    }
    return text;
}

// Boards of every kind: real puzzles, the same with givens cleared (several
// solutions) or a digit changed (often none), colliding givens, random
// scatters, out-of-range values, the empty board.
std::vector<Luach> Boards()
{
    std::vector<Luach> boards;
    TestDraws draws(31);
    for (const char* set : {"forum_hardest_1905_11plus_2000.txt", "qqwing_any_2000.txt", "17clue_2000.txt"}) {
        for (const std::string& line : SamplePuzzles(LoadPuzzles(PuzzleSetPath(set)), 6)) {
            const Luach puzzle = LuachOf(line);
            boards.push_back(puzzle);
            Luach fewer = puzzle;
            for (int i = 0; i < 3; ++i)
                fewer.cells[draws(81)] = 0;
            boards.push_back(fewer);
            Luach changed = puzzle;
            for (int& cell : changed.cells) {
                if (cell != 0) {
                    cell = cell % 9 + 1;
                    break;
                }
            }
            boards.push_back(changed);
        }
    }
    for (int i = 0; i < 6; ++i) {
        Luach scatter;
        for (int k = 0; k < 30; ++k)
            scatter.cells[draws(81)] = 1 + draws(9);
        boards.push_back(scatter);
    }
    Luach colliding = LuachOf(std::string(81, '.'));
    colliding.cells[0] = colliding.cells[1] = 5;
    boards.push_back(colliding);
    Luach outOfRange = boards.front();
    outOfRange.cells[40] = 12;
    boards.push_back(outOfRange);
    outOfRange.cells[40] = -3;
    boards.push_back(outOfRange);
    boards.push_back(Luach());
    return boards;
}

// The orbits whose cells changed, split into those taken away (all given
// before, all empty after) and those put in; false when a change is neither.
bool SplitChanges(const Luach& before, const Luach& after, Symmetry symmetry, int& removed, int& added)
{
    removed = added = 0;
    for (const std::vector<int>& orbit : OrbitsOf(symmetry)) {
        int gone = 0, put = 0, same = 0;
        for (int cell : orbit) {
            if (before.cells[cell] == after.cells[cell])
                ++same;
            else if (before.cells[cell] != 0 && after.cells[cell] == 0)
                ++gone;
            else if (before.cells[cell] == 0 && after.cells[cell] >= 1 && after.cells[cell] <= 9)
                ++put;
            else
                return false;
        }
        if (same == static_cast<int>(orbit.size()))
            continue;
        if (gone == static_cast<int>(orbit.size()))
            ++removed;
        else if (put == static_cast<int>(orbit.size()))
            ++added;
        else
            return false;
    }
    return true;
}

TEST(NeighbourMove, AnyBoardGivesAPuzzleWithOneSolutionOrNothing)
{
    const std::vector<Luach> boards = Boards();
    int moves = 0;
    for (Symmetry symmetry : kSymmetries) {
        for (int remove = 0; remove <= NeighbourMove::kMost; ++remove) {
            for (int add = 0; add <= NeighbourMove::kMost; ++add) {
                if (remove + add == 0)
                    continue;
                const NeighbourMove move{remove, add, symmetry};
                for (size_t b = 0; b < boards.size(); ++b) {
                    SeedRandom(static_cast<unsigned>(1000 * remove + 100 * add + b));
                    Luach moved;
                    if (!MoveToNeighbour(boards[b], move, moved))
                        continue;
                    ++moves;
                    const std::string where = DigitsOf(boards[b]) + " -" + std::to_string(remove) + "+"
                                              + std::to_string(add) + " " + SymmetryName(symmetry);
                    ASSERT_EQ(BruteForceCount(DigitsOf(moved), 2), 1) << where << " gave " << DigitsOf(moved);
                    int removed = 0, added = 0;
                    ASSERT_TRUE(SplitChanges(boards[b], moved, symmetry, removed, added))
                        << where << " gave " << DigitsOf(moved);
                    EXPECT_EQ(removed, remove) << where;
                    EXPECT_EQ(added, add) << where;
                    if (KeepsSymmetry(boards[b], symmetry)) {
                        EXPECT_TRUE(KeepsSymmetry(moved, symmetry)) << where;
                    }
                }
            }
        }
    }
    // The boards include proper puzzles, so a move that always gave nothing
    // would be broken, not sound.
    EXPECT_GT(moves, 0);
}

// On a minimal puzzle, givens taken away alone never leave one solution, and
// givens put in alone always do: the digits come from its solution.
TEST(NeighbourMove, OneSidedMovesOnAMinimalPuzzle)
{
    const std::string line = LoadPuzzles(PuzzleSetPath("forum_hardest_1905_11plus_2000.txt")).front();
    const Luach hardest = LuachOf(line);
    ASSERT_TRUE(IsMinimal(hardest));
    std::vector<std::string> solution;
    ASSERT_EQ(BruteForceCount(line, 2, &solution), 1);
    for (int count = 1; count <= NeighbourMove::kMost; ++count) {
        for (int seed = 0; seed < 10; ++seed) {
            Luach moved;
            SeedRandom(static_cast<unsigned>(seed));
            EXPECT_FALSE(MoveToNeighbour(hardest, NeighbourMove{count, 0, Symmetry::None}, moved)) << seed;
            SeedRandom(static_cast<unsigned>(seed));
            ASSERT_TRUE(MoveToNeighbour(hardest, NeighbourMove{0, count, Symmetry::None}, moved)) << seed;
            EXPECT_TRUE(IsSolutionOf(solution.front(), DigitsOf(moved))) << DigitsOf(moved);
        }
    }
}

TEST(NeighbourMove, TheSameDrawsGiveTheSameMove)
{
    const Luach hardest = LuachOf(LoadPuzzles(PuzzleSetPath("forum_hardest_1905_11plus_2000.txt"))[3]);
    for (int seed = 0; seed < 10; ++seed) {
        Luach first, second;
        SeedRandom(static_cast<unsigned>(seed));
        const bool movedFirst = MoveToNeighbour(hardest, NeighbourMove{2, 2, Symmetry::None}, first);
        SeedRandom(static_cast<unsigned>(seed));
        const bool movedSecond = MoveToNeighbour(hardest, NeighbourMove{2, 2, Symmetry::None}, second);
        ASSERT_EQ(movedFirst, movedSecond);
        if (movedFirst) {
            EXPECT_EQ(first, second);
        }
    }
}

}  // namespace
