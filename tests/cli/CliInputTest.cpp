// kavlet-cli's input: the line forms, comments and blank lines, bad lines,
// standard input, several files and unreadable ones, and a million lines in
// bounded memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BruteForce.h"
#include "CliRun.h"
#include "Puzzles.h"
#include "TestFiles.h"
#include "WorkDir.h"

namespace {

const std::string kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Input lines and what check writes for each (nullptr: the line is skipped).
struct LineCase {
    std::string input;
    std::string output;
};

std::vector<LineCase> LineCases()
{
    const std::vector<std::string> set = SamplePuzzles(LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")), 3);
    const std::string a = set[0], b = set[1], c = set[2];
    std::string zeros = c;
    for (char& ch : zeros)
        ch = ch == '.' ? '0' : ch;
    // b drawn as nine rows of three groups.
    std::string drawn;
    for (int r = 0; r < 9; ++r) {
        for (int g = 0; g < 3; ++g)
            drawn += (g ? " | " : "") + b.substr(static_cast<size_t>(9 * r + 3 * g), 3);
        drawn += r < 8 ? (r % 3 == 2 ? " +---+ " : " ") : "";
    }
    const auto count = [](const std::string& p) { return p + "\t" + std::to_string(BruteForceCount(p, 1009)); };
    return {
        {"# a comment line", ""},
        {a, count(a)},
        {"", ""},
        {" \t \r", ""},
        {drawn, count(b)},
        {zeros + "\r", count(c)},
        {a.substr(1), a.substr(1) + "\tbad"},                   // 80 cells
        {a + "7", a + "7\tbad"},                                // 82 cells
        {"x" + a.substr(1), "x" + a.substr(1) + "\tbad"},       // a letter
        {a.substr(0, 40) + "\t" + a.substr(40), count(a)},      // a tab is a blank
        {"#" + a, ""},
        {std::string(5000, '.'), std::string(4096, '.') + "\tbad"},  // cut in the output
        {kSolved, kSolved + "\t1"},
    };
}

struct Expected {
    std::string input;
    std::string output;
    std::vector<long> badLines;
};

Expected ExpectedFor(const std::vector<LineCase>& cases)
{
    Expected e;
    long line = 0;
    for (const LineCase& c : cases) {
        ++line;
        e.input += c.input + "\n";
        if (c.output.empty())
            continue;
        e.output += c.output + "\n";
        if (c.output.size() >= 4 && c.output.compare(c.output.size() - 4, 4, "\tbad") == 0)
            e.badLines.push_back(line);
    }
    return e;
}

std::string Messages(const std::string& source, const std::vector<long>& lines)
{
    std::string text;
    for (long line : lines)
        text += "kavlet-cli: " + source + ":" + std::to_string(line) + ": not a puzzle\n";
    return text;
}

// The messages without the reason each gives after "not a puzzle".
std::string WithoutReasons(const std::string& messages)
{
    std::string text;
    std::istringstream lines(messages);
    for (std::string line; std::getline(lines, line);) {
        const size_t reason = line.find("not a puzzle: ");
        text += (reason == std::string::npos ? line : line.substr(0, reason + 12)) + "\n";
    }
    return text;
}

}  // namespace

TEST(CliInput, EveryLineFormGivesItsOutputLineAndBadLinesAreNamed)
{
    ScopedWorkDir dir;
    const Expected e = ExpectedFor(LineCases());
    ASSERT_EQ(e.badLines.size(), 4u);
    WriteText("lines.txt", e.input);
    const CliResult result = RunCli({"check", "-j", "2", "lines.txt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, e.output);
    EXPECT_EQ(WithoutReasons(result.err), Messages("lines.txt", e.badLines));
    // Each bad line says why.
    EXPECT_EQ(result.err, "kavlet-cli: lines.txt:7: not a puzzle: 80 cells\n"
                          "kavlet-cli: lines.txt:8: not a puzzle: 82 cells\n"
                          "kavlet-cli: lines.txt:9: not a puzzle: a character other than 1-9, 0 and .\n"
                          "kavlet-cli: lines.txt:12: not a puzzle: longer than a line may be\n");
}

TEST(CliInput, StandardInputReadsTheSame)
{
    ScopedWorkDir dir;
    const Expected e = ExpectedFor(LineCases());
    WriteText("lines.txt", e.input);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"check"}, {"check", "-"}}) {
        const CliResult result = RunCli(args, "lines.txt");
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, e.output);
        EXPECT_EQ(WithoutReasons(result.err), Messages("(standard input)", e.badLines));
    }
}

