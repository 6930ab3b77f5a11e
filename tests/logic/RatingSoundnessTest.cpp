// The rating's path on real puzzles: every step agrees with the exact
// counter's solution and the path ends on it; a puzzle and its equivalent
// copies get the same level, score and first hint. A deterministic sample
// of each set here; KAVLET_LOGIC_FULL=1 in the environment takes the whole
// sets (some ten seconds).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Puzzles.h"
#include "StepCheck.h"
#include "TestDraws.h"
#include "Transforms.h"
#include "logic/Hint.h"
#include "logic/Rating.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

// KAVLET_LOGIC_FULL=1: every puzzle of the sets instead of a sample.
size_t SampleSize(size_t sample)
{
    // Unset, empty and exactly "0" keep the sample; other text, even "false", asks for 1000000
    // puzzles.
    const char* full = std::getenv("KAVLET_LOGIC_FULL");
    return full && *full && std::string(full) != "0" ? 1000000 : sample;
}

std::vector<Luach> Boards(const char* set, size_t count)
{
    std::vector<Luach> boards;
    for (const std::string& line : SamplePuzzles(LoadPuzzles(PuzzleSetPath(set)), SampleSize(count))) {
        Luach board;
        // A line that fails to parse is reported but does not stop the loop, so the remaining
        // puzzles are still read.
        EXPECT_TRUE(ParseBoardText(line, board)) << line;
        boards.push_back(board);
    }
    EXPECT_FALSE(boards.empty()) << set;
    return boards;
}

// Rates one board and checks the result against the exact counter and against the path itself. A
// failed ASSERT returns from this helper only, so the calling loops go on to their next board.
void ExpectSoundPath(const Luach& board)
{
    std::vector<Step> path;
    const Rating rating = RatePuzzle(board, path);
    ASSERT_EQ(rating.outcome, Rating::Outcome::Rated) << FormatBoardLine(board);
    // A limit of 2 is enough to tell a unique solution from several; only with a count of 1 can
    // the path be held to count.first.
    const SolutionCount count = CountSolutions(board, 2);
    ASSERT_EQ(count.count, 1);
    EXPECT_EQ(PathFault(board, path, count.first), "") << FormatBoardLine(board);
    EXPECT_EQ(rating.steps, static_cast<int>(path.size()));
    // front() below needs at least one step.
    ASSERT_FALSE(path.empty());
    // The hardest technique is worked out again from the steps, so the rating's own field is
    // compared with something independent. Level and score must then follow from that technique
    // alone, however long the path is.
    Technique hardest = path.front().technique;
    for (const Step& step : path) {
        if (HarderThan(step.technique, hardest))
            hardest = step.technique;
    }
    EXPECT_EQ(rating.hardest, hardest);
    EXPECT_EQ(rating.level, LevelOf(rating.hardest));
    EXPECT_EQ(rating.scoreTenths, WeightOf(rating.hardest));
}

class SetSoundness : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(SetSoundness, EveryStepAgreesWithTheSolutionAndThePathEndsOnIt)
{
    for (const Luach& board : Boards(GetParam(), 150))
        ExpectSoundPath(board);
}

TEST_P(SetSoundness, TransformedCopiesAreSoundToo)
{
    // The seed is fixed and one generator serves the whole loop, so a board's transform depends on
    // how many were drawn before it.
    TestDraws draw(2026);
    for (const Luach& board : Boards(GetParam(), 40))
        ExpectSoundPath(Transformed(board, RandomTransform(draw)));
}

INSTANTIATE_TEST_SUITE_P(PuzzleSets, SetSoundness,
                         ::testing::Values("qqwing_any_2000.txt", "17clue_2000.txt",
                                           "forum_hardest_1905_11plus_2000.txt"));

// Separate from SetSoundness so that it can be instantiated with its own, shorter list of sets.
class SetInvariance : public ::testing::TestWithParam<const char*> {};

TEST_P(SetInvariance, EquivalentCopiesGetTheSameRatingAndFirstHint)
{
    TestDraws draw(77);
    for (const Luach& board : Boards(GetParam(), 200)) {
        const Rating rating = RatePuzzle(board);
        const Hint hint = MakeHint(board, {});
        // In the test body a failed ASSERT ends the run for the whole set, not just for this
        // board.
        ASSERT_EQ(hint.outcome, Hint::Outcome::Step);
        for (int copy = 0; copy < 2; ++copy) {
            const Transform t = RandomTransform(draw);
            const Luach other = Transformed(board, t);
            const Rating otherRating = RatePuzzle(other);
            const std::string line = FormatBoardLine(board) + " as " + FormatBoardLine(other);
            EXPECT_EQ(otherRating.level, rating.level) << line;
            EXPECT_EQ(otherRating.scoreTenths, rating.scoreTenths) << line;
            EXPECT_EQ(otherRating.hardest, rating.hardest) << line;
            const Hint otherHint = MakeHint(other, {});
            ASSERT_EQ(otherHint.outcome, Hint::Outcome::Step);
            // Only the technique is compared: the step's cells and houses move with the transform.
            EXPECT_EQ(otherHint.steps.front().technique, hint.steps.front().technique) << line;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PuzzleSets, SetInvariance, ::testing::Values("qqwing_any_2000.txt", "17clue_2000.txt"));
