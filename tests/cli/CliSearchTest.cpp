// kavlet-cli search as a whole process: the same seed gives the same lines
// for one thread or eight; a shorter run, by steps, count or time (or a
// kill), writes a beginning of a longer one; each line's puzzle has one
// solution and the grade written is its own; bad starts and bad options.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "CliRun.h"
#include "Puzzles.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "generator/SearchGrade.h"
#include "logic/Technique.h"
#include "formats/BoardLine.h"
#include "model/Texts.h"
#include "solver/SolutionCounter.h"

namespace {

// Tests that the output of kavlet-cli search follows from its seed and options, not from the
// thread count or the way a run ended. Each test runs the program on starting puzzles, and Fields
// splits the tab-separated result lines into puzzle, four grade fields, origin and step. The step
// ties the tests together, since a run bounded by the step of another's last line must give the
// same text. Lines are also graded again, in this process and by the rate subcommand. The last
// tests cover bad starts and bad options.
std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    return fields;
}

// Each test's files in a folder of its own, so that runs of the suite side
// by side never share one.
class CliSearch : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_.Run() + "/" + name; }

    // A file of a few puzzles to start from.
    std::string StartsFile() const
    {
        const std::string path = Path("starts.txt");
        std::vector<std::string> starts = LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt"));
        // The test of each line's origin expects numbers from 1 to 4, so it must change along with
        // this count. A set with fewer puzzles would be filled up with empty strings.
        starts.resize(4);
        WritePuzzles(path, starts);
        return path;
    }

private:
    ScopedWorkDir dir_;
};

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

TEST_F(CliSearch, TheSameLinesForOneThreadOrEight)
{
    const std::string starts = StartsFile();
    for (const std::vector<std::string>& run :
         {std::vector<std::string>{"--seed", "5", "--steps", "1500", "--min-er", "2.0", starts},
          std::vector<std::string>{"--seed", "11", "--steps", "600", "--starts", "3", "--min-er", "6.0",
                                   "--symmetry", "rotate180", "--remove", "1", "--add", "1"}}) {
        std::vector<std::string> one = {"search", "-j", "1"};
        one.insert(one.end(), run.begin(), run.end());
        std::vector<std::string> eight = {"search", "-j", "8"};
        eight.insert(eight.end(), run.begin(), run.end());
        const CliResult first = RunCli(one);
        const CliResult second = RunCli(eight);
        ASSERT_EQ(first.status, 0) << first.err;
        ASSERT_EQ(second.status, 0) << second.err;
        // Two empty outputs would be equal too and prove nothing about the threads.
        EXPECT_NE(first.out, "");
        EXPECT_EQ(first.out, second.out);
    }
}

TEST_F(CliSearch, EachLineIsANewProperPuzzleWithItsOwnGrade)
{
    const std::string starts = StartsFile();
    const std::vector<std::string> startLines = LoadPuzzles(starts);
    const CliResult result = RunCli({"search", "--seed", "2", "--steps", "1200", "--min-er", "3.0", starts});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    ASSERT_FALSE(lines.empty());
    // Beginning with the starts makes a line that only repeats a start fail like one that repeats
    // an earlier line.
    std::vector<std::string> seen = startLines;
    long long lastStep = 0;
    for (const std::string& line : lines) {
        SCOPED_TRACE(line);
        const std::vector<std::string> fields = Fields(line);
        ASSERT_EQ(fields.size(), 7u);
        Luach puzzle;
        ASSERT_TRUE(ParseBoardText(fields[0], puzzle));
        // The limit of 2 is enough to tell one solution from several without counting them all.
        EXPECT_EQ(CountSolutions(puzzle, 2).count, 1);
        EXPECT_EQ(std::find(seen.begin(), seen.end(), fields[0]), seen.end());
        seen.push_back(fields[0]);
        PuzzleGrade grade;
        ASSERT_TRUE(SearchGrade(puzzle, grade));
        EXPECT_EQ(fields[1], text::TenthsText(grade.er));
        EXPECT_EQ(fields[2], text::TenthsText(grade.ep));
        EXPECT_EQ(fields[3], text::TenthsText(grade.ed));
        EXPECT_EQ(fields[4], grade.hardest.empty() ? "-" : grade.hardest);
        // Grades are held in tenths, so 30 is the 3.0 given to --min-er.
        EXPECT_GE(grade.er, 30);
        const long long origin = std::stoll(fields[5]);
        EXPECT_TRUE(origin >= 1 && origin <= 4) << origin;
        const long long step = std::stoll(fields[6]);
        // Strictly rising steps mean at most one line a step, in step order; the step-bounded runs
        // in the later tests rely on this.
        EXPECT_GT(step, lastStep);
        EXPECT_LE(step, 1200);
        lastStep = step;
    }
    // The same four fields as rate --se gives the puzzles.
    std::vector<std::string> found;
    std::string expected;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = Fields(line);
        found.push_back(fields[0]);
        expected += fields[0] + "\t" + fields[1] + "\t" + fields[2] + "\t" + fields[3] + "\t" + fields[4] + "\n";
    }
    const std::string foundPath = Path("found.txt");
    WritePuzzles(foundPath, found);
    const CliResult rated = RunCli({"rate", "--se", foundPath});
    ASSERT_EQ(rated.status, 0) << rated.err;
    EXPECT_EQ(rated.out, expected);
}