TEST(CliInput, UnreadableFileIsNamedAndTheOthersAreStillDone)
{
    ScopedWorkDir dir;
    WriteText("first.txt", kSolved + "\n");
    WriteText("last.txt", std::string(81, '.') + "\n");
    const CliResult result = RunCli({"check", "first.txt", "missing.txt", "last.txt"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, kSolved + "\t1\n" + std::string(81, '.') + "\t>1008\n");
    EXPECT_EQ(result.err, "kavlet-cli: missing.txt: No such file or directory\n");

    const CliResult folder = RunCli({"solve", "."});
    EXPECT_EQ(folder.status, 1);
    EXPECT_EQ(folder.out, "");
    EXPECT_EQ(folder.err, "kavlet-cli: .: Is a directory\n");
}

TEST(CliInput, FilesAndStandardInputFollowEachOther)
{
    ScopedWorkDir dir;
    WriteText("one.txt", kSolved + "\nnot a puzzle\n");
    WriteText("two.txt", "# only a comment\n");
    WriteText("three.txt", std::string(81, '.'));  // no line end at the end
    const CliResult result = RunCli({"check", "one.txt", "-", "two.txt", "three.txt"}, "one.txt");
    EXPECT_EQ(result.status, 1);
    const std::string one = kSolved + "\t1\nnot a puzzle\tbad\n";
    EXPECT_EQ(result.out, one + one + std::string(81, '.') + "\t>1008\n");
    EXPECT_EQ(WithoutReasons(result.err),
              "kavlet-cli: one.txt:2: not a puzzle\n"
              "kavlet-cli: (standard input):2: not a puzzle\n");
}

// AddressSanitizer keeps up to 256 MiB of freed blocks unreused to catch
// late uses, so under it the peak memory may grow by that much.
#if defined(__SANITIZE_ADDRESS__)
constexpr long kMillionLinesRssKiB = (200 + 256) * 1024;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr long kMillionLinesRssKiB = (200 + 256) * 1024;
#else
constexpr long kMillionLinesRssKiB = 200 * 1024;
#endif
#else
constexpr long kMillionLinesRssKiB = 200 * 1024;
#endif

// A million lines, every hundred-thousandth of them bad: the output follows
// the input line by line, and the process's peak memory stays far below what
// holding the input or the output would take.
TEST(CliInput, AMillionLinesRunInBoundedMemory)
{
    constexpr long kLines = 1000000;
    ScopedWorkDir dir;
    std::string oneEmpty = kSolved;
    oneEmpty[40] = '.';
    const std::string goodOut = oneEmpty + "\t1\n";
    const std::string bad = "bad line";
    {
        std::ofstream input("million.txt", std::ios::binary);
        for (long i = 1; i <= kLines; ++i)
            input << (i % 100000 == 0 ? bad : oneEmpty) << '\n';
    }
    const CliResult result = RunCli({"check", "-j", "8", "million.txt"}, std::string(), "million.out");
    EXPECT_EQ(result.status, 1);
    std::vector<long> badLines;
    for (long i = 100000; i <= kLines; i += 100000)
        badLines.push_back(i);
    EXPECT_EQ(WithoutReasons(result.err), Messages("million.txt", badLines));  // and no progress line
    EXPECT_GT(result.maxRssKiB, 0);
    EXPECT_LT(result.maxRssKiB, kMillionLinesRssKiB);

    std::ifstream output("million.out", std::ios::binary);
    std::string line;
    long n = 0, wrong = 0;
    while (std::getline(output, line)) {
        ++n;
        if (line + "\n" != (n % 100000 == 0 ? bad + "\tbad\n" : goodOut))
            ++wrong;
    }
    EXPECT_EQ(n, kLines);
    EXPECT_EQ(wrong, 0);
}

// A line whose first 81 characters are a puzzle, padded with blanks to the
// length limit, one over it and far over it: only the one that fits is a
// puzzle; a cut line is bad, however well its kept part reads.
TEST(CliInput, LineAtAndOverTheLengthLimit)
{
    ScopedWorkDir dir;
    const size_t limit = 4096;
    struct Case {
        size_t length;
        bool puzzle;
    };
    const Case cases[] = {{limit - 1, true}, {limit, true}, {limit + 1, false}, {limit + 81, false}, {1 << 20, false}};
    std::string input, expected;
    std::vector<long> badLines;
    long line = 0;
    for (const Case& c : cases) {
        ++line;
        const std::string text = kSolved + std::string(c.length - kSolved.size(), ' ');
        input += text + "\n";
        if (c.puzzle) {
            expected += kSolved + "\t1\n";
        } else {
            expected += text.substr(0, limit) + "\tbad\n";
            badLines.push_back(line);
        }
    }
    WriteText("long.txt", input);
    for (const char* threads : {"1", "3"}) {
        const CliResult result = RunCli({"check", "-j", threads, "long.txt"});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(WithoutReasons(result.err), Messages("long.txt", badLines));
    }
}
