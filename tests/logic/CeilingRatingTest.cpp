// The rating under a ceiling against the full rating: under every ceiling it
// gives up exactly on the puzzles rated harder, and otherwise agrees in
// level, score, hardest technique and steps.
#include <gtest/gtest.h>

#include "logic/Rating.h"
#include "formats/BoardLine.h"
#include "Puzzles.h"

TEST(CeilingRating, AgreesWithTheFullRatingUnderEveryCeiling)
{
    std::vector<std::string> puzzles = SamplePuzzles(LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")), 150);
    for (const std::string& line : SamplePuzzles(LoadPuzzles(PuzzleSetPath("17clue_2000.txt")), 60))
        puzzles.push_back(line);
    for (const std::string& line : SamplePuzzles(LoadPuzzles(PuzzleSetPath("forum_hardest_1905_11plus_2000.txt")), 10))
        puzzles.push_back(line);
    ASSERT_GT(puzzles.size(), 200u);
    int levels[6] = {};
    for (const std::string& line : puzzles) {
        Luach board;
        ASSERT_TRUE(ParseBoardText(line, board)) << line;
        const Rating full = RatePuzzle(board);
        ASSERT_EQ(full.outcome, Rating::Outcome::Rated) << line;
        ++levels[static_cast<int>(full.level)];
        for (int c = 0; c <= static_cast<int>(Level::Beyond); ++c) {
            const Level ceiling = static_cast<Level>(c);
            Rating under;
            const bool rated = RateUnderCeiling(board, ceiling, under);
            ASSERT_EQ(rated, full.level <= ceiling) << line << " under " << LevelName(ceiling);
            if (!rated)
                continue;
            EXPECT_EQ(under.level, full.level) << line;
            EXPECT_EQ(under.scoreTenths, full.scoreTenths) << line;
            EXPECT_EQ(under.hardest, full.hardest) << line;
            EXPECT_EQ(under.steps, full.steps) << line;
        }
    }
    // The sample holds puzzles on both sides of some ceiling.
    EXPECT_GT(levels[0], 0);
    EXPECT_GT(levels[static_cast<int>(Level::Beyond)] + levels[static_cast<int>(Level::Diabolical)], 0);
}
