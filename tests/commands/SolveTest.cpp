// The solve command on the in-memory dialog: its messages and its trace; the
// outcomes of many boards are the table of SolveCasesTest. Every test runs in
// a folder of its own, so "../Soduco.dump" of one never meets another's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoardTexts.h"
#include "BruteForce.h"
#include "Puzzles.h"
#include "SolveHelpers.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "model/Texts.h"

namespace {
const std::string kSolution = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Iteration 0 deduces the whole board.
const std::string kSolvedByThePasses =
    "......7..5......3..7....946.1..9...43......9...95.31..16.9..473.9....5..2376.....";

// A hard puzzle with one given cleared: 251 solutions, and an exhaustive
// search (whose size the order of candidates does not change) of more than
// 20003 iterations.
const std::string kBeyondTheLimit =
    "98.7..6..75..4......3..8.7.5....7.3...94.........2.1..3.......1.....5.8...52....6";

int Count(const std::vector<int>& blocks, int iteration)
{
    return static_cast<int>(std::count(blocks.begin(), blocks.end(), iteration));
}

// The board of the trace's last solution block.
std::string LastSolutionInTrace(const std::string& trace)
{
    const std::vector<TraceBlock> blocks = ReadTraceBlocks(trace);
    for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
        if (block->iteration == -999)
            return block->grid;
    }
    return std::string();
}

// The blocks of a solve that ended normally: -1, then 0, 1, ..., last, with
// one -999 right after the block of each iteration that counted a solution.
void ExpectBlockSequence(const std::vector<int>& blocks, int solutions)
{
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front(), -1);
    int next = 0;
    int counted = 0;
    for (size_t i = 1; i < blocks.size(); ++i) {
        if (blocks[i] == -999) {
            EXPECT_NE(blocks[i - 1], -999) << "two solution blocks in a row at " << i;
            ++counted;
            continue;
        }
        EXPECT_EQ(blocks[i], next) << "block " << i;
        ++next;
    }
    EXPECT_EQ(counted, solutions);
}

}  // namespace

TEST(Solve, APuzzleThePassesSolveAloneIsCountedOnce)
{
    ScopedWorkDir dir;
    TextDialog dialog;
    EnterBoard(dialog, kSolvedByThePasses);
    Solve(dialog);
    // Iteration 0 completes the board, iteration 1 unwinds the derived
    // entries and runs out.
    EXPECT_EQ(BlockIterations(ReadFile(dir.DumpPath())), std::vector<int>({-1, 0, -999, 1}));
}

TEST(Solve, ACompleteValidGridIsOneSolution)
{
    ScopedWorkDir dir;
    RecordingDialog dialog;
    EnterBoard(dialog, kSolution);
    Solve(dialog);
    EXPECT_EQ(JoinedCellTexts(dialog), kSolution);
    // The stack runs out at iteration 1, on the board counted at iteration 0.
    const std::vector<std::string>& messages = dialog.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), text::kNoSolutionEmptyStack), messages.end());
    EXPECT_EQ(BlockIterations(ReadFile(dir.DumpPath())), std::vector<int>({-1, 0, -999, 1}));
}

