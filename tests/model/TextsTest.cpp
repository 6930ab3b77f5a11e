// The texts users see and files and scripts match: each catalogue entry
// spelled out once more, so that an edit of the catalogue cannot change
// one unnoticed.
#include <gtest/gtest.h>

#include <string>

#include "model/Texts.h"

TEST(Texts, SpellTheMessagesExactly)
{
    // The right-hand side must stay a literal and never be built from the constant, or an edit
    // would change both sides together. Blanks at the end, as in "Warn.No.8: ", belong to the
    // text.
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
    };
    // EXPECT_STREQ compares characters where EXPECT_EQ on two char pointers would compare
    // addresses. Being an EXPECT, it goes on after a mismatch and reports every changed entry in
    // one run.
    for (const auto& c : kCases)
        EXPECT_STREQ(c.entry, c.spelled);
}

TEST(Texts, CheckMessagesFollowTheCount)
{
    // The second argument is the limit. A count equal to it is still given exactly; only 1009
    // against 1008 turns into the "more than" text, which has the number 1008 written into it.
    EXPECT_EQ(text::CheckMessage(0, 1008), "Check: no solution.");
    EXPECT_EQ(text::CheckMessage(1, 1008), "Check: one solution.");
    EXPECT_EQ(text::CheckMessage(2, 1008), "Check: 2 solutions.");
    EXPECT_EQ(text::CheckMessage(1008, 1008), "Check: 1008 solutions.");
    EXPECT_EQ(text::CheckMessage(1009, 1008), text::kCheckMoreThan1008);
}

TEST(Texts, RateMessagesGiveTheScoreToOneDecimal)
{
    // The score comes in tenths, so 42 is shown as 4.2 and 10 as 1.0. One step takes the singular.
    EXPECT_EQ(text::RateMessage("Hard", 42, "XY-Wing", 31), "Rate: Hard, 4.2 (XY-Wing), 31 steps.");
    EXPECT_EQ(text::RateMessage("Easy", 10, "Full house", 1), "Rate: Easy, 1.0 (Full house), 1 step.");
    // The std::string on one side makes this a comparison of characters, not of pointers.
    EXPECT_EQ(text::kRateNotUnique, std::string("Rate: not unique."));
    EXPECT_EQ(text::kRateNoSolution, std::string("Rate: no solution."));
}
