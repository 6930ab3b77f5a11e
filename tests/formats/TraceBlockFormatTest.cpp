// The two block formatters against printf's text: every number, in every
// place of the block, at the ends of the int range, and long runs of blocks
// that change at random, so that the fast formatter's copied stack lines
// meet every kind of change.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "TestDraws.h"
#include "formats/TraceBlock.h"

namespace {

// A block's numbers, kept so that the test can change them.
struct Block {
    int iteration = -1;
    const char* directionName = "NEUTRAL";
    int iptElements = -1;
    int n_solutions = 0;
    std::vector<Element> entries = std::vector<Element>(1017);
    int values[81] = {};
    int cursors[81] = {};

    TraceBlockFields Fields() const
    {
        TraceBlockFields fields;
        fields.iteration = iteration;
        fields.directionName = directionName;
        fields.iptElements = iptElements;
        fields.n_solutions = n_solutions;
        fields.entries = entries.data();
        fields.lastEntry = iptElements + 1;
        fields.values = values;
        fields.cursors = cursors;
        return fields;
    }
};

std::string Printf(const char* format, long long a = 0, long long b = 0, long long c = 0, long long d = 0)
{
    char text[160];
    std::snprintf(text, sizeof text, format, a, b, c, d);
    return text;
}

std::string GridText(const int* cells)
{
    std::string text;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int v = cells[9 * r + c];
            text += v < 0 ? std::string("*") : Printf("%lld", v);
        }
        text += "\n";
    }
    return text;
}

// The block as the trace's layout gives it, printed with long long so that
// no formatter code is shared.
std::string Expected(const Block& b)
{
    std::string text = "\n\n" + Printf("itteration: %lld, direction: ", b.iteration) + b.directionName
        + Printf(", iptElements:%lld.\n", b.iptElements) + Printf("n_solutions: %lld \n", b.n_solutions)
        + "=============== \n\n";
    for (int i = 0; i <= b.iptElements + 1; ++i) {
        const Element& e = b.entries[static_cast<size_t>(i)];
        text += Printf("%lld) (%lld, %lld, %lld) \n", i, e.row, e.col, e.value);
    }
    return text + "\n" + GridText(b.values) + "\n" + GridText(b.cursors);
}

template <typename Formatter>
std::string Formatted(Formatter& formatter, const Block& b)
{
    const TraceBlockFields fields = b.Fields();
    std::vector<char> room(TraceBlockBound(fields));
    const char* begin = room.data();
    const char* end = formatter.Format(room.data(), fields);
    return std::string(begin, end);
}

const int kExtremes[] = {INT_MAX, INT_MIN};

}  // namespace

// INT_MAX and INT_MIN in each of the 81 cells and the 81 cursors, the
// others holding 0..9 and -1, as a solve's blocks do.
TEST(TraceBlockFormat, TheEndsOfTheIntRangeInEveryCellAndCursor)
{
    for (const bool inCursors : {false, true}) {
        for (const int extreme : kExtremes) {
            for (int at = 0; at < 81; ++at) {
                Block b;
                b.iptElements = 2;
                b.entries[0] = Element(0, 1, -2);
                b.entries[1] = Element(4, 4, 7);
                for (int i = 0; i < 81; ++i) {
                    b.values[i] = i % 10;
                    b.cursors[i] = i % 3 - 1;
                }
                (inCursors ? b.cursors : b.values)[at] = extreme;
                PlainBlockFormatter plain;
                FastBlockFormatter fast;
                const std::string expected = Expected(b);
                EXPECT_EQ(Formatted(plain, b), expected) << extreme << " at " << at << (inCursors ? " (cursor)" : "");
                EXPECT_EQ(Formatted(fast, b), expected) << extreme << " at " << at << (inCursors ? " (cursor)" : "");
            }
        }
    }
}

// The header numbers and every field of a stack line at both ends.
TEST(TraceBlockFormat, TheEndsOfTheIntRangeInTheHeaderAndTheStack)
{
    for (const int extreme : kExtremes) {
        for (int field = 0; field < 7; ++field) {
            Block b;
            b.iptElements = 0;
            switch (field) {
            case 0: b.iteration = extreme; break;
            case 1: b.n_solutions = extreme; break;
            case 2: b.entries[0].row = extreme; break;
            case 3: b.entries[0].col = extreme; break;
            case 4: b.entries[1].value = extreme; break;
            case 5: b.directionName = "BACKWARD"; b.entries[1] = Element(extreme, extreme, extreme); break;
            default: b.directionName = "FORWARD"; b.iteration = -999; b.n_solutions = extreme; break;
            }
            PlainBlockFormatter plain;
            FastBlockFormatter fast;
            EXPECT_EQ(Formatted(plain, b), Expected(b)) << extreme << " in field " << field;
            EXPECT_EQ(Formatted(fast, b), Expected(b)) << extreme << " in field " << field;
        }
    }
}

