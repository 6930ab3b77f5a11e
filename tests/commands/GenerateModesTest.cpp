// The mode table: words typed, list items and the indexes the sorted list
// gives them.
#include <gtest/gtest.h>

#include <algorithm>

#include "commands/GenerateModes.h"

TEST(GenerateModes, WordsParseToTheListIndex)
{
    int index = -1;
    EXPECT_TRUE(ParseModeWord("unique", index));
    EXPECT_EQ(index, kModeUnique);
    EXPECT_TRUE(ParseModeWord("multiple", index));
    EXPECT_EQ(index, kModeMultiple);
    for (const char* word : {"Unique", "", "single", "multiple "}) {
        index = -1;
        EXPECT_FALSE(ParseModeWord(word, index)) << '"' << word << '"';
        EXPECT_EQ(index, -1);
    }
    EXPECT_EQ(ModeWords(), (std::vector<std::string>{"unique", "multiple"}));
}

// The mode list sorts its items, so each mode's index is its item's place
// in sorted order.
TEST(GenerateModes, IndexesAreTheSortedPlacesOfTheItems)
{
    std::vector<std::string> items;
    for (const GenerateMode& mode : kGenerateModes)
        items.push_back(mode.item);
    std::sort(items.begin(), items.end());
    for (const GenerateMode& mode : kGenerateModes)
        EXPECT_EQ(items[static_cast<size_t>(mode.index)], mode.item);
    EXPECT_EQ(items, (std::vector<std::string>{"Multiple", "Unique"}));
}
