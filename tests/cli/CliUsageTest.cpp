// kavlet-cli's command line: usage errors exit 2 without output, and each
// subcommand has its help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRun.h"

// Checks how kavlet-cli, run as a child process, answers its command line. The bad lines of the
// first test must exit 2 with a message and no result, which keeps them apart from status 1, a
// valid request that fails, as in the last test. Help and version go to standard output with
// status 0, while an unknown subcommand is named on standard error.
TEST(CliUsage, BadCommandLinesExitTwo)
{
    // Numbers are tried at their edges: 2147483647 is the largest 32-bit signed value, so a seed
    // one higher is refused, and so is that seed with --count 2, which would need 2147483648 for
    // its second puzzle. Some cases are valid option by option and fail only together, such as
    // --level with --mode.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"sort"},
        {"check", "--no-such-option"},
        {"check", "-j", "0"},
        {"check", "-j", "many"},
        {"solve", "--trace-dir"},
        {"solve", "--trace-dir", "/dev/null/traces"},  // no folder can be made there
        {"generate", "--seed", "1"},                                         // no mode
        {"generate", "--mode", "single", "--seed", "1"},
        {"generate", "--mode", "unique", "--seed", "x1"},
        {"generate", "--mode", "unique", "--seed", "2147483648"},
        {"generate", "--mode", "unique", "--seed", "2147483647", "--count", "2"},  // past the last seed
        {"generate", "--mode", "unique", "--seed", "1", "--count", "-1"},
        {"generate", "--mode", "multiple", "--seed", "1", "--percent", "half"},
        {"generate", "--mode", "multiple", "--seed", "1", "extra"},
        {"frobnicate"},                                                      // no subcommand
        {"generate", "--level", "hard", "--seed", "1", "--time", "0"},
        {"generate", "--level", "extreme", "--seed", "1"},
        {"generate", "--level", "hard", "--mode", "unique", "--seed", "1"},
        {"generate", "--level", "hard", "--percent", "30", "--seed", "1"},
        {"generate", "--level", "hard", "--score", "4.2-4.4", "--seed", "1"},
        {"generate", "--mode", "unique", "--symmetry", "none", "--seed", "1"},  // symmetry needs a level
        {"generate", "--mode", "unique", "--with-rating", "--seed", "1"},
        {"generate", "--level", "easy", "--symmetry", "spiral", "--seed", "1"},
        {"generate", "--score", "4.4-4.2", "--seed", "1"},
        {"generate", "--score", "4.44", "--seed", "1"},
        {"generate", "--score", "1.1", "--seed", "1"},                       // no technique weighs 1.1
    };
    for (const std::vector<std::string>& args : cases) {
        std::string shown;
        for (const std::string& arg : args)
            shown += arg + " ";
        // Puts the arguments into each failure message, since the checks below read alike for all
        // cases.
        SCOPED_TRACE(shown);
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.status, 2);
        // Result lines have tab-separated fields, so a tab in the output would mean that work was
        // done.
        EXPECT_EQ(result.out.find("\t"), std::string::npos);
        EXPECT_NE(result.err, "");
    }
}

TEST(CliUsage, EachSubcommandHasItsHelp)
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"", {"check", "solve", "generate"}},
        {"check", {"--solution", "--jobs", "--quiet", "FILE"}},
        {"solve", {"--trace-dir", "--jobs", "--quiet", "FILE"}},
        {"generate", {"--mode", "--percent", "--seed", "--count", "--with-seed", "--jobs", "--level", "--score",
                      "--symmetry", "--not-minimal", "--with-rating"}},
    };
    for (const auto& [command, words] : cases) {
        std::vector<std::string> args;
        // The empty name stands for the program's own --help, which must list the subcommands.
        if (!command.empty())
            args.push_back(command);
        args.push_back("--help");
        const CliResult result = RunCli(args);
        EXPECT_EQ(result.status, 0) << command;
        for (const std::string& word : words)
            EXPECT_NE(result.out.find(word), std::string::npos) << command << " --help lacks " << word;
    }
}

TEST(CliUsage, VersionAndAnUnknownSubcommandNamed)
{
    const CliResult version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    // Only the 11 characters up to the space are compared, so a new version number does not break
    // the test.
    EXPECT_EQ(version.out.compare(0, 11, "kavlet-cli "), 0) << version.out;
    const CliResult unknown = RunCli({"frobnicate", "x.txt"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("\"frobnicate\" is no subcommand"), std::string::npos) << unknown.err;
    EXPECT_NE(unknown.err.find("check"), std::string::npos) << unknown.err;
}

TEST(CliUsage, ARareScoreSaysWhatItDoesAndGivesUpInTime)
{
    // No puzzle of score 10.0 is found quickly: after a second the run says
    // so even with -q, and after --time seconds the seed gives up.
    const CliResult result = RunCli({"generate", "-q", "--score", "10.0-10.0", "--seed", "1", "--time", "2"});
    // The command line is valid, so giving up is status 1, not 2. The test takes about two seconds
    // of real time, and it would fail if seed 1 did find a puzzle in that time.
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("a seed gives up after 2 s (--time)"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("seed 1: no puzzle found as asked"), std::string::npos) << result.err;
}
