// The Generate command on the in-memory dialog: both modes, their fixed
// results for one seed, and the properties every puzzle must have, checked
// with the independent brute-force counter.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BruteForce.h"
#include "Puzzles.h"
#include "SolveHelpers.h"
#include "WorkDir.h"
#include "commands/Generate.h"
#include "model/Random.h"
#include "solver/Soduco.h"
#include "controls/TextControls.h"
#include "io/TraceDestination.h"
#include "model/Texts.h"

namespace {

// Drives OnGenerate through a TextDialog and judges the puzzle by the texts it leaves there.
// RunGenerate sets mode, seed and percent on a new dialog, runs the command and copies the results
// into a Generated, so that tests compare plain strings. The trace file outlives a run, so tests
// that make unique puzzles work in the folder fixture, or switch the trace off when several
// threads run at once. The references are fixture files, a repeated run, the full board of the
// same seed and the brute-force count.
constexpr int kMultiple = 0;
constexpr int kUnique = 1;

struct Generated {
    std::string board;  // 81 characters; '?' for a cell text that is not one digit
    std::string message;
    std::string filledCells;
    std::string solutions;
};

// Seed and percent go in as typed text, so a test can pass input that is no clean number, such as
// "7x" or "abc". The inputs must be set before OnGenerate and the results read after it.
Generated RunGenerate(int mode, const std::string& seedText, const std::string& percent = "50")
{
    TextDialog dialog;
    dialog.mode.SetSelection(mode);
    dialog.seed.SetText(seedText);
    dialog.percent.SetText(percent);
    OnGenerate(dialog);
    Generated out;
    // Each cell adds exactly one character, so index i of the board stays cell i. A two-character
    // text such as "-3" becomes '?' instead of shifting the cells after it.
    for (const std::string& text : dialog.CellTexts())
        out.board += text.size() == 1 && text[0] >= '0' && text[0] <= '9' ? text[0] : '?';
    out.message = dialog.message.Text();
    out.filledCells = dialog.filledCells.Text();
    out.solutions = dialog.solutions.Text();
    return out;
}

// A '?' is not counted, so 81 minus this is the number of filled cells only for a board of plain
// digits.
int CountZeros(const std::string& board)
{
    int zeros = 0;
    for (char ch : board)
        zeros += ch == '0';
    return zeros;
}

// The board of a one-line fixture of tests/data.
std::string BoardInFixture(const std::string& name)
{
    // An empty list gives an empty string, which the callers' check for 81 characters then
    // reports.
    const std::vector<std::string> lines = LoadPuzzles(TestDataPath(name));
    return lines.empty() ? std::string() : lines[0];
}

// Generate in a folder of its own, where "Unique" writes its trace.
class GenerateInAWorkDir : public ::testing::Test {
protected:
    // Googletest builds a new fixture object for each test, so no trace of one test is found by
    // the next.
    ScopedWorkDir workDir;
};

}  // namespace

TEST_F(GenerateInAWorkDir, FixedPuzzlesForSeedFortyTwo)
{
    const std::string multiple = BoardInFixture("generate_seed42_multiple.txt");
    const std::string unique = BoardInFixture("generate_seed42_unique.txt");
    // Checked first, so that a fixture that failed to load is reported as such and not as a wrong
    // puzzle.
    ASSERT_EQ(multiple.size(), 81u);
    ASSERT_EQ(unique.size(), 81u);
    EXPECT_EQ(RunGenerate(kMultiple, "42", "50").board, multiple);
    EXPECT_EQ(RunGenerate(kUnique, "42").board, unique);
}

TEST_F(GenerateInAWorkDir, SameSeedTextSamePuzzle)
{
    for (int mode : {kMultiple, kUnique}) {
        // The seeds include a negative number and the largest 32-bit signed integer.
        for (const char* seed : {"42", "7", "-3", "2147483647"}) {
            const Generated first = RunGenerate(mode, seed, "35");
            EXPECT_EQ(RunGenerate(mode, seed, "35").board, first.board) << "mode " << mode << " seed " << seed;
        }
        // Characters after the leading number are ignored: "7x" must act as seed 7.
        EXPECT_EQ(RunGenerate(mode, "7x", "35").board, RunGenerate(mode, "7", "35").board) << "mode " << mode;
    }
    // Different seeds make different boards.
    EXPECT_NE(RunGenerate(kMultiple, "1", "100").board, RunGenerate(kMultiple, "2", "100").board);
}

