// kavlet-cli rate: each line the library's rating of the puzzle, the three
// outcomes and bad lines, the whole path with --explain, and the same bytes
// on one thread and on eight.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "CliRun.h"
#include "Puzzles.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "logic/Rating.h"
#include "logic/SeRating.h"
#include "formats/BoardLine.h"
#include "model/Texts.h"

namespace {

// A few of each set, a board with two solutions and more, and one without.
std::vector<std::string> Puzzles()
{
    // Six puzzles from each of three sets give indexes 0 to 17, and the two boards added below
    // make twenty. The tests rely on this order: the hardest set starts at index 12 and the
    // special boards come last.
    std::vector<std::string> puzzles;
    for (const char* set : {"qqwing_any_2000.txt", "17clue_2000.txt", "forum_hardest_1905_11plus_2000.txt"}) {
        for (const std::string& puzzle : SamplePuzzles(LoadPuzzles(PuzzleSetPath(set)), 6))
            puzzles.push_back(puzzle);
    }
    puzzles.push_back(std::string(81, '.'));
    // Two fives in the first row contradict each other, so no solution exists.
    puzzles.push_back("55" + std::string(79, '.'));
    return puzzles;
}

// Builds the line that rate should print by calling the library in this process. A caller that
// passes path also gets the solving steps, which the --explain test needs.
std::string Expected(const std::string& puzzle, std::vector<Step>* path = nullptr)
{
    Luach board;
    EXPECT_TRUE(ParseBoardText(puzzle, board));
    std::vector<Step> steps;
    const Rating rating = RatePuzzle(board, steps);
    if (path)
        *path = steps;
    // Boards without a rating leave early, with dashes for the missing values so that they too
    // have five fields. Only a rated board goes on to the line at the end.
    switch (rating.outcome) {
    case Rating::Outcome::NoSolution:
        return puzzle + "\tno solution\t-\t-\t-";
    case Rating::Outcome::NotUnique:
        return puzzle + "\tnot unique\t-\t-\t-";
    case Rating::Outcome::Rated:
        break;
    }
    return puzzle + "\t" + LevelName(rating.level) + "\t" + text::TenthsText(rating.scoreTenths) + "\t" +
           NameOf(rating.hardest) + "\t" + std::to_string(rating.steps);
}

}  // namespace

TEST(CliRate, EachLineHoldsThePuzzleAndItsRating)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = Puzzles();
    // The bad line comes last, so its line number is the number of puzzles plus one and the lines
    // before it keep their indexes.
    WriteText("puzzles.txt", Joined(puzzles) + "not a puzzle\n");
    const CliResult result = RunCli({"rate", "puzzles.txt"});
    // One bad line makes the exit status 1, yet all the other lines must still be rated.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "kavlet-cli: puzzles.txt:" + std::to_string(puzzles.size() + 1) + ": not a puzzle: a character other than 1-9, 0 and .\n");
    const std::vector<std::string> lines = Lines(result.out);
    // Even the bad line gets a line of output, so output lines match input lines one to one. The
    // test stops here otherwise, because the code below indexes by that rule.
    ASSERT_EQ(lines.size(), puzzles.size() + 1);
    for (size_t i = 0; i < puzzles.size(); ++i)
        EXPECT_EQ(lines[i], Expected(puzzles[i]));
    EXPECT_EQ(lines[puzzles.size()], "not a puzzle\tbad");
    // The named outcomes, written out.
    EXPECT_EQ(lines[puzzles.size() - 2], std::string(81, '.') + "\tnot unique\t-\t-\t-");
    EXPECT_EQ(lines[puzzles.size() - 1], "55" + std::string(79, '.') + "\tno solution\t-\t-\t-");
    // Rated lines: five fields, the score with one decimal; forum-hardest
    // puzzles (lines 13-18) are Diabolical or Beyond.
    for (size_t i = 0; i + 2 < puzzles.size(); ++i) {
        const std::regex rated(R"(^[1-9.]{81}\t(Easy|Medium|Hard|Fiendish|Diabolical|Beyond)\t[0-9]+\.[0-9]\t[^\t]+\t[0-9]+$)");
        EXPECT_TRUE(std::regex_match(lines[i], rated)) << lines[i];
        if (i >= 12) {
            EXPECT_TRUE(lines[i].find("\tDiabolical\t") != std::string::npos ||
                        lines[i].find("\tBeyond\t") != std::string::npos)
                << lines[i];
        }
    }
}

TEST(CliRate, ExplainAddsEveryStepAndABlankLineInEitherNotation)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = Puzzles();
    WriteText("puzzles.txt", Joined(puzzles));
    // The first case gives no option and expects the same sentences as r1c1, which fixes the
    // default.
    const struct {
        std::vector<std::string> notation;
        Notation expected;
    } cases[] = {
        {{}, Notation::RowColumn},
        {{"--notation", "r1c1"}, Notation::RowColumn},
        {{"--notation", "board"}, Notation::Board},
    };
    for (const auto& c : cases) {
        // Three threads share the twenty puzzles, so the comparison also checks that the blocks
        // come out in input order.
        std::vector<std::string> args = {"rate", "--explain", "-j", "3", "puzzles.txt"};
        args.insert(args.end(), c.notation.begin(), c.notation.end());
        const CliResult result = RunCli(args);
        ASSERT_EQ(result.status, 0) << result.err;
        std::string expected;
        for (const std::string& puzzle : puzzles) {
            std::vector<Step> path;
            expected += Expected(puzzle, &path) + "\n";
            for (const Step& step : path)
                expected += StepSentence(step, c.expected) + "\n";
            // The blank line follows every puzzle, including those without a solution or with
            // several.
            expected += "\n";
        }
        EXPECT_EQ(result.out, expected);
    }
    const CliResult bad = RunCli({"rate", "--explain", "--notation", "rc", "puzzles.txt"});
    EXPECT_NE(bad.status, 0);
    EXPECT_NE(bad.err.find("--notation"), std::string::npos) << bad.err;
}