// One fast formatter over a long run of blocks, as one trace writes them:
// the stack grows, shrinks and changes below its top, up to the full 1017
// entries; numbers of every length appear everywhere.
TEST(TraceBlockFormat, FastAgreesWithPlainOverLongRunsOfChangingBlocks)
{
    const int odd[] = {-1, -2, -5, -10, 10, 12, 99, 100, 12345, -99999, INT_MAX, INT_MIN};
    for (unsigned seed = 1; seed <= 4; ++seed) {
        TestDraws draw(seed);
        Block b;
        FastBlockFormatter fast;
        PlainBlockFormatter plain;
        for (int step = 0; step < 3000; ++step) {
            auto number = [&](int below) { return draw(6) == 0 ? odd[draw(12)] : draw(below) - 1; };
            switch (draw(7)) {
            case 0:
                b.iptElements = b.iptElements < 1014 ? b.iptElements + 1 + draw(seed == 4 ? 40 : 2) : 0;
                if (b.iptElements > 1015)
                    b.iptElements = 1015;
                break;
            case 1:
                b.iptElements = draw(b.iptElements + 2) - 1;
                break;
            case 2: {
                Element& e = b.entries[static_cast<size_t>(draw(b.iptElements + 2))];
                e.Set(number(10), number(10), number(11));
                break;
            }
            case 3:
                b.values[draw(81)] = number(11);
                break;
            case 4:
                b.cursors[draw(81)] = number(10);
                break;
            case 5:
                b.directionName = draw(3) == 0 ? "BACKWARD" : draw(2) ? "FORWARD" : "NEUTRAL";
                b.n_solutions = number(1009);
                break;
            default:
                break;
            }
            b.iteration = draw(8) == 0 ? odd[draw(12)] : step;
            const std::string want = Formatted(plain, b);
            ASSERT_EQ(Formatted(fast, b), want) << "seed " << seed << ", step " << step;
            if (step % 500 == 0) {
                ASSERT_EQ(want, Expected(b)) << "seed " << seed << ", step " << step;
            }
        }
    }
}

// The iteration counts up by one from block to block, across every change
// of its width and up to the top of the int range, with other numbers
// between the runs: the fast formatter's text of it must follow.
TEST(TraceBlockFormat, TheIterationCountingOnAcrossEveryWidth)
{
    const int starts[] = {-3, 7, 97, 997, 9997, 99997, 999997, 9999997, 99999997, 999999997, INT_MAX - 2,
                          -12, 123455, 8, -999};
    Block b;
    b.iptElements = 0;
    FastBlockFormatter fast;
    for (const int start : starts) {
        for (int k = 0; k < 3; ++k) {
            b.iteration = start + k;
            ASSERT_EQ(Formatted(fast, b), Expected(b)) << "iteration " << b.iteration;
        }
    }
}

// A deep stack shown unchanged for several blocks, then one low slot
// changed, to a line of another length or the same: the fast formatter
// must format from that slot on and keep the copied lines below it.
TEST(TraceBlockFormat, ALowSlotChangedUnderADeepUnchangedStack)
{
    struct Change {
        int slot;
        Element entry;
    };
    const Change changes[] = {
        {0, Element(0, 0, -2)},      {0, Element(8, 8, 9)},     {1, Element(12, 3, 4)},
        {9, Element(-1, -1, -1)},    {10, Element(3, 3, 3)},    {99, Element(1, 2, INT_MIN)},
        {100, Element(4, 5, 6)},     {500, Element(7, 7, -10)}, {999, Element(INT_MAX, 0, 0)},
        {1000, Element(2, 2, 2)},    {1001, Element(5, 5, -9)},
    };
    for (const Change& change : changes) {
        Block b;
        b.iptElements = 999;
        for (int i = 0; i <= 1000; ++i)
            b.entries[static_cast<size_t>(i)] = Element(i % 9, i / 9 % 9, i % 3 == 0 ? -2 : i % 10);
        FastBlockFormatter fast;
        for (int step = 0; step < 4; ++step) {
            b.iteration = step;
            ASSERT_EQ(Formatted(fast, b), Expected(b)) << "slot " << change.slot << ", step " << step;
        }
        b.entries[static_cast<size_t>(change.slot)] = change.entry;
        if (change.slot > 1000)
            b.iptElements = change.slot - 1;
        for (int step = 4; step < 6; ++step) {
            b.iteration = step;
            EXPECT_EQ(Formatted(fast, b), Expected(b)) << "slot " << change.slot << ", step " << step;
        }
    }
}