TEST_F(CliSearch, AShorterRunWritesABeginningOfALongerOne)
{
    const std::string starts = StartsFile();
    const std::vector<std::string> common = {"search", "--seed", "9", "--min-er", "0.0", "-j", "4", starts};
    std::vector<std::string> longer = common;
    longer.insert(longer.end(), {"--steps", "1500"});
    const CliResult whole = RunCli(longer);
    ASSERT_EQ(whole.status, 0) << whole.err;
    const std::vector<std::string> wholeLines = Lines(whole.out);
    ASSERT_GT(wholeLines.size(), 5u);

    std::vector<std::string> bySteps = common;
    bySteps.insert(bySteps.end(), {"--steps", "700"});
    const CliResult stepped = RunCli(bySteps);
    ASSERT_EQ(stepped.status, 0) << stepped.err;
    EXPECT_TRUE(StartsWith(whole.out, stepped.out));
    // The prefix check alone would also pass if both outputs were the same, so some line must fall
    // after step 700.
    EXPECT_LT(stepped.out.size(), whole.out.size());
    for (const std::string& line : Lines(stepped.out))
        EXPECT_LE(std::stoll(Fields(line).back()), 700) << line;

    std::vector<std::string> byCount = common;
    // No --steps here: reaching the third line has to end the run by itself.
    byCount.insert(byCount.end(), {"--count", "3"});
    const CliResult counted = RunCli(byCount);
    ASSERT_EQ(counted.status, 0) << counted.err;
    EXPECT_EQ(counted.out, Joined({wholeLines[0], wholeLines[1], wholeLines[2]}));
}

// A timed or killed run stops part way; what it wrote is what a run bounded
// by the step of its last line writes. The kill comes once the first lines
// are out, however slow the build.
TEST_F(CliSearch, ATimedOrKilledRunWritesWhatAStepBoundedOneWrites)
{
    const std::vector<std::string> common = {"search", "--seed", "4", "--min-er", "0.0", "-j", "2", StartsFile()};
    std::vector<std::string> timed = common;
    // How far three seconds reach varies with the machine, so the text is judged later by its own
    // last step, not against a fixed result.
    timed.insert(timed.end(), {"--time", "3"});
    const CliResult byTime = RunCli(timed);
    ASSERT_EQ(byTime.status, 0) << byTime.err;

    const std::string out = Path("killed.txt");
    // Silences the shell's own standard error along with the program's. Arguments are put in
    // single quotes, so none of them, paths included, may contain one.
    std::string command = std::string("exec 2>/dev/null; '") + KAVLET_CLI_PATH + "'";
    for (const std::string& arg : common)
        command += " '" + arg + "'";
    // The search runs in the background while the shell waits for the file to be non-empty, then
    // lets it go on a little longer before the kill. The wait comes last so that the shell exits
    // with the search's status.
    command += " > '" + out + "' & child=$!; "
               "while [ ! -s '" + out + "' ]; do sleep 0.05; done; sleep 0.3; kill -KILL $child; wait $child";
    ChildStreams streams;
    const ChildOutcome killer = RunChild({"/bin/sh", "-c", command}, streams);
    ASSERT_TRUE(killer.started);
    // 128 plus signal 9 is 137. It shows too that the search was still running when killed; one
    // that had ended by itself would give its own status.
    EXPECT_EQ(killer.status, 128 + 9);
    const std::string byKill = ReadFile(out);

    for (const std::string& text : {byTime.out, byKill}) {
        const std::vector<std::string> lines = Lines(text);
        ASSERT_FALSE(lines.empty());
        // Even a killed run must end on a whole line; with the last one cut, its step could be
        // read short, as 83 for 830.
        ASSERT_EQ(text.back(), '\n');
        std::vector<std::string> bounded = common;
        // If the last line has step 830, the run gets --steps 830, which takes in that line and
        // ends before any later one.
        bounded.insert(bounded.end(), {"--steps", Fields(lines.back()).back()});
        EXPECT_EQ(RunCli(bounded).out, text);
    }
}

TEST_F(CliSearch, BadStartsAreNamedAndTheRestSearched)
{
    const std::string good = LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")).front();
    const std::string path = Path("bad-starts.txt");
    WriteText(path, "not a puzzle\n" + std::string(81, '.') + "\n" + good + "\n");
    const CliResult result = RunCli({"search", "--seed", "1", "--steps", "600", path});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(path + ":1: not a puzzle"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find(path + ":2: not a puzzle with exactly one solution"), std::string::npos)
        << result.err;
    EXPECT_NE(result.out, "");

    // The one good puzzle does not fit rotate90, so no start is left. A different first puzzle in
    // the set that has this symmetry would break the test.
    const CliResult asymmetric = RunCli({"search", "--seed", "1", "--steps", "10", "--symmetry", "rotate90", path});
    EXPECT_EQ(asymmetric.status, 1);
    EXPECT_NE(asymmetric.err.find(path + ":3: does not keep the symmetry rotate90"), std::string::npos)
        << asymmetric.err;
    EXPECT_NE(asymmetric.err.find("no starting puzzle"), std::string::npos) << asymmetric.err;
    EXPECT_EQ(asymmetric.out, "");
}

TEST_F(CliSearch, BadOptionsExitTwo)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--seed", "0x10"}, {"--seed", "-1"},       {"--seed", "1e3"},     {"--remove", "4"},
        {"--add", "x"},     {"--remove", "0", "--add", "0"},               {"--min-er", "9.05"},
        {"--min-er", "-1"}, {"--steps", "0"},       {"--steps", "+5"},     {"--count", "0"},
        {"--pool", "0"},    {"--time", "1.5"},      {"--starts", "0"},     {"--symmetry", "twisted"},
    };
    for (const std::vector<std::string>& options : cases) {
        std::vector<std::string> args = {"search", "--steps", "10"};
        args.insert(args.end(), options.begin(), options.end());
        std::string shown;
        for (const std::string& arg : options)
            shown += arg + " ";
        SCOPED_TRACE(shown);
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_NE(result.err, "");
    }
}

}  // namespace
