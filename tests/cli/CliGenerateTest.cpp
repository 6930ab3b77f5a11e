// kavlet-cli generate against Generate on the in-memory dialog: the same
// seed, mode and percent give the same puzzle, on any number of threads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"
#include "BoardTexts.h"
#include "commands/Generate.h"
#include "controls/TextControls.h"
#include "io/TraceDestination.h"

namespace {

// Compares the puzzles that the command line generates with those of the dialog command, run in
// memory on the same settings. The helper fills the seed, percent and mode controls, runs the
// command and reads the grid back as one line, which serves as the expected text. Line i of a run
// must hold the puzzle of the start seed plus i, so each line can be recomputed alone, whatever
// the thread count. Other tests cover the refused numbers and the seed taken when none is given.
std::string DialogPuzzle(int seed, int mode, const std::string& percent)
{
    ScopedTraceDestination noTrace(TraceDestination::None());
    TextDialog dialog;
    dialog.seed.SetText(std::to_string(seed));
    dialog.percent.SetText(percent);
    dialog.mode.SetSelection(mode);
    OnGenerate(dialog);
    return DigitLine(dialog);
}

// One run of the command: it covers the seeds from seed to seed + count - 1, and modeIndex is the
// dialog's selection for the same mode word.
struct GenerateCase {
    const char* mode;
    int modeIndex;
    const char* percent;  // nullptr: the option left out (the box keeps "50")
    int seed;
    int count;
};

const GenerateCase kCases[] = {
    {"unique", 1, nullptr, 42, 12},
    {"unique", 1, "90", 42, 3},  // the percent plays no part
    {"multiple", 0, nullptr, 1, 12},
    {"multiple", 0, "27", 1000, 8},
    {"multiple", 0, "0", 5, 4},
    {"multiple", 0, "100", 5, 4},
    {"multiple", 0, "007", 5, 2},  // decimal, as the box reads it
    {"unique", 1, nullptr, -7, 4},
    {"unique", 1, nullptr, 2147483645, 3},  // up to the largest seed
    {"multiple", 0, "60", 0, 3},
};

}  // namespace

TEST(CliGenerate, EachLineIsTheDialogsPuzzleForItsSeed)
{
    for (const GenerateCase& c : kCases) {
        std::vector<std::string> args = {"generate", "--mode", c.mode, "--seed", std::to_string(c.seed),
                                         "--count", std::to_string(c.count), "-j", "3"};
        // Leaving the option out here tests the command's own default, which must match the "50"
        // that the expected side sets in the box.
        if (c.percent != nullptr) {
            args.push_back("--percent");
            args.push_back(c.percent);
        }
        SCOPED_TRACE(c.mode + std::string(" seed ") + std::to_string(c.seed));
        const CliResult result = RunCli(args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const std::vector<std::string> lines = Lines(result.out);
        // The loop below indexes lines up to count - 1, so a short output has to end the test
        // here.
        ASSERT_EQ(lines.size(), static_cast<size_t>(c.count));
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(lines[i], DialogPuzzle(c.seed + i, c.modeIndex, c.percent ? c.percent : "50")) << "seed " << c.seed + i;
    }
}

TEST(CliGenerate, WithSeedPutsTheSeedFirst)
{
    const CliResult result = RunCli({"generate", "--mode", "multiple", "--seed", "-2", "--count", "4", "--with-seed"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 4u);
    // The seeds run -2, -1, 0, 1, so the count passes through zero.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lines[i], std::to_string(i - 2) + "\t" + DialogPuzzle(i - 2, 0, "50"));
}

TEST(CliGenerate, OneThreadAndEightGiveTheSameOutput)
{
    const std::vector<std::string> common = {"generate", "--mode", "unique", "--seed", "300", "--count", "240", "--with-seed"};
    // Both runs share these arguments and differ in the thread count alone, so a difference in
    // output can come only from the threads.
    std::vector<std::string> one = common, eight = common;
    one.insert(one.end(), {"-j", "1"});
    eight.insert(eight.end(), {"-j", "8"});
    const CliResult a = RunCli(one);
    const CliResult b = RunCli(eight);
    ASSERT_EQ(a.status, 0);
    ASSERT_EQ(b.status, 0);
    EXPECT_EQ(Lines(a.out).size(), 240u);
    EXPECT_EQ(a.out, b.out);
}

TEST(CliGenerate, ACountBelowOneIsRefused)
{
    // The last value is the smallest 64-bit integer, where taking one away or changing the sign
    // would overflow.
    for (const char* count : {"0", "-1", "-9223372036854775808"}) {
        const CliResult result = RunCli({"generate", "--mode", "unique", "--seed", "1", "--count", count});
        EXPECT_EQ(result.status, 2) << count;
        EXPECT_EQ(result.out, "") << count;
    }
}

TEST(CliGenerate, NumbersAreDecimalAsTheDialogReadsThem)
{
    // A leading zero is decimal (the seed box reads "010" as ten).
    const CliResult zero = RunCli({"generate", "--mode", "unique", "--seed", "010", "--count", "02", "-j", "01"});
    ASSERT_EQ(zero.status, 0) << zero.err;
    // Read as octal, "010" would start at seed 8; the expected lines are those of seeds 10 and 11.
    EXPECT_EQ(Lines(zero.out), std::vector<std::string>({DialogPuzzle(10, 1, "50"), DialogPuzzle(11, 1, "50")}));
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Each case starts with an option and its value, since the failure text below prints args[1].
    // In the two cases with the huge count each number is valid alone, but the last seed would
    // pass 2147483647; from 2147483647 the sum does not even fit in 64 bits.
    const Case refused[] = {
        {{"--seed", "0x10"}, "not an integer"},
        {{"--seed", "abc"}, "not an integer"},
        {{"--seed", "1e3"}, "not an integer"},
        {{"--seed", " 5"}, "not an integer"},
        {{"--seed", "1", "--count", "0x2"}, "not an integer"},
        {{"--seed", "1", "-j", "0x2"}, "not an integer"},
        {{"--seed", "2147483647", "--count", "9223372036854775807"}, "2147483647"},
        {{"--seed", "-2147483648", "--count", "9223372036854775807"}, "2147483647"},
        {{"--seed", "1", "--percent", "101"}, "0 to 100"},
        {{"--seed", "1", "--percent", "-1"}, "0 to 100"},
    };
    for (const Case& c : refused) {
        std::vector<std::string> args = {"generate", "--mode", "multiple"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.status, 2) << c.args[1];
        EXPECT_NE(result.err.find(c.says), std::string::npos) << result.err;
        // A refused run must leave standard output empty, so that no partial result can be taken
        // for puzzles.
        EXPECT_EQ(result.out, "");
    }
}

TEST(CliGenerate, WithoutASeedTheClockGivesOneAndItIsNamed)
{
    const CliResult result = RunCli({"generate", "--mode", "unique", "--count", "2", "--with-seed"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string prefix = "kavlet-cli: seed ";
    ASSERT_EQ(result.err.compare(0, prefix.size(), prefix), 0) << result.err;
    // The seed is not known beforehand, so it is read back from the message; stoi stops at the
    // first character after the number. Regenerating from it proves that the named seed is the one
    // used.
    const int seed = std::stoi(result.err.substr(prefix.size()));
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 2u);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(lines[i], std::to_string(seed + i) + "\t" + DialogPuzzle(seed + i, 1, "50"));
}