// A seed's puzzle does not depend on what other threads draw at the same
// time: four threads make the same seeds in other orders, among draws of
// their own, and each gets the puzzle made alone.
TEST(GenerateThreads, ASeedsPuzzleIsTheSameWhileOtherThreadsDraw)
{
    // Twelve seeds in two modes give 24 boards: indexes 0 to 11 are "Multiple", 12 to 23 "Unique",
    // and the seed is the index modulo 12.
    constexpr int kSeeds = 12;
    const auto make = [](int mode, int seed) {
        ScopedTraceDestination noTrace(TraceDestination::None());
        return RunGenerate(mode, std::to_string(seed), "40").board;
    };
    // The references are made before any thread starts, so nothing else draws meanwhile.
    std::vector<std::string> alone;
    for (int mode : {kMultiple, kUnique}) {
        for (int seed = 0; seed < kSeeds; ++seed)
            alone.push_back(make(mode, seed));
    }
    // All slots exist before the threads start. Each thread writes to its own row and no vector
    // grows, so no lock is needed.
    std::vector<std::vector<std::string>> made(4, std::vector<std::string>(alone.size()));
    std::vector<std::thread> threads;
    for (size_t t = 0; t < made.size(); ++t) {
        // t is captured by value because the loop goes on changing it while the threads run.
        threads.emplace_back([&, t] {
            for (size_t k = 0; k < alone.size(); ++k) {
                // 5 has no common factor with 24, so k runs through every index once. Thread 1
                // starts with 7, 12, 17, 22 and then 27 % 24 = 3.
                const size_t i = (k * 5 + t * 7) % alone.size();  // another order on each thread
                // Another seed and zero to four extra draws leave the generator in a varying state
                // before each puzzle, which must not show in the result.
                SeedRandom(static_cast<unsigned int>(1000 + t));
                for (size_t n = 0; n < k % 5; ++n)
                    NextRandom();
                // Index 17 is not below 12, so it is "Unique" with seed 17 % 12 = 5, matching the
                // order in which alone was filled.
                made[t][i] = make(i < static_cast<size_t>(kSeeds) ? kMultiple : kUnique, static_cast<int>(i % kSeeds));
            }
        });
    }
    // made may be read only after every thread has been joined.
    for (std::thread& thread : threads)
        thread.join();
    for (size_t t = 0; t < made.size(); ++t)
        EXPECT_EQ(made[t], alone) << "thread " << t;
}

TEST(GenerateMultiple, PercentHundredKeepsEveryCellOfAValidFill)
{
    for (int seed = 1; seed <= 200; ++seed) {
        const Generated g = RunGenerate(kMultiple, std::to_string(seed), "100");
        // Looking for anything but 1 to 9 catches both an empty cell and a '?'.
        ASSERT_EQ(g.board.find_first_not_of("123456789"), std::string::npos) << "seed " << seed << ": " << g.board;
        EXPECT_TRUE(HasNoCollision(g.board)) << "seed " << seed << ": " << g.board;
        EXPECT_EQ(g.filledCells, "81") << "seed " << seed;
        EXPECT_EQ(g.solutions, " 0");
        EXPECT_EQ(g.message, "") << "seed " << seed;
    }
}

