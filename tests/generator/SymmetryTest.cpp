// The orbits of each symmetry: a partition of the 81 cells, each orbit closed
// under the symmetry's map and no larger than it must be.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "generator/Symmetry.h"

namespace {

// Checks the symmetry orbits against maps written out independently here, then the names, menu
// texts and symmetry test built around them. Each case pairs a symmetry with its name, its map
// from row and column to a cell index, and the number of orbits expected.
struct SymmetryCase {
    Symmetry symmetry;
    const char* name;
    std::function<int(int r, int c)> image;  // the map, as a cell index
    size_t orbits;
};

// The counts follow from the cells a map leaves in place. Rotate180 fixes the centre and pairs the
// other 80, giving 41; Rotate90 groups those 80 in fours, giving 21; Mirror and Diagonal each fix
// nine cells and pair 72, giving 45.
const SymmetryCase kCases[] = {
    {Symmetry::None, "none", [](int r, int c) { return 9 * r + c; }, 81},
    {Symmetry::Rotate180, "rotate180", [](int r, int c) { return 9 * (8 - r) + 8 - c; }, 41},
    {Symmetry::Rotate90, "rotate90", [](int r, int c) { return 9 * c + 8 - r; }, 21},
    {Symmetry::Mirror, "mirror", [](int r, int c) { return 9 * r + 8 - c; }, 45},
    {Symmetry::Diagonal, "diagonal", [](int r, int c) { return 9 * c + r; }, 45},
};

}  // namespace

TEST(Symmetry, OrbitsPartitionTheCellsAndAreClosedUnderTheMap)
{
    for (const SymmetryCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::vector<int>>& orbits = OrbitsOf(c.symmetry);
        EXPECT_EQ(orbits.size(), c.orbits);
        int seen[81] = {};
        for (const std::vector<int>& orbit : orbits) {
            EXPECT_TRUE(std::is_sorted(orbit.begin(), orbit.end()));
            for (int cell : orbit) {
                ++seen[cell];
                const int image = c.image(cell / 9, cell % 9);
                EXPECT_NE(std::find(orbit.begin(), orbit.end(), image), orbit.end()) << "cell " << cell;
            }
            // An orbit is the images of its first cell, no more.
            std::vector<int> images = {orbit.front()};
            // Four applications bring any of these maps back to its start. Under Rotate90 cell 0
            // goes to 8, 80, 72 and 0 again; sorted and without repeats that is 0, 8, 72, 80.
            for (int k = 0; k < 4; ++k)
                images.push_back(c.image(images.back() / 9, images.back() % 9));
            std::sort(images.begin(), images.end());
            images.erase(std::unique(images.begin(), images.end()), images.end());
            EXPECT_EQ(images, orbit);
        }
        // Exactly one visit per cell rules out both gaps and overlaps between orbits.
        for (int cell = 0; cell < 81; ++cell)
            EXPECT_EQ(seen[cell], 1) << "cell " << cell;

        Symmetry parsed = Symmetry::None;
        EXPECT_TRUE(ParseSymmetry(c.name, parsed));
        EXPECT_EQ(parsed, c.symmetry);
        EXPECT_STREQ(SymmetryName(c.symmetry), c.name);
    }
    // Names match by case, and a failed parse must leave the caller's value alone.
    Symmetry unchanged = Symmetry::Mirror;
    EXPECT_FALSE(ParseSymmetry("Rotate180", unchanged));
    EXPECT_EQ(unchanged, Symmetry::Mirror);
}

TEST(Symmetry, KeepsSymmetrySeesOneCellOutOfPlace)
{
    // A local type with nothing but cells shows that KeepsSymmetry needs no more of a board than
    // that array.
    struct Board {
        int cells[81] = {};
    } board;
    // Different digits in opposite corners: what counts is whether cells are filled, not their
    // values. Rotate180 swaps 0 and 80, Diagonal leaves each in place, while Mirror and Rotate90
    // need cell 8 filled too.
    board.cells[0] = 5;
    board.cells[80] = 3;
    EXPECT_TRUE(KeepsSymmetry(board, Symmetry::Rotate180));
    EXPECT_FALSE(KeepsSymmetry(board, Symmetry::Rotate90));
    EXPECT_FALSE(KeepsSymmetry(board, Symmetry::Mirror));
    EXPECT_TRUE(KeepsSymmetry(board, Symmetry::Diagonal));
    // Filling 8 and 72 completes the four corners, which form one orbit of Rotate90.
    board.cells[8] = 1;
    board.cells[72] = 2;
    EXPECT_TRUE(KeepsSymmetry(board, Symmetry::Rotate90));
}

TEST(Symmetry, EveryRowNamesItsOwnSymmetry)
{
    std::vector<std::string> words;
    for (size_t i = 0; i < sizeof kSymmetryRows / sizeof kSymmetryRows[0]; ++i) {
        const SymmetryRow& row = kSymmetryRows[i];
        // Each row stands at the index of its enum value, so a new symmetry needs its row in the
        // same position.
        EXPECT_EQ(static_cast<size_t>(row.symmetry), i);
        EXPECT_STREQ(SymmetryMenuText(row.symmetry), row.menuText);
        words.push_back(row.word);
    }
    EXPECT_EQ(SymmetryWords(), words);
    EXPECT_STREQ(SymmetryMenuText(Symmetry::Rotate90), "&90\u00B0 rotation");
    EXPECT_STREQ(SymmetryMenuText(Symmetry::None), "&None");
}
