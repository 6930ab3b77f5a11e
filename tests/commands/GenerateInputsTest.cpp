// Reading the percent and seed boxes, and seeding the generator from them.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>

#include "commands/GenerateInputs.h"
#include "model/Random.h"
#include "controls/TextControls.h"

// Leading blanks are skipped, reading stops at the first character that is no digit, and a text
// without a number gives 50. Values are not held to 0 to 100, so -5 comes through as it is.
TEST(GenerateInputs, PercentBox)
{
    struct Case {
        const char* text;
        int percent;
    };
    // Numbers too big for an int stop at its ends. "-99999999999" has 12 characters, so its last 9
    // is not read, but the ten nines left are still below INT_MIN.
    const Case cases[] = {
        {"50", 50},        {"75", 75},           {"  30", 30},
        {"30\n70", 30},    {"-5", -5},           {"12x", 12},
        {"", 50},          {"abc", 50},          {"-", 50},
        {"99999999999", INT_MAX},                {"-99999999999", INT_MIN},
        // Only the first 11 characters are read.
        {"           7", 50},
    };
    for (const Case& c : cases) {
        TextDialog dialog;
        dialog.percent.SetText(c.text);
        EXPECT_EQ(ReadGenerateInputs(dialog).percent, c.percent) << '"' << c.text << '"';
    }
}

// Unlike the percent box, a blank in front means the clock even when digits follow, as in " 42",
// while a tab is skipped. A typed "0" is a seed like any other and does not ask for the clock.
TEST(GenerateInputs, SeedBox)
{
    struct Case {
        const char* text;
        bool fromClock;
        int seed;
    };
    const Case cases[] = {
        {"42", false, 42},   {"7x", false, 7},    {"-5", false, -5},   {"\t42", false, 42},
        {"0", false, 0},     {"99999999999", false, INT_MAX},          {"-99999999999", false, INT_MIN},
        {" ", true, 0},      {" 42", true, 0},    {"", true, 0},       {"x", true, 0},
        {"+", true, 0},
    };
    for (const Case& c : cases) {
        TextDialog dialog;
        dialog.seed.SetText(c.text);
        const GenerateInputs inputs = ReadGenerateInputs(dialog);
        EXPECT_EQ(inputs.seedFromClock, c.fromClock) << '"' << c.text << '"';
        // For the clock rows the 0 in the table is only a filler, so the seed is not compared.
        if (!c.fromClock) {
            EXPECT_EQ(inputs.seed, c.seed) << '"' << c.text << '"';
        }
    }
}

TEST(GenerateInputs, TypedSeedSeedsTheGenerator)
{
    GenerateInputs inputs;
    inputs.seedFromClock = false;
    inputs.seed = -5;
    EXPECT_EQ(StartRandom(inputs), -5);
    // Drawn straight after StartRandom, so it is the first number of the sequence. Seeding again
    // with -5 as an unsigned value must give that same number.
    const int first = NextRandom();
    SeedRandom(static_cast<unsigned int>(-5));
    EXPECT_EQ(first, NextRandom());
}

TEST(GenerateInputs, ClockSeedsTheGenerator)
{
    const GenerateInputs inputs;  // the start texts ask for the clock
    const long before = static_cast<long>(std::time(nullptr));
    const int seed = StartRandom(inputs);
    const int first = NextRandom();
    // The clock is read again only after the seeding, so the second used lies between before and
    // after even if the time ticks over during the test.
    const long after = static_cast<long>(std::time(nullptr));

    EXPECT_GE(seed, before);
    EXPECT_LE(seed, after);
    bool seededFromTheClock = false;
    // Tries each second of that span, usually one or two, and looks for the one whose first number
    // matches. This checks the generator's real state, not just the seed that StartRandom
    // returned.
    for (long t = before; t <= after; ++t) {
        SeedRandom(static_cast<unsigned int>(t));
        seededFromTheClock = seededFromTheClock || NextRandom() == first;
    }
    EXPECT_TRUE(seededFromTheClock);
}
