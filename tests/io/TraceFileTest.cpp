// The trace file as others see it while a solve writes it: at every moment
// one trace or the beginning of one, never a new beginning followed by the
// tail of the trace it replaces, also when the program is killed part way.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "BoardTexts.h"
#include "Puzzles.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "controls/TextControls.h"
#include "io/TraceDestination.h"

namespace {

// The lines of text; a text that does not end in a line end has a cut
// last line, reported by cut.
std::vector<std::string> Lines(const std::string& text, bool& cut)
{
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        lines.push_back(text.substr(from, end - from));
        from = end + 1;
    }
    cut = from < text.size();
    if (cut)
        lines.push_back(text.substr(from));
    return lines;
}

// The line as the block's layout writes it: printed again from what it
// reads, it gives itself back.
bool HeaderLine(const std::string& line, int& iteration, int& top)
{
    char name[16] = {};
    if (std::sscanf(line.c_str(), "itteration: %d, direction: %15[A-Z], iptElements:%d.", &iteration, name, &top) != 3)
        return false;
    const std::string direction = name;
    if (direction != "NEUTRAL" && direction != "FORWARD" && direction != "BACKWARD")
        return false;
    char again[128];
    std::snprintf(again, sizeof again, "itteration: %d, direction: %s, iptElements:%d.", iteration, name, top);
    return line == again;
}

bool SolutionsLine(const std::string& line)
{
    int n = -1;
    char again[64];
    return std::sscanf(line.c_str(), "n_solutions: %d", &n) == 1
        && std::snprintf(again, sizeof again, "n_solutions: %d ", n) > 0 && line == again;
}

bool StackLine(const std::string& line, int index)
{
    int i = -1, row = 0, col = 0, value = 0;
    char again[96];
    return std::sscanf(line.c_str(), "%d) (%d, %d, %d)", &i, &row, &col, &value) == 4 && i == index
        && std::snprintf(again, sizeof again, "%d) (%d, %d, %d) ", i, row, col, value) > 0 && line == again;
}

// A row of a solve's grid: nine digits or "*".
bool GridRow(const std::string& line)
{
    if (line.size() != 9)
        return false;
    for (const char ch : line) {
        if (ch != '*' && (ch < '0' || ch > '9'))
            return false;
    }
    return true;
}

// Whether the lines, the cut last one included, are the lines of one block
// (the two empty lines before it taken off), or of the beginning of one
// when the block is the last one written. Sets iteration from its header
// and grid to the rows of values it holds whole, joined.
bool IsBlock(const std::vector<std::string>& lines, bool last, bool cut, int& iteration, std::string& grid,
             std::string& why)
{
    const size_t n = lines.size();
    auto fits = [&](size_t i, bool whole) {
        // A line cut at the end of the text needs only be a beginning of its
        // line: any beginning of the layout's lines passes.
        return whole || (last && cut && i + 1 == n);
    };
    int top = -2;
    if (n == 0)
        return last;
    if (!fits(0, HeaderLine(lines[0], iteration, top))) {
        why = "header \"" + lines[0] + "\"";
        return false;
    }
    // The layout after the header: solutions, equals, empty, the stack lines
    // 0..top+1, empty, nine rows, empty, nine rows.
    std::vector<int> kinds = {1, 2, 3};
    for (int i = 0; i <= top + 1; ++i)
        kinds.push_back(100 + i);
    kinds.push_back(3);
    for (int r = 0; r < 9; ++r)
        kinds.push_back(4);
    kinds.push_back(3);
    for (int r = 0; r < 9; ++r)
        kinds.push_back(4);
    if (n - 1 > kinds.size() || (!last && n - 1 != kinds.size())) {
        why = "block of " + std::to_string(n) + " lines";
        return false;
    }
    for (size_t i = 1; i < n; ++i) {
        const std::string& line = lines[i];
        const int kind = kinds[i - 1];
        const bool whole = kind == 1   ? SolutionsLine(line)
            : kind == 2                ? line == "=============== "
            : kind == 3                ? line.empty()
            : kind == 4                ? GridRow(line)
                                       : StackLine(line, kind - 100);
        if (!fits(i, whole)) {
            why = "line \"" + line + "\" of block " + std::to_string(iteration);
            return false;
        }
        if (kind == 4 && grid.size() < 81 && whole)
            grid += line;
    }
    return true;
}

