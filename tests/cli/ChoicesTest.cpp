// The lists of option words in kavlet-cli's help.
#include <gtest/gtest.h>

#include "cli/Choices.h"

// Checks that the option words are joined with commas, with "or" before the last, and that only a
// word equal to the given default gets "(default)" after it.
TEST(ChoiceList, JoinsWithCommasAndALastOr)
{
    const std::vector<std::string> three = {"a", "b", "c"};
    EXPECT_EQ(ChoiceList(three), "a, b or c");
    EXPECT_EQ(ChoiceList(three, "a"), "a (default), b or c");
    EXPECT_EQ(ChoiceList(three, "c"), "a, b or c (default)");
    EXPECT_EQ(ChoiceList(three, "d"), "a, b or c");
    EXPECT_EQ(ChoiceList({"x", "y"}), "x or y");
    EXPECT_EQ(ChoiceList({"x"}, "x"), "x (default)");
    EXPECT_EQ(ChoiceList({}), "");
}