TEST(GenerateMultiple, PercentDecidesHowManyCellsStay)
{
    // The percent must decide only which cells stay, not their digits, so the full board of the
    // same seed is the reference for every case.
    const std::string full = RunGenerate(kMultiple, "9", "100").board;
    struct Case {
        const char* percent;
        int minZeros, maxZeros;
    };
    // The first two numbers do not fit in 32 bits and must act like the extremes, all kept or all
    // cleared. Which cells stay is drawn, hence ranges: "0" may still leave up to six digits, and
    // "50" between 25 and 56 zeros.
    const Case cases[] = {
        {"99999999999", 0, 0}, {"-99999999999", 81, 81}, {"-1", 81, 81}, {"0", 75, 81}, {"50", 25, 56},
    };
    for (const Case& c : cases) {
        const Generated g = RunGenerate(kMultiple, "9", c.percent);
        const int zeros = CountZeros(g.board);
        EXPECT_GE(zeros, c.minZeros) << c.percent;
        EXPECT_LE(zeros, c.maxZeros) << c.percent;
        EXPECT_EQ(g.filledCells, std::to_string(81 - zeros)) << c.percent;
        for (size_t i = 0; i < 81; ++i) {
            if (g.board[i] != '0') {
                EXPECT_EQ(g.board[i], full[i]) << c.percent << " cell " << i;
            }
        }
    }
    // A box without a number counts as 50.
    EXPECT_EQ(RunGenerate(kMultiple, "9", "abc").board, RunGenerate(kMultiple, "9", "50").board);
}

TEST_F(GenerateInAWorkDir, TwoHundredSeedsGiveUniquePuzzles)
{
    for (int seed = 1; seed <= 200; ++seed) {
        const std::string text = std::to_string(seed);
        const Generated g = RunGenerate(kUnique, text, "10");
        const int cleared = CountZeros(g.board);
        ASSERT_EQ(g.board.find('?'), std::string::npos) << "seed " << seed << ": " << g.board;
        // A limit of 2 is enough to tell a single solution from several.
        EXPECT_EQ(BruteForceCount(g.board, 2), 1) << "seed " << seed << ": " << g.board;
        // The one solution is the board it was carved from.
        EXPECT_TRUE(IsSolutionOf(RunGenerate(kMultiple, text, "100").board, g.board)) << "seed " << seed;
        EXPECT_GE(cleared, 1);
        // At most 50 cleared cells means at least 31 digits stay.
        EXPECT_LE(cleared, 50);
        EXPECT_EQ(g.filledCells, std::to_string(81 - cleared)) << "seed " << seed;
        EXPECT_EQ(g.message, "") << "seed " << seed;
        // The run above used "10"; the same board for "90" shows that "Unique" ignores the
        // percent.
        EXPECT_EQ(RunGenerate(kUnique, text, "90").board, g.board) << "seed " << seed;
    }
}

TEST_F(GenerateInAWorkDir, NoDrawClearsAnotherCellOnceItEnds)
{
    // The clearing ended early without a message: whatever the draws, the
    // carving tests accept no further cell of the puzzle.
    for (int seed = 1; seed <= 10; ++seed) {
        const Generated g = RunGenerate(kUnique, std::to_string(seed));
        // Fewer than 50 cleared cells means that the carving stopped for want of a removable cell
        // and not at its upper limit.
        ASSERT_LT(CountZeros(g.board), 50) << "seed " << seed;
        Soduco state = StateOf(g.board);
        // A fixed seed makes a failing draw repeatable.
        SeedRandom(static_cast<unsigned int>(seed));
        // The candidates are drawn at random, so a single refusal proves little; many attempts are
        // made on the same state. A negative row means that no cell was accepted.
        for (int attempt = 0; attempt < 20000; ++attempt) {
            ASSERT_LT(state.RemovableByBand().row, 0) << "seed " << seed;
            ASSERT_LT(state.RemovableBySingle().row, 0) << "seed " << seed;
        }
        // iptElements is still -1, so none of the 40000 calls left anything on the stack.
        EXPECT_EQ(state.iptElements, -1);
    }
}