// Empty, or one trace of a solve or the beginning of one: blocks numbered
// -1, 0, 1, ..., a -999 block allowed after any of them, each complete but
// the last, nothing after a block that is not complete, and every block
// showing the givens of the first one.
::testing::AssertionResult IsOneTraceOrItsBeginning(const std::string& text)
{
    const std::string separator = "\n\n";
    if (text.size() <= separator.size()) {
        if (separator.compare(0, text.size(), text) == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "begins \"" << text << "\"";
    }
    if (text.compare(0, separator.size(), separator) != 0)
        return ::testing::AssertionFailure() << "does not begin with two line ends";
    // A cut inside the two line ends and the header word that open the next
    // block leaves a beginning of them: that block has not begun yet.
    const std::string opening = "\n\nitteration: ";
    std::string whole = text;
    for (size_t k = opening.size() - 1; k >= 1; --k) {
        if (whole.size() > separator.size() + k && whole.compare(whole.size() - k, k, opening, 0, k) == 0) {
            whole.resize(whole.size() - k);
            break;
        }
    }
    int expected = -1;
    size_t from = separator.size();
    int blocks = 0;
    std::string givens;
    while (from <= whole.size()) {
        const size_t next = whole.find("\n\nitteration: ", from);
        const bool last = next == std::string::npos;
        const std::string body = whole.substr(from, last ? std::string::npos : next - from);
        bool cut = false;
        std::vector<std::string> lines = Lines(body, cut);
        int iteration = 0;
        std::string grid;
        std::string why;
        if (!IsBlock(lines, last, cut, iteration, grid, why))
            return ::testing::AssertionFailure() << "block " << blocks << " (" << why << ")";
        if (blocks == 0)
            givens = grid;
        for (size_t i = 0; i < grid.size() && i < givens.size(); ++i) {
            if (givens[i] != '0' && grid[i] != givens[i])
                return ::testing::AssertionFailure() << "block " << blocks << " lost the given of cell " << i;
        }
        if (!lines.empty() && lines[0].size() > 12 && !cut) {
            if (iteration == -999 && blocks > 1) {
                // A solution block between two iteration blocks.
            } else if (iteration != expected) {
                return ::testing::AssertionFailure() << "block " << blocks << " is iteration " << iteration
                                                     << ", expected " << expected;
            } else {
                ++expected;
            }
        }
        ++blocks;
        if (last)
            break;
        from = next + separator.size();
    }
    return ::testing::AssertionSuccess() << blocks << " blocks";
}

std::string SolvedTrace(const ScopedWorkDir& dir, const std::string& puzzle)
{
    TextDialog dialog;
    EnterBoard(dialog, puzzle);
    Solve(dialog);
    return ReadFile(dir.DumpPath());
}

}  // namespace

// The checker itself: a whole trace and every cut of it pass; a trace with
// another trace's tail after its beginning does not.
TEST(TraceFile, TheCheckerTellsABeginningFromASplice)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath("17clue_2000.txt"));
    ASSERT_GE(puzzles.size(), 2u);
    const std::string first = SolvedTrace(dir, puzzles[0]);
    const std::string second = SolvedTrace(dir, puzzles[1]);
    EXPECT_TRUE(IsOneTraceOrItsBeginning(first));
    for (const size_t length : {size_t{0}, size_t{1}, size_t{2}, size_t{5}, size_t{100}, size_t{777}, size_t{123456},
                                first.size() / 3, first.size() - 1}) {
        EXPECT_TRUE(IsOneTraceOrItsBeginning(first.substr(0, length))) << length;
    }
    // Cuts inside the line ends and the header word that open a block.
    const size_t opening = first.find("\n\nitteration: ", 2);
    ASSERT_NE(opening, std::string::npos);
    for (size_t into = 0; into <= 14; ++into)
        EXPECT_TRUE(IsOneTraceOrItsBeginning(first.substr(0, opening + into))) << "into the opening by " << into;
    // Past the first blocks the two traces' blocks lie at different places,
    // as those of an old and a new trace do.
    for (const size_t length : {size_t{5000}, size_t{123456}, first.size() / 3}) {
        ASSERT_LT(length, second.size());
        EXPECT_FALSE(IsOneTraceOrItsBeginning(first.substr(0, length) + second.substr(length))) << length;
    }
}

// A longer trace, or a file that is no trace, is replaced whole.
TEST(TraceFile, ALongerOldTraceLeavesNothingBehind)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath("17clue_2000.txt"));
    const std::string longer = SolvedTrace(dir, puzzles[0]);
    const char shortPuzzle[] = "003020600900305001001806400008102900700000008006708200002609500800203009005010300";
    const std::string shorter = SolvedTrace(dir, shortPuzzle);
    ASSERT_LT(shorter.size(), longer.size());
    for (const std::string& old : {longer, std::string("\n"), std::string("\n\n"), std::string("\nx"),
                                   std::string("x\n\n") + longer}) {
        std::FILE* file = std::fopen(dir.DumpPath().c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fwrite(old.data(), 1, old.size(), file);
        std::fclose(file);
        EXPECT_EQ(SolvedTrace(dir, shortPuzzle), shorter) << "over " << old.size() << " bytes";
    }
}

// A child process solves 17-clue puzzles one after another, each trace
// replacing a long one, and is killed part way; the file it leaves is one
// trace or the beginning of one.
TEST(TraceFile, AKilledSolveLeavesTheBeginningOfOneTrace)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath("17clue_2000.txt"));
    ASSERT_GE(puzzles.size(), 40u);
    int partial = 0;
    // Every delay once, then more rounds until one kill falls inside the
    // writing of a trace: where a kill falls depends on the machine's pace.
    const int kDelays[] = {500, 2000, 5000, 12000, 30000, 70000, 1000, 3000, 8000, 20000, 50000, 1500};
    for (int round = 0; round < 36 && (round < 6 || partial == 0); ++round) {
        const int microseconds = kDelays[round % 12];
        // Each round starts over a complete trace of the iteration limit.
        const std::string old = SolvedTrace(dir, puzzles[0]);
        ASSERT_GT(old.size(), 1000000u);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ScopedTraceDestination quiet(TraceDestination::File(dir.DumpPath(), false));
            for (size_t i = 1;; i = i % 39 + 1) {
                TextDialog dialog;
                EnterBoard(dialog, puzzles[i]);
                Solve(dialog);
            }
        }
        usleep(static_cast<useconds_t>(microseconds));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const std::string left = ReadFile(dir.DumpPath());
        EXPECT_TRUE(IsOneTraceOrItsBeginning(left)) << "killed after " << microseconds << " us";
        if (left != old && left.size() > 2 && left.find("itteration: 20003,") == std::string::npos)
            ++partial;
    }
    // The kills fell inside the writing of traces, not only between them.
    EXPECT_GT(partial, 0);
}
