// kavlet-cli generate --level / --score against the dialog's "Generate by
// level" and the logical solver: the same seed, level and symmetry give the
// same puzzle, with one thread or eight, and the rating written is the
// puzzle's own.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CliRun.h"
#include "BoardTexts.h"
#include "commands/GenerateByLevel.h"
#include "controls/TextControls.h"
#include "formats/BoardLine.h"
#include "model/Texts.h"
#include "generator/OrbitCarving.h"
#include "generator/Symmetry.h"
#include "logic/SeRating.h"
#include "solver/SolutionCounter.h"

namespace {

// Checks puzzles generated to a wanted difficulty in two ways: against the dialog command run with
// the same seed, level and symmetry, and against a fresh rating of the puzzle itself. Output lines
// are split at tabs, the puzzle field is parsed into a board, and the solution count and rating of
// that board give the values the other fields must show. The ranges of score and ER are compared
// in whole tenths, which avoids rounding.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    // An empty field between two tabs is kept, but one after a last tab is not: "a\t\tb" gives
    // three fields and "a\t" gives one.
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

std::string DialogPuzzle(int seed, Level level, Symmetry symmetry)
{
    TextDialog dialog;
    dialog.seed.SetText(std::to_string(seed));
    OnGenerateByLevel(dialog, level, symmetry);
    return DigitLine(dialog);
}

// Checks "<seed>\t<puzzle>\t<level>\t<score>\t<technique>" against the
// puzzle's own rating; returns the rating.
Rating ExpectRatingFields(const std::vector<std::string>& fields)
{
    Rating rating;
    EXPECT_EQ(fields.size(), 5u);
    // The function returns a value, so a fatal ASSERT cannot be used here; a line of the wrong
    // shape is reported above and leaves with a default rating before fields are indexed.
    if (fields.size() != 5)
        return rating;
    Luach puzzle;
    EXPECT_TRUE(ParseBoardText(fields[1], puzzle)) << fields[1];
    // A limit of 2 is enough to tell a single solution from several, without counting them all.
    EXPECT_EQ(CountSolutions(puzzle, 2).count, 1) << fields[1];
    rating = RatePuzzle(puzzle);
    EXPECT_EQ(fields[2], LevelName(rating.level));
    EXPECT_EQ(fields[3], text::TenthsText(rating.scoreTenths));
    EXPECT_EQ(fields[4], NameOf(rating.hardest));
    return rating;
}

struct LevelCase {
    const char* option;
    Level level;
    int count;  // seeds 40, 41, ...: fewer for the levels that take longest
};

// Each option word is paired with the level passed to the dialog, so a word mapped to the wrong
// level shows up as a different puzzle.
const LevelCase kLevels[] = {{"easy", Level::Easy, 6},
                             {"medium", Level::Medium, 6},
                             {"hard", Level::Hard, 6},
                             {"fiendish", Level::Fiendish, 3},
                             {"diabolical", Level::Diabolical, 2}};

}  // namespace

TEST(CliGradedGenerate, EachLineIsTheDialogsPuzzleOnOneThreadAndEight)
{
    // The nullptr row leaves the option out and so pins the default symmetry to a half turn.
    const std::pair<const char*, Symmetry> symmetries[] = {
        {nullptr, Symmetry::Rotate180}, {"none", Symmetry::None}, {"diagonal", Symmetry::Diagonal}};
    for (const LevelCase& level : kLevels) {
        for (const auto& [option, symmetry] : symmetries) {
            std::vector<std::string> args = {"generate", "--level", level.option, "--seed", "40", "--count",
                                             std::to_string(level.count), "--with-seed", "--with-rating"};
            if (option != nullptr)
                args.insert(args.end(), {"--symmetry", option});
            SCOPED_TRACE(std::string(level.option) + " " + SymmetryName(symmetry));
            std::vector<std::string> one = args, eight = args;
            one.insert(one.end(), {"-j", "1"});
            eight.insert(eight.end(), {"-j", "8"});
            const CliResult a = RunCli(one);
            const CliResult b = RunCli(eight);
            ASSERT_EQ(a.status, 0) << a.err;
            ASSERT_EQ(b.status, 0) << b.err;
            EXPECT_EQ(a.out, b.out);
            const std::vector<std::string> lines = Lines(a.out);
            ASSERT_EQ(lines.size(), static_cast<size_t>(level.count));
            for (int i = 0; i < level.count; ++i) {
                const std::vector<std::string> fields = Fields(lines[static_cast<size_t>(i)]);
                // The two comparisons below index the seed and the puzzle; the full count of five
                // is checked later, in ExpectRatingFields.
                ASSERT_GE(fields.size(), 2u);
                EXPECT_EQ(fields[0], std::to_string(40 + i));
                EXPECT_EQ(fields[1], DialogPuzzle(40 + i, level.level, symmetry));
                ExpectRatingFields(fields);
            }
        }
    }
}