TEST_F(GenerateInAWorkDir, TraceRecordsTheCarving)
{
    // Seed 119 clears its last cell early, seed 42 goes on past step 99.
    for (const char* seed : {"119", "42"}) {
        const Generated g = RunGenerate(kUnique, seed);
        // Both seeds write to the same path. Expecting exactly 100 blocks each time also shows
        // that a run replaces the earlier trace and does not append to it.
        const std::vector<TraceBlock> blocks = ReadTraceBlocks(ReadFile(workDir.DumpPath()));
        ASSERT_EQ(blocks.size(), 100u) << seed;
        int lastChange = 0;
        for (size_t k = 0; k < blocks.size(); ++k) {
            const TraceBlock& b = blocks[k];
            EXPECT_EQ(b.iteration, static_cast<int>(k));
            EXPECT_EQ(b.direction, "NEUTRAL");
            EXPECT_EQ(b.n_solutions, 0);
            // The block holds one entry more than the stack in use: index -1 gives one entry,
            // index 4 gives six. This check also guards the indexing below.
            ASSERT_EQ(b.stack.size(), static_cast<size_t>(b.iptElements + 2));
            ASSERT_EQ(b.grid.size(), 81u);
            // The cleared cells are the targets recorded on the stack.
            std::set<int> targets;
            // iptElements is the last index in use, so the loop includes it; at -1 it does not
            // run.
            for (int i = 0; i <= b.iptElements; ++i) {
                const Element& e = b.stack[static_cast<size_t>(i)];
                // Elements with other values are on the stack too but are no targets. Row 3,
                // column 4 gives cell 31.
                if (e.value == 2 || e.value == 30)
                    targets.insert(9 * e.row + e.col);
            }
            std::set<int> zeros;
            for (int i = 0; i < 81; ++i) {
                if (b.grid[static_cast<size_t>(i)] == '0')
                    zeros.insert(i);
            }
            EXPECT_EQ(targets, zeros) << seed << " block " << k;
            if (k > 0) {
                // One step leaves the stack as it was or adds one or five elements: from -1 to 4
                // is a growth of 5, from 4 to 5 a growth of 1.
                const int growth = b.iptElements - blocks[k - 1].iptElements;
                EXPECT_TRUE(growth == 0 || growth == 1 || growth == 5) << seed << " block " << k;
                if (growth != 0)
                    lastChange = static_cast<int>(k);
            }
            // Each cleared cell of the trace is cleared in the puzzle.
            for (int cell : zeros)
                EXPECT_EQ(g.board[static_cast<size_t>(cell)], '0') << seed << " block " << k;
        }
        // For seed 42 the carving continues after the last block, so its final grid may hold more
        // digits than the puzzle, and only the subset check above applies.
        if (std::string(seed) == "119") {
            // Ended before step 99: the later blocks repeat the final state.
            EXPECT_LT(lastChange, 99);
            EXPECT_EQ(blocks.back().grid, g.board);
        }
    }
}

TEST_F(GenerateInAWorkDir, NothingSelectedChangesNothing)
{
    TextDialog dialog;
    // -1 stands for no mode selected.
    dialog.mode.SetSelection(-1);
    dialog.seed.SetText("42");
    dialog.message.SetText("before");
    const std::vector<std::string> cells = dialog.CellTexts();
    OnGenerate(dialog);
    EXPECT_EQ(dialog.CellTexts(), cells);
    EXPECT_EQ(dialog.message.Text(), "before");
    EXPECT_EQ(dialog.filledCells.Text(), "0");
    EXPECT_FALSE(std::filesystem::exists(workDir.DumpPath()));

    // "Multiple" writes no trace; "Unique" does.
    dialog.mode.SetSelection(kMultiple);
    // The order matters: once "Unique" has run, the file exists and the check for "Multiple" could
    // no longer pass.
    OnGenerate(dialog);
    EXPECT_FALSE(std::filesystem::exists(workDir.DumpPath()));
    dialog.mode.SetSelection(kUnique);
    OnGenerate(dialog);
    EXPECT_TRUE(std::filesystem::exists(workDir.DumpPath()));
}

TEST_F(GenerateInAWorkDir, MessageBoxKeepsItsText)
{
    for (int mode : {kMultiple, kUnique}) {
        TextDialog dialog;
        dialog.mode.SetSelection(mode);
        dialog.seed.SetText("5");
        // The other tests start with an empty box and find it empty; a text set beforehand shows
        // that the command does not clear it either.
        dialog.message.SetText(text::kFinished);
        OnGenerate(dialog);
        EXPECT_EQ(dialog.message.Text(), text::kFinished) << "mode " << mode;
    }
}
