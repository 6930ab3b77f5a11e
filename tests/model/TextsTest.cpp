// The texts users see and files and scripts match: each catalogue entry
// spelled out once more, so that an edit of the catalogue cannot change
// one unnoticed.
#include <gtest/gtest.h>

#include <string>

#include "model/Texts.h"

TEST(Texts, SpellTheMessagesExactly)
{
    // A wording change needs the same edit here. Blanks count too: several entries end in one.
    const struct {
        const char* entry;
        const char* spelled;
    } kCases[] = {
        {text::kFinished, "Finished"},
        {text::kNoSolutionEmptyStack, "Err.No.6: No solution- Empty stack."},
        {text::kTooManyTrials, "Err.No.5: Too many trials.>10"},
        {text::kBadSoduco, "Err.No.10: Bad Soduco"},
        {text::kBoardCollision, "Err.No.1: Un-defined Board Numbers-Collision."},
        {text::kNumbersCollision, "Err.No.3: Numbers-Collision."},
        {text::kSearchEndedInCollision, "Err.No.9: Un-defined Board Numbers-Collision."},
        {text::kBadBoardFile, "Err.No.14: Bad board file."},
        {text::kBadBoardText, "Err.No.15: Bad board text."},
        {text::kNoBackward, "Err.No.2: No Backward."},
        {text::kIllegalNiple, "Err.No.7: Illegal Niple."},
        {text::kIllNiple, "Err.No.11: Ill. Niple "},
        {text::kMainLoop, "Err.No.13: main-Loop "},
        {text::kOneCellAlreadyExists, "Warn.No.4: one cell already exists."},
        {text::kGuessExhausted, "Warn.No.8: "},
        {text::kBadCellDuringSearch, "Warn.No.12: "},
        {text::kCollisionMark, "-3"},
        {text::kCannotOpen, "Image already open"},
        {text::kCannotSave, "Image failed save"},
        {text::kCheckMoreThan1008, "Check: more than 1008 solutions."},
        {text::kHintNoSolution, "Hint: this board has no solution."},
        {text::kHintNotUnique, "Hint: this board has more than one solution."},
        {text::kHintSolved, "Hint: the board is solved."},
        {text::kModeUnique, "Unique"},
        {text::kModeMultiple, "Multiple"},
    };
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    for (const auto& c : kCases)
        EXPECT_STREQ(c.entry, c.spelled);
}

TEST(Texts, CheckMessagesFollowTheCount)
{
    EXPECT_EQ(text::CheckText(0, 1008), "Check: no solution.");
    EXPECT_EQ(text::CheckText(1, 1008), "Check: one solution.");
    EXPECT_EQ(text::CheckText(2, 1008), "Check: 2 solutions.");
    // The limit itself is still an exact count; only 1009, one past it, gives the fixed "more
    // than" text.
    EXPECT_EQ(text::CheckText(1008, 1008), "Check: 1008 solutions.");
    EXPECT_EQ(text::CheckText(1009, 1008), text::kCheckMoreThan1008);
}

TEST(Texts, RateMessagesGiveTheScoreToOneDecimal)
{
    // The score is passed as an integer in tenths, so 42 reads 4.2.
    EXPECT_EQ(text::RateText("Hard", 42, "XY-Wing", 31), "Rate: Hard, 4.2 (XY-Wing), 31 steps.");
    // A count of 1 takes the singular "step", with and without the ER part.
    EXPECT_EQ(text::RateText("Easy", 10, "Full house", 1), "Rate: Easy, 1.0 (Full house), 1 step.");
    // The last three arguments are tenths as well: 42, 12, 12 read 4.2/1.2/1.2, and the full stop
    // moves behind them.
    EXPECT_EQ(text::RateWithErText("Hard", 42, "XY-Wing", 31, 42, 12, 12), "Rate: Hard, 4.2 (XY-Wing), 31 steps; ER 4.2/1.2/1.2.");
    EXPECT_EQ(text::RateWithErText("Easy", 10, "Full house", 1, 10, 10, 10), "Rate: Easy, 1.0 (Full house), 1 step; ER 1.0/1.0/1.0.");
    // The std::string on the right makes this a comparison of contents, whatever kind of string
    // the entry is.
    EXPECT_EQ(text::kRateNotUnique, std::string("Rate: not unique."));
    EXPECT_EQ(text::kRateNoSolution, std::string("Rate: no solution."));
}

TEST(Texts, TenthsTextGivesOneDecimal)
{
    // -5 is the case to watch: in integer division -5 / 10 is 0, which has no sign, so the minus
    // must come from the number itself. For -42 the remainder is -2, yet its digit must appear
    // without a second minus.
    const std::pair<int, const char*> cases[] = {{0, "0.0"}, {5, "0.5"}, {10, "1.0"},  {42, "4.2"},
                                                 {100, "10.0"}, {-5, "-0.5"}, {-42, "-4.2"}};
    for (const auto& [tenths, shown] : cases)
        EXPECT_EQ(text::TenthsText(tenths), shown) << tenths;
}

TEST(Texts, HintTextsBeginWithTheHead)
{
    EXPECT_EQ(text::HintText("r1c1=5"), "Hint: r1c1=5");
    EXPECT_EQ(text::HintLookForText("a hidden single", "box 5"), "Hint: look for a hidden single in box 5.");
    // An empty place drops the word "in" along with it, leaving no gap before the full stop.
    EXPECT_EQ(text::HintLookForText("a BUG+1", ""), "Hint: look for a BUG+1.");
    EXPECT_EQ(text::HintSearchText("r5c7"),
              "Hint: no technique goes on from here; the next digit needs a search, try r5c7.");
    EXPECT_EQ(text::HintCulpritText(4, "r5c7"), "Hint: this board has no solution; without the 4 in r5c7 it has one.");
    // rfind with position 0 can match only at the very start, so it returns 0 for a text that
    // begins with the head and npos for one that merely contains it further on.
    for (const std::string fixed : {text::kHintNoSolution, text::kHintNotUnique, text::kHintSolved})
        EXPECT_EQ(fixed.rfind(text::kHintHead, 0), 0u) << fixed;
}

TEST(Texts, GeneratedTextsNameTheSeed)
{
    EXPECT_EQ(text::GeneratedText("Hard", 44, "XYZ-Wing", 42), "Generated: Hard, 4.4 (XYZ-Wing), seed 42.");
    // A negative seed keeps its sign, so the text names the very number that was passed in.
    EXPECT_EQ(text::GeneratedText("Easy", 12, "Hidden single", -3), "Generated: Easy, 1.2 (Hidden single), seed -3.");
    EXPECT_EQ(text::NoPuzzleGeneratedText(7), "Generated: no puzzle found, seed 7.");
}