TEST(CliGradedGenerate, ScoreRangesAndNotMinimalPuzzlesAreRatedAsAsked)
{
    const CliResult scored = RunCli({"generate", "--score", "1.2-1.5", "--seed", "7", "--count", "5", "--with-seed",
                                     "--with-rating", "--symmetry", "mirror"});
    ASSERT_EQ(scored.status, 0) << scored.err;
    for (const std::string& line : Lines(scored.out)) {
        // The range 1.2-1.5 becomes 12 to 15 tenths, both ends included. The rating compared is
        // the one worked out from the puzzle, not the text on the line.
        const Rating rating = ExpectRatingFields(Fields(line));
        EXPECT_GE(rating.scoreTenths, 12) << line;
        EXPECT_LE(rating.scoreTenths, 15) << line;
    }
    const CliResult loose = RunCli({"generate", "--level", "easy", "--not-minimal", "--seed", "7", "--count", "5",
                                    "--with-seed", "--with-rating"});
    ASSERT_EQ(loose.status, 0) << loose.err;
    for (const std::string& line : Lines(loose.out))
        EXPECT_EQ(ExpectRatingFields(Fields(line)).level, Level::Easy) << line;
    // Without the seed and rating options a line is the bare puzzle, so whole lines are compared
    // with the dialog's text.
    const CliResult plain = RunCli({"generate", "--level", "easy", "--seed", "7", "--count", "2"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    const std::vector<std::string> lines = Lines(plain.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], DialogPuzzle(7, Level::Easy, Symmetry::Rotate180));
    EXPECT_EQ(lines[1], DialogPuzzle(8, Level::Easy, Symmetry::Rotate180));
}

// generate --er: each puzzle has one solution, its givens in the symmetry
// asked and minimal, and the ER the line gives is the Sudoku Explainer
// path's own and in the range; one thread and eight give the same bytes.
TEST(CliGradedGenerate, ErRangesGiveMinimalPuzzlesOfThatEr)
{
    const std::vector<std::string> args = {"generate", "--er", "7.0-7.3", "--seed", "11", "--count", "4",
                                           "--with-seed", "--with-rating", "--symmetry", "mirror"};
    std::vector<std::string> one = args, eight = args;
    one.insert(one.end(), {"-j", "1"});
    eight.insert(eight.end(), {"-j", "8"});
    const CliResult result = RunCli(one);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(RunCli(eight).out, result.out);
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 4u);
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = Fields(line);
        // With --er the rating takes four fields, ER, EP, ED and the hardest step, after the seed
        // and the puzzle; the level and score of the other runs are not written.
        ASSERT_EQ(fields.size(), 6u) << line;
        Luach board;
        ASSERT_TRUE(ParseBoardText(fields[1], board)) << line;
        EXPECT_EQ(CountSolutions(board, 2).count, 1) << line;
        // Minimal is meant for whole orbits of the mirror symmetry, so the symmetry passed here
        // has to match the option given to the run.
        EXPECT_TRUE(IsOrbitMinimal(board, Symmetry::Mirror)) << line;
        const SeRating rating = RateSe(board);
        EXPECT_EQ(fields[2], text::TenthsText(rating.erTenths)) << line;
        EXPECT_EQ(fields[3], text::TenthsText(rating.epTenths)) << line;
        EXPECT_EQ(fields[4], text::TenthsText(rating.edTenths)) << line;
        EXPECT_EQ(fields[5], rating.hardest) << line;
        // 7.0 to 7.3 is 70 to 73 in tenths, with both ends allowed.
        EXPECT_GE(rating.erTenths, 70) << line;
        EXPECT_LE(rating.erTenths, 73) << line;
        EXPECT_TRUE(KeepsSymmetry(board, Symmetry::Mirror)) << line;
    }
    // A range whose low end lies above its high end must be refused.
    const CliResult bad = RunCli({"generate", "--er", "7.3-7.0", "--seed", "1"});
    EXPECT_NE(bad.status, 0);
    // Each of the two options sets a target of its own, so giving both must fail even though the
    // numbers agree.
    const CliResult both = RunCli({"generate", "--er", "7.0", "--score", "7.0", "--seed", "1"});
    EXPECT_NE(both.status, 0);
}
