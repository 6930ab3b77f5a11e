// The level table: the names shown, the words typed and which are targets.
#include <gtest/gtest.h>

#include "logic/Levels.h"

TEST(Levels, NamesAndWordsOfEachLevel)
{
    const struct {
        Level level;
        const char* name;
        const char* word;
    } cases[] = {
        {Level::Easy, "Easy", "easy"},       {Level::Medium, "Medium", "medium"},
        {Level::Hard, "Hard", "hard"},       {Level::Fiendish, "Fiendish", "fiendish"},
        {Level::Diabolical, "Diabolical", "diabolical"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(LevelName(c.level), c.name);
        Level parsed = Level::Beyond;
        EXPECT_TRUE(ParseLevelWord(c.word, parsed)) << c.word;
        EXPECT_EQ(parsed, c.level) << c.word;
    }
    EXPECT_STREQ(LevelName(Level::Beyond), "Beyond");
    EXPECT_EQ(TargetLevelWords(), (std::vector<std::string>{"easy", "medium", "hard", "fiendish", "diabolical"}));
}

// No puzzle is generated to Beyond, and a name is not a word.
TEST(Levels, ParseLeavesTheLevelOnAnythingElse)
{
    for (const char* word : {"beyond", "Easy", "", "hard ", "extreme"}) {
        Level level = Level::Medium;
        EXPECT_FALSE(ParseLevelWord(word, level)) << '"' << word << '"';
        EXPECT_EQ(level, Level::Medium);
    }
}

TEST(Levels, RowsFollowTheEnum)
{
    for (size_t i = 0; i < sizeof kLevelRows / sizeof kLevelRows[0]; ++i)
        EXPECT_EQ(static_cast<size_t>(kLevelRows[i].level), i);
}