TEST(CliRate, OneThreadAndEightGiveTheSameOutput)
{
    ScopedWorkDir dir;
    std::string all;
    // The files are joined byte for byte, so the first has to end with a newline or its last
    // puzzle would run into the next one.
    for (const char* set : {"qqwing_any_2000.txt", "17clue_2000.txt"})
        all += ReadFile(PuzzleSetPath(set));
    WriteText("puzzles.txt", all);
    for (const char* explain : {"", "--explain"}) {
        std::vector<std::string> args1 = {"rate", "-j", "1", "puzzles.txt"}, args8 = {"rate", "-j", "8", "puzzles.txt"};
        if (*explain) {
            args1.push_back(explain);
            args8.push_back(explain);
        }
        const CliResult one = RunCli(args1);
        const CliResult eight = RunCli(args8);
        ASSERT_EQ(one.status, 0) << one.err;
        ASSERT_EQ(eight.status, 0) << eight.err;
        // This keeps the comparison below from passing on two empty or shortened outputs. It is a
        // lower bound because --explain adds lines.
        EXPECT_GE(Lines(one.out).size(), 4000u);
        EXPECT_EQ(one.out, eight.out) << explain;
    }
}

namespace {

// The counterpart of Expected for --se: the three ratings ER, EP and ED in that order, then the
// hardest step. A cancelled rating would give the same line as a board without a solution.
std::string ExpectedSe(const std::string& puzzle)
{
    Luach board;
    EXPECT_TRUE(ParseBoardText(puzzle, board));
    const SeRating rating = RateSe(board);
    switch (rating.outcome) {
    case SeRating::Outcome::NoSolution:
    case SeRating::Outcome::Cancelled:
        return puzzle + "\tno solution\t-\t-\t-";
    case SeRating::Outcome::NotUnique:
        return puzzle + "\tnot unique\t-\t-\t-";
    case SeRating::Outcome::Rated:
        break;
    }
    return puzzle + "\t" + text::TenthsText(rating.erTenths) + "\t" + text::TenthsText(rating.epTenths) + "\t" +
           text::TenthsText(rating.edTenths) + "\t" + rating.hardest;
}

// Eight puzzles from each of two sets and the two special boards make eighteen. The first comes
// from the qqwing set, and the --explain test takes its block apart.
std::vector<std::string> SePuzzles()
{
    std::vector<std::string> puzzles;
    for (const char* set : {"qqwing_any_2000.txt", "17clue_2000.txt"}) {
        for (const std::string& puzzle : SamplePuzzles(LoadPuzzles(PuzzleSetPath(set)), 8))
            puzzles.push_back(puzzle);
    }
    puzzles.push_back(std::string(81, '.'));
    puzzles.push_back("55" + std::string(79, '.'));
    return puzzles;
}

}  // namespace

TEST(CliRateSe, EachLineHoldsThePuzzleAndItsTriple)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = SePuzzles();
    WriteText("puzzles.txt", Joined(puzzles) + "not a puzzle\n");
    const CliResult result = RunCli({"rate", "--se", "puzzles.txt"});
    EXPECT_EQ(result.status, 1);
    std::vector<std::string> expected;
    for (const std::string& puzzle : puzzles)
        expected.push_back(ExpectedSe(puzzle));
    const std::string out = result.out;
    // Only the part up to the last good puzzle is compared exactly. If the output is shorter,
    // substr returns what there is and the comparison fails without an exception.
    EXPECT_EQ(out.substr(0, Joined(expected).size()), Joined(expected));
    EXPECT_NE(out.find("not a puzzle"), std::string::npos);
}

TEST(CliRateSe, ExplainWritesEveryStepAndOneThreadAndEightAgree)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = SePuzzles();
    WriteText("puzzles.txt", Joined(puzzles));
    const CliResult one = RunCli({"rate", "--se", "--explain", "-j", "1", "puzzles.txt"});
    const CliResult eight = RunCli({"rate", "--se", "--explain", "-j", "8", "puzzles.txt"});
    EXPECT_EQ(one.status, 0);
    // This covers all the puzzles but shows only that the thread counts agree; the check of the
    // contents follows for the first puzzle alone.
    EXPECT_EQ(one.out, eight.out);
    // The first block: the triple line, then one line a step as
    // "<rating> <technique>: <changes>", then a blank line.
    Luach board;
    ASSERT_TRUE(ParseBoardText(puzzles.front(), board));
    std::vector<SeStep> path;
    // The board is rated again here, this time collecting the steps, because ExpectedSe returns
    // only the finished line.
    RateSe(board, &path, nullptr);
    std::string block = ExpectedSe(puzzles.front()) + "\n";
    for (const SeStep& step : path)
        block += text::TenthsText(step.tenths) + " " + step.name + ": " + SeStepText(step) + "\n";
    block += "\n";
    EXPECT_EQ(one.out.substr(0, block.size()), block);
    // The expected block must itself hold a single whose changes start with a row, so an empty
    // path cannot make the comparison above pass.
    EXPECT_NE(block.find("Single: r"), std::string::npos);
}
