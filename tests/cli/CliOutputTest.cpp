// kavlet-cli tells the truth about its output: a standard output or a trace
// file that cannot be written gives a message naming it and exit status 1,
// a closed pipe ends it by SIGPIPE, and a bad line comes back with its
// control and non-UTF-8 bytes escaped.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "CliRun.h"
#include "Puzzles.h"
#include "TestFiles.h"
#include "WorkDir.h"

namespace {

const std::string kNoSpace = "No space left on device";

std::string FirstPuzzles(size_t count)
{
    std::string text;
    for (const std::string& puzzle : SamplePuzzles(LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")), count))
        text += puzzle + "\n";
    return text;
}

size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

}  // namespace

// Three lines fail only at the last flush; two thousand already at a write
// on the way.
TEST(CliOutput, FullStandardOutputIsNamedAndFails)
{
    ScopedWorkDir dir;
    WriteText("three.txt", FirstPuzzles(3));
    WriteText("many.txt", FirstPuzzles(2000));
    const std::vector<std::vector<std::string>> runs = {
        {"check", "three.txt"},
        {"check", "-j", "4", "--solution", "many.txt"},
        {"solve", "three.txt"},
        {"generate", "--mode", "unique", "--seed", "5", "--count", "3"},
        {"generate", "--mode", "multiple", "--seed", "5", "--count", "2000", "-j", "3"},
    };
    for (const std::vector<std::string>& args : runs) {
        const CliResult result = RunCli(args, std::string(), "/dev/full");
        const std::string name = args[0] + " " + args.back();
        EXPECT_EQ(result.status, 1) << name;
        EXPECT_EQ(result.err, "kavlet-cli: standard output: " + kNoSpace + "\n") << name << ": once, by name";
    }
}

TEST(CliOutput, ClosedPipeEndsTheRunBySigpipe)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    const CliResult result = RunCliToFd({"generate", "--mode", "multiple", "--seed", "1", "--count", "100000"},
                                        std::string(), ends[1]);
    close(ends[1]);
    EXPECT_EQ(result.signal, SIGPIPE);
    EXPECT_EQ(result.err, "");
}

// A trace that cannot be written in full names its file; the solve's line is
// still written, and the run ends with status 1. The folder is full through a
// link to /dev/full (for any user) and, where this process may mount one, a
// tmpfs of 16 KiB that the traces fill on the way.
TEST(CliOutput, TraceOnAFullFileSystemIsNamedAndFails)
{
    ScopedWorkDir dir;
    const std::string puzzles = FirstPuzzles(3);
    WriteText("puzzles.txt", puzzles);

    std::filesystem::create_directory("linked");
    for (const char* name : {"linked/1.dump", "linked/2.dump", "linked/3.dump"})
        std::filesystem::create_symlink("/dev/full", name);
    std::vector<std::string> folders = {"linked"};
    std::filesystem::create_directory("small");
    const bool mounted = mount("tmpfs", "small", "tmpfs", 0, "size=16k") == 0;
    if (mounted)
        folders.push_back("small");
    else
        std::printf("no tmpfs could be mounted here; the full folder is tried through /dev/full only\n");

    for (const std::string& folder : folders) {
        const CliResult result = RunCli({"solve", "-j", "2", "--trace-dir", folder, "puzzles.txt"});
        EXPECT_EQ(result.status, 1) << folder;
        EXPECT_EQ(Lines(result.out).size(), 3u) << folder << ": every line is still answered";
        // The first trace of a file system that fills up may fit; the last
        // cannot.
        EXPECT_GE(Occurrences(result.err, ": " + kNoSpace + "\n"), folder == "linked" ? 3u : 1u) << result.err;
        EXPECT_NE(result.err.find("kavlet-cli: " + folder + "/3.dump: " + kNoSpace + "\n"), std::string::npos)
            << folder << ": " << result.err;
    }
    if (mounted) {
        EXPECT_EQ(umount("small"), 0);
    }
}

// Under a file-size limit a trace write fails (kavlet-cli's own signal
// setup) instead of ending the run by SIGXFSZ: the trace is named, every
// line is still answered.
TEST(CliOutput, TracePastTheFileSizeLimitIsNamedAndFails)
{
    ScopedWorkDir dir;
    WriteText("puzzles.txt", FirstPuzzles(3));
    rlimit before;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 16 * 1024;  // the soft limit only, so that it can be raised again
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const CliResult result = RunCli({"solve", "--trace-dir", "traces", "puzzles.txt"});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_EQ(result.signal, 0) << "ended by signal " << result.signal;
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(Lines(result.out).size(), 3u);
    EXPECT_GE(Occurrences(result.err, ".dump: File too large\n"), 1u) << result.err;
    EXPECT_EQ(Occurrences(result.err, "kavlet-cli: traces/"), Lines(result.err).size()) << result.err;
}

TEST(CliOutput, BadLineIsShownWithItsBytesEscaped)
{
    struct Case {
        std::string input;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"bell\x07 escape\x1b[31m del\x7f", "bell\\x07 escape\\x1B[31m del\\x7F"},
        {"a\tb", "a b"},                                   // tabs as blanks: the output is tab-separated
        {"back\\slash", "back\\x5Cslash"},                  // so that \x always stands for one byte
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},  // UTF-8 stays
        {"lone \xff and \xc3 cut", "lone \\xFF and \\xC3 cut"},
        {"overlong \xc0\xaf, surrogate \xed\xa0\x80", "overlong \\xC0\\xAF, surrogate \\xED\\xA0\\x80"},
        {"c1 \xc2\x85 control", "c1 \\xC2\\x85 control"},
        {"cut at the end \xe2\x82", "cut at the end \\xE2\\x82"},
    };
    ScopedWorkDir dir;
    std::string input;
    std::string expected;
    for (const Case& c : cases) {
        input += c.input + "\n";
        expected += c.shown + "\tbad\n";
    }
    WriteText("bad.txt", input);
    const CliResult result = RunCli({"check", "bad.txt"});
    EXPECT_EQ(result.status, 1);
    const std::vector<std::string> got = Lines(result.out);
    const std::vector<std::string> want = Lines(expected);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "case " << i;
}
