// The two carving tests on a known full board, with the random draws forced
// by choosing seeds whose first draws land where the case needs them.
#include <gtest/gtest.h>

#include <vector>

#include "generator/Carving.h"
#include "model/Random.h"
#include "solver/Soduco.h"

namespace {

// Row r holds ((3r + r/3 + k) mod 9) + 1 for k = 0..8.
Soduco PatternBoard()
{
    Soduco state;
    state.ResetCells();
    for (int r = 0; r < 9; ++r) {
        for (int k = 0; k < 9; ++k)
            state.SetCell(Element(r, k, (3 * r + r / 3 + k) % 9 + 1));
    }
    return state;
}

struct Draw {
    int lo, hi, want;
};

// The first seed whose next draws map, through RangeFromDraw, to the wanted
// values in order.
unsigned SeedForDraws(const std::vector<Draw>& draws)
{
    for (unsigned seed = 0; seed < (1u << 26); ++seed) {
        SeedRandom(seed);
        bool fits = true;
        for (const Draw& d : draws) {
            if (RangeFromDraw(d.lo, d.hi, NextRandom()) != d.want) {
                fits = false;
                break;
            }
        }
        if (fits)
            return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted draws";
    return 0;
}

// The seed for a band test: the pick as an index into the filled cells,
// then the orientation.
unsigned BandSeed(int pickIndex, int lastFilled, int orientation)
{
    return SeedForDraws({{0, lastFilled, pickIndex}, {1, 2, orientation}});
}

std::vector<Element> Pushed(const Soduco& state)
{
    return std::vector<Element>(state.elements, state.elements + state.iptElements + 1);
}

}  // namespace

TEST(RemovableByBand, RowBandThroughThePickedColumn)
{
    Soduco state = PatternBoard();
    ASSERT_EQ(state.values.At(4, 5), 1);
    SeedRandom(BandSeed(41, 80, kBandOfRows));  // (4, 5) is filled cell 41 of 81
    const Luach before = state.values;

    EXPECT_EQ(state.RemovableByBand(), Element(5, 2, 2));
    const std::vector<Element> expected = {
        {3, 8, 1}, {4, 5, 1}, {5, 2, 2}, {5, 0, 3}, {5, 1, 3},
    };
    EXPECT_EQ(Pushed(state), expected);
    EXPECT_EQ(state.iptElements, 4);
    EXPECT_TRUE(state.values == before) << "the caller clears the cell, not the test";
}

TEST(RemovableByBand, ColumnBandThroughThePickedRow)
{
    Soduco state = PatternBoard();
    SeedRandom(BandSeed(41, 80, kBandOfColumns));

    EXPECT_EQ(state.RemovableByBand(), Element(7, 4, 2));
    const std::vector<Element> expected = {
        {2, 3, 1}, {7, 4, 2}, {4, 5, 1}, {6, 4, 3}, {8, 4, 3},
    };
    EXPECT_EQ(Pushed(state), expected);
}

TEST(RemovableByBand, RefusalsPushNothing)
{
    struct Case {
        const char* name;
        Element clearedCell;
        int pickIndex;  // (4, 5) among the 80 cells left
        Element expected;
    };
    const Case cases[] = {
        // A companion in column 0 is tested like any other.
        {"companion (5, 0) empty", {5, 0, 0}, 41, {-1, -1, kCompanionEmpty}},
        {"band cell (3, 8) empty", {3, 8, 0}, 40, {-1, -1, kFewerThanThree}},
    };
    for (const Case& c : cases) {
        Soduco state = PatternBoard();
        state.SetCell(c.clearedCell);
        SeedRandom(BandSeed(c.pickIndex, 79, kBandOfRows));
        EXPECT_EQ(state.RemovableByBand(), c.expected) << c.name;
        EXPECT_EQ(state.iptElements, -1) << c.name;
    }
}

TEST(RemovableByBand, DrawsThePickThenTheOrientation)
{
    Soduco state = PatternBoard();
    SeedRandom(5);
    const int pickDraw = NextRandom();
    const int orientationDraw = NextRandom();
    const int after = NextRandom();
    SeedRandom(5);
    const Element result = state.RemovableByBand();
    EXPECT_EQ(NextRandom(), after);

    const Element pick(RangeFromDraw(0, 80, pickDraw) / 9, RangeFromDraw(0, 80, pickDraw) % 9, 0);
    const BandPattern expected = FindBandPattern(
        state, Element(pick.row, pick.col, state.values.At(pick.row, pick.col)), RangeFromDraw(1, 2, orientationDraw));
    EXPECT_EQ(result, expected.result);
}

TEST(RemovableBySingle, AcceptsThePickOnAFullBoard)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Soduco state = PatternBoard();
        SeedRandom(seed);
        const int index = RangeFromDraw(0, 80, NextRandom());
        const int after = NextRandom();
        SeedRandom(seed);

        const Element expected(index / 9, index % 9, kTagSingle);
        EXPECT_EQ(state.RemovableBySingle(), expected) << "seed " << seed;
        ASSERT_EQ(state.iptElements, 0);
        EXPECT_EQ(state.elements[0], expected);
        EXPECT_EQ(NextRandom(), after) << "one draw only";
    }
}

TEST(RemovableBySingle, RefusesACellWithAnotherDigitMissing)
{
    Soduco state = PatternBoard();
    // Clear every 7 around (4, 5) (digit 1): 7 then fits there too.
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const bool around = r == 4 || c == 5 || BoxOfCell(r, c) == 4;
            if (around && state.values.At(r, c) == 7)
                state.SetCell(Element(r, c, 0));
        }
    }
    const Stack filled = state.values.FilledCells();
    int index = 0;
    while (filled.items[index].row != 4 || filled.items[index].col != 5)
        ++index;
    SeedRandom(SeedForDraws({{0, filled.top, index}}));
    EXPECT_EQ(state.RemovableBySingle(), Element(-1, -1, kDigitMissing));
    EXPECT_EQ(state.iptElements, -1);
}

TEST(AnyCellRemovable, FindsWhatTheDrawsCanFind)
{
    Soduco full = PatternBoard();
    EXPECT_TRUE(AnyCellRemovable(full));

    Soduco empty;
    empty.ResetCells();
    EXPECT_FALSE(AnyCellRemovable(empty));

    // A lone digit: neither test can vouch for it.
    Soduco lone;
    lone.ResetCells();
    lone.SetCell(Element(4, 4, 5));
    EXPECT_FALSE(AnyCellRemovable(lone));

    // Only the band pattern applies: the 1s of rows 3..5 and the two
    // companions of (5, 2) stand, nothing else.
    Soduco band;
    band.ResetCells();
    for (const Element& e : {Element(3, 8, 1), Element(4, 5, 1), Element(5, 2, 1), Element(5, 0, 2), Element(5, 1, 3)})
        band.SetCell(e);
    EXPECT_TRUE(AnyCellRemovable(band));
    EXPECT_EQ(FindBandPattern(band, Element(4, 5, 1), kBandOfRows).result, Element(5, 2, 2));
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            EXPECT_LT(FindSingleCandidate(band, Element(r, c, band.values.At(r, c))).row, 0);
    }
}
