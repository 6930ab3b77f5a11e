// TextNumber: cell and box texts read as the C library's "%d" reads them.
#include <gtest/gtest.h>

#include "model/TextNumber.h"

TEST(TextNumber, ReadsLikePercentD)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // Blanks before the number are skipped and reading stops at the first character that cannot
    // belong to it. Numbers too large for an int are held at its limits, so 2147483648 reads as
    // 2147483647.
    const Case cases[] = {
        {"5", true, 5},          {" 0", true, 0},        {"-3", true, -3},    {"+7", true, 7},
        {"\t\n 42x", true, 42},  {"7x", true, 7},        {"", false, 0},      {" ", false, 0},
        {"abc", false, 0},       {"-", false, 0},        {"- 3", false, 0},   {"x12", false, 0},
        {"2147483647", true, 2147483647},   {"-2147483648", true, -2147483647 - 1},
        {"2147483648", true, 2147483647},   {"-99999999999999999999", true, -2147483647 - 1},
        {"000000000000000000000012", true, 12},
    };
    for (const Case& c : cases) {
        int value = 0;
        EXPECT_EQ(ScanInt(c.text, value), c.ok) << '"' << c.text << '"';
        // Failing rows expect 0, the value set before the call, so a failed scan must not write.
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(TextNumber, FieldWidthCountsSignAndDigitsButNotBlanks)
{
    // The third argument is the width: "123" stops at 12, the blank in " 9" uses none of it, and a
    // lone sign falls back to the default.
    EXPECT_EQ(IntOrDefault("123", -9, 2), 12);
    EXPECT_EQ(IntOrDefault(" 9", -9, 2), 9);
    EXPECT_EQ(IntOrDefault("-3", -9, 2), -3);
    EXPECT_EQ(IntOrDefault("-", -9, 2), -9);
}

TEST(TextNumber, FailureKeepsTheValue)
{
    int value = 17;
    EXPECT_FALSE(ScanInt("none", value));
    EXPECT_EQ(value, 17);
    EXPECT_EQ(IntOrDefault("", 50), 50);
}