TEST(Solve, ACompleteGridThatIsNoSolution)
{
    struct Case {
        const char* name;
        int cell;
        const char* text;
        std::vector<std::string> messages;
        std::vector<int> blocks;
    };
    // Two digits swapped: rows fine, columns repeat. Nothing to guess, so
    // iteration 2 changes nothing.
    const Case cases[] = {
        {"a collision", -1, "", {text::kBadCellDuringSearch, text::kBadCellDuringSearch, text::kMainLoop, text::kFinished}, {-1, 0, 1, 2}},
        // Neither empty nor colliding, but no digit.
        {"a marker", 40, "-5", {text::kBadSoduco, text::kFinished}, {-1, 0, 1}},
        {"a number above 9", 40, "10", {text::kBadSoduco, text::kFinished}, {-1, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string board = kSolution;
        if (c.cell < 0)
            std::swap(board[0], board[1]);
        ScopedWorkDir dir;
        RecordingDialog dialog;
        EnterBoard(dialog, board);
        if (c.cell >= 0)
            dialog.cells[c.cell].SetText(c.text);
        const std::vector<std::string> texts = dialog.CellTexts();
        Solve(dialog);
        EXPECT_EQ(dialog.Messages(), c.messages);
        EXPECT_EQ(dialog.solutions.Text(), "0");
        EXPECT_EQ(dialog.CellTexts(), texts);
        EXPECT_EQ(BlockIterations(ReadFile(dir.DumpPath())), c.blocks);
    }
}

TEST(Solve, AMarkerInTheGridIsABadSoduco)
{
    ScopedWorkDir dir;
    RecordingDialog dialog;
    dialog.cells[0].SetText("1");
    dialog.cells[9 * 4 + 4].SetText("5");
    dialog.cells[1].SetText("-5");
    Solve(dialog);
    EXPECT_EQ(dialog.LastMessage(), text::kBadSoduco);
    EXPECT_EQ(dialog.solutions.Text(), "0");
    EXPECT_EQ(dialog.cells[1].Text(), "-5");
    // Iteration 0 deduces nothing; iteration 1 stops before guessing.
    EXPECT_EQ(BlockIterations(ReadFile(dir.DumpPath())), std::vector<int>({-1, 0, 1}));
}

TEST(Solve, AContradictionWithNothingToUnwindLeavesItsMarker)
{
    // The band pass forces a 5 into (0, 2), which column 2 already holds.
    ScopedWorkDir dir;
    TextDialog dialog;
    std::string board(81, '.');
    board[0] = '1';
    board[1] = '2';
    board[9 + 4] = '5';
    board[18 + 7] = '5';
    board[54 + 2] = '5';
    EnterBoard(dialog, board);
    Solve(dialog);
    EXPECT_EQ(dialog.cells[2].Text(), "-5");
}

TEST(Solve, AnEmptyGridStopsAtTheThousandAndEighthSolution)
{
    ScopedWorkDir dir;
    TextDialog dialog;
    EnterBoard(dialog, "");
    Solve(dialog);
    const std::vector<int> blocks = BlockIterations(ReadFile(dir.DumpPath()));
    EXPECT_EQ(Count(blocks, -999), 1008);
    ExpectBlockSequence(blocks, 1008);
}

TEST(Solve, TheIterationLimitKeepsItsMessageAndShowsTheLastSolution)
{
    ScopedWorkDir dir;
    RecordingDialog dialog;
    EnterBoard(dialog, kBeyondTheLimit);
    Solve(dialog);
    // The count is only what the search found before it was cut off, so the
    // message box must not say it finished.
    EXPECT_EQ(dialog.LastMessage(), text::kTooManyTrials);
    const std::vector<std::string>& messages = dialog.Messages();
    EXPECT_EQ(std::find(messages.begin(), messages.end(), text::kFinished), messages.end());
    EXPECT_EQ(std::find(messages.begin(), messages.end(), text::kNoSolutionEmptyStack), messages.end());

    const std::string trace = ReadFile(dir.DumpPath());
    const std::vector<int> blocks = BlockIterations(trace);
    // The block of the limit itself is written before the loop stops.
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.back(), 20003);
    EXPECT_EQ(Count(blocks, 20003), 1);
    EXPECT_EQ(std::count_if(blocks.begin(), blocks.end(), [](int b) { return b >= 0; }), 20004);

    // Whatever order the clock gave, the search finds some of the 251
    // solutions, and the last of them is shown with the counters.
    const int solutions = Count(blocks, -999);
    ASSERT_GT(solutions, 0);
    EXPECT_LT(solutions, 251);
    EXPECT_EQ(dialog.solutions.Text(), std::to_string(solutions));
    EXPECT_EQ(dialog.filledCells.Text(), "81");
    EXPECT_TRUE(IsSolutionOf(JoinedCellTexts(dialog), kBeyondTheLimit));
    EXPECT_EQ(JoinedCellTexts(dialog), LastSolutionInTrace(trace));
}

TEST(Solve, TheFirstBlockOfTheTraceIsByteForByteTheExample)
{
    ScopedWorkDir dir;
    TextDialog dialog;
    dialog.cells[0].SetText("1");
    dialog.cells[9 * 4 + 4].SetText("5");
    Solve(dialog);
    const std::string trace = ReadFile(dir.DumpPath());
    const std::string expected = ReadFile(TestDataPath("solve_first_block.dump"));
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(trace.substr(0, expected.size()), expected);
    EXPECT_EQ(trace.compare(expected.size(), 15, "\n\nitteration: 0"), 0);
}

TEST(Solve, TheTraceHasABlockPerIterationAndOnePerSolution)
{
    // The solution with every third cell cleared has six solutions.
    std::string board = kSolution;
    for (size_t i = 2; i < 81; i += 3)
        board[i] = '.';
    const int solutions = BruteForceCount(board, 1008);
    ASSERT_EQ(solutions, 6);
    ScopedWorkDir dir;
    TextDialog dialog;
    EnterBoard(dialog, board);
    Solve(dialog);
    ASSERT_EQ(dialog.message.Text(), text::kFinished);
    EXPECT_EQ(dialog.solutions.Text(), "6");
    EXPECT_TRUE(IsSolutionOf(JoinedCellTexts(dialog), board));
    const std::string trace = ReadFile(dir.DumpPath());
    ExpectBlockSequence(BlockIterations(trace), solutions);
    // A solution block shows the count before the solution is added.
    const std::string label = "itteration: -999, direction: ";
    int k = 0;
    for (size_t pos = trace.find(label); pos != std::string::npos; pos = trace.find(label, pos + 1), ++k)
        EXPECT_EQ(trace.compare(trace.find("n_solutions: ", pos), 16, "n_solutions: " + std::to_string(k) + " \n"), 0);
    EXPECT_EQ(k, 6);
}

TEST(Solve, CellTextsAreReadAsTheirLeadingInteger)
{
    struct Case {
        const char* name;
        const std::string& board;
        const char* text;  // put into cell (0, 1)
        const char* message;
        const char* traced;  // the first board row of the trace
    };
    // (0, 1) is empty in both; its digit in the passes' puzzle is 2.
    const std::string sparse = "1...................................5";
    const Case cases[] = {
        {"blank first", kSolvedByThePasses, " 2", text::kFinished, "020000700"},
        {"no number", kSolvedByThePasses, "abc", text::kFinished, "000000700"},
        {"digits after text", kSolvedByThePasses, "x2", text::kFinished, "000000700"},
        {"too large for an int", sparse, "99999999999", text::kBadSoduco, "121474836470000000"},
        {"too small for an int", sparse, "-99999999999", text::kBadSoduco, "1*0000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkDir dir;
        TextDialog dialog;
        EnterBoard(dialog, c.board);
        dialog.cells[1].SetText(c.text);
        Solve(dialog);
        EXPECT_EQ(dialog.message.Text(), c.message);
        const std::string trace = ReadFile(dir.DumpPath());
        EXPECT_NE(trace.find(std::string("0) (-1, -1, -1) \n\n") + c.traced + "\n"), std::string::npos);
        if (std::string(c.message) == text::kFinished) {
            EXPECT_TRUE(IsSolutionOf(JoinedCellTexts(dialog), kSolvedByThePasses));
        }
    }
}

// After every unwind the grid shows the unwound board, as the trace shows
// the state. Checked where each BACKWARD iteration begins, which sees what
// the previous iteration left: a marker is allowed only when that iteration
// was the NEUTRAL one that met the contradiction.
TEST(Solve, TheGridFollowsTheStateThroughEveryUnwind)
{
    // The search backs up about seventy times, a third of them after a band
    // pass marked a cell.
    const std::string puzzle =
        ".......8.5..91......8.5..6..59...4..........84.2.6.97.89...7..1.....1...2.7..564.";
    struct GridAtStepBack : TextDialog {
        Control& Message() override { return recorder; }
        struct Recorder : TextControl {
            void SetText(const std::string& text) override
            {
                TextControl::SetText(text);
                if (text == text::kOneCellAlreadyExists)
                    grids.push_back(owner->CellTexts());
            }
            GridAtStepBack* owner = nullptr;
            std::vector<std::vector<std::string>> grids;
        } recorder;
    };
    ScopedWorkDir dir;
    GridAtStepBack dialog;
    dialog.recorder.owner = &dialog;
    // The texts of a grid entered by clicking (" 0", " 5"): the first redraw
    // writes every cell.
    EnterBoard(dialog, puzzle);
    for (TextControl& cell : dialog.cells)
        cell.SetText(" " + cell.Text());
    Solve(dialog);
    ASSERT_EQ(dialog.recorder.Text(), text::kFinished);

    // The board of each BACKWARD block, and whether the block before it was NEUTRAL.
    std::vector<std::string> boards;
    std::vector<bool> afterNeutral;
    bool previousNeutral = false;
    for (const TraceBlock& block : ReadTraceBlocks(ReadFile(dir.DumpPath()))) {
        if (block.direction == "BACKWARD") {
            boards.push_back(block.grid);
            afterNeutral.push_back(previousNeutral);
        }
        previousNeutral = block.direction == "NEUTRAL";
    }
    ASSERT_GE(boards.size(), 50u);
    ASSERT_EQ(dialog.recorder.grids.size(), boards.size());
    int markers = 0;
    for (size_t k = 0; k < boards.size(); ++k) {
        for (int i = 0; i < 81; ++i) {
            const std::string& text = dialog.recorder.grids[k][static_cast<size_t>(i)];
            const std::string digit(1, boards[k][static_cast<size_t>(i)]);
            const bool marker = afterNeutral[k] && digit == "0" && (text == "-5" || text == "-6");
            const bool entered = k == 0 && text == " " + digit;  // not redrawn yet
            markers += marker ? 1 : 0;
            EXPECT_TRUE(text == digit || marker || entered)
                << "step back " << k << ", cell " << i << ": \"" << text << "\", state " << digit;
        }
    }
    EXPECT_GE(markers, 10);
}

// A grid that repeats a digit and runs to the iteration limit: the grid
// check marks the repeat, but the message box ends with the limit's text.
TEST(Solve, TheLimitHasTheLastWordOverACollision)
{
    std::string board(81, '.');
    board[72] = '5';
    board[80] = '5';
    ScopedWorkDir dir;
    RecordingDialog dialog;
    EnterBoard(dialog, board);
    Solve(dialog);
    const std::vector<std::string>& messages = dialog.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), text::kBoardCollision), messages.end());
    EXPECT_EQ(dialog.LastMessage(), text::kTooManyTrials);
    EXPECT_EQ(dialog.solutions.Text(), "0");
    EXPECT_EQ(dialog.cells[80].Text(), "-3");
    EXPECT_EQ(BlockIterations(ReadFile(dir.DumpPath())).back(), 20003);
}
