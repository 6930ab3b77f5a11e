// The random complete grid: valid, a function of the seed alone, and varied.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>

#include "generator/SolutionGrid.h"
#include "formats/BoardLine.h"
#include "model/Random.h"

namespace {

// Checks that random solution grids are complete and valid, that the seed alone decides them, and
// that the shuffle is even. GridOfSeed seeds the generator and draws a grid at once, so draws made
// earlier cannot affect the result; IsCompleteAndValid then checks nine rows, columns and boxes in
// one pass.
bool IsCompleteAndValid(const Luach& grid)
{
    for (int house = 0; house < 9; ++house) {
        int row = 0, col = 0, box = 0;
        for (int i = 0; i < 9; ++i) {
            // Cell i of box house: for box 4 and i = 5 this is 27 + 3 + 9 + 2 = 41, row 4, column
            // 5.
            const int inBox = 27 * (house / 3) + 3 * (house % 3) + 9 * (i / 3) + i % 3;
            for (int v : {grid.At(house, i), grid.At(i, house), grid.cells[inBox]}) {
                if (v < 1 || v > 9)
                    return false;
            }
            row |= 1 << grid.At(house, i);
            col |= 1 << grid.At(i, house);
            box |= 1 << grid.cells[inBox];
        }
        // 0x3FE has bits 1 to 9 set. Nine values in range reach it only if all differ, as a repeat
        // leaves some bit clear.
        if (row != 0x3FE || col != 0x3FE || box != 0x3FE)
            return false;
    }
    return true;
}

Luach GridOfSeed(unsigned int seed)
{
    SeedRandom(seed);
    return RandomSolutionGrid();
}

}  // namespace

TEST(SolutionGrid, EachSeedGivesOneValidGridOnAnyThread)
{
    std::set<std::string> distinct;
    for (unsigned int seed = 0; seed < 300; ++seed) {
        const Luach grid = GridOfSeed(seed);
        ASSERT_TRUE(IsCompleteAndValid(grid)) << "seed " << seed << ": " << FormatBoardLine(grid);
        distinct.insert(FormatBoardLine(grid));
    }
    EXPECT_EQ(distinct.size(), 300u);

    const std::string here = FormatBoardLine(GridOfSeed(77));
    std::string there;
    std::thread([&there] { there = FormatBoardLine(GridOfSeed(77)); }).join();
    EXPECT_EQ(here, there);
}

TEST(SolutionGrid, ShuffleKeepsTheValuesAndReachesEveryPlace)
{
    SeedRandom(5);
    int where[5][5] = {};
    for (int round = 0; round < 2000; ++round) {
        int values[5] = {0, 1, 2, 3, 4};
        ShuffleWithDraws(values, 5);
        std::set<int> kept(values, values + 5);
        ASSERT_EQ(kept.size(), 5u);
        for (int i = 0; i < 5; ++i)
            ++where[values[i]][i];
    }
    for (int v = 0; v < 5; ++v) {
        // An even shuffle puts each value in each place about 2000 / 5 = 400 times; 300 leaves
        // room for chance, and the fixed seed keeps the counts the same on each run.
        for (int i = 0; i < 5; ++i)
            EXPECT_GT(where[v][i], 300) << "value " << v << " at " << i;
    }
}
