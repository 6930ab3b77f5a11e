// "GO - Solve" on arbitrary cell texts (digits, markers, negative and huge
// numbers, junk) on the in-memory dialog, its trace kept in memory. Solve
// returns; its trace has the promised layout and order, and its last block is
// iteration 20003 exactly when the limit's message shows; a reported solution
// is a complete valid grid keeping the puzzle's digits, one solution block
// each; a puzzle whose digits collide or that holds a value outside 0..9
// ends with the messages those boards must give; after "No solution" the grid
// shows the board of the last block; and on a puzzle of digits and empty
// cells the count agrees with an independent solution counter wherever the
// search ran to its end. Before the solve, the plain deduction passes and the
// passes on board masks sweep the same board and must leave the same state
// and the same cell texts; in the solve, the sweeps of the early iterations
// must leave what the plain passes leave. The two candidate lists of the
// guess step agree at every cell before and after the sweeps.
#include <string>

#include "BoardTexts.h"
#include "BruteForce.h"
#include "FuzzInput.h"
#include "TraceCheck.h"
#include "io/TraceDestination.h"
#include "model/TextNumber.h"
#include "commands/Solve.h"
#include "board/CellText.h"
#include "board/GridCheck.h"
#include "solver/DeductionPasses.h"
#include "solver/GuessStep.h"
#include "solver/MaskedPasses.h"
#include "solver/Soduco.h"
#include "model/Texts.h"

namespace {

constexpr int kMostSolutions = 1008;  // the search stops at the 1008th solution
// Search nodes of the oracle: counting 1008 solutions of the empty grid takes
// about ten thousand; this bounds a pathological grid to well under a second.
constexpr long kOracleBudget = 200000;

struct Puzzle {
    int values[81];
    bool digitsOnly = true;  // every cell reads as 0..9
    bool digitsCollide = false;  // a row, column or box repeats a digit 1..9
    std::string board;       // 81 characters, '1'-'9' or '.', for the oracle
};

Puzzle ReadPuzzle(const TextDialog& dialog)
{
    Puzzle puzzle;
    for (int i = 0; i < 81; ++i) {
        const int v = CellValue(dialog.cells[i].Text());
        puzzle.values[i] = v;
        puzzle.digitsOnly &= v >= 0 && v <= 9;
        puzzle.board += v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '.';
    }
    puzzle.digitsCollide = !HasNoCollision(puzzle.board);
    return puzzle;
}

// The grid after a solve that counted solutions shows the last one: 81 texts
// "1".."9", no repeated digit, every digit of the puzzle in its place.
void CheckShownSolution(const TextDialog& dialog, const Puzzle& puzzle)
{
    std::string grid;
    for (int i = 0; i < 81; ++i) {
        const std::string& text = dialog.cells[i].Text();
        FUZZ_CHECK(text.size() == 1 && text[0] >= '1' && text[0] <= '9',
                   "a reported solution shows \"" + text + "\" in cell " + std::to_string(i));
        grid += text;
    }
    FUZZ_CHECK(HasNoCollision(grid), "a reported solution repeats a digit: " + grid);
    for (int i = 0; i < 81; ++i) {
        const int given = puzzle.values[i];
        if (given >= 1 && given <= 9)
            FUZZ_CHECK(grid[static_cast<size_t>(i)] == '0' + given,
                       "a reported solution lost the puzzle's digit in cell " + std::to_string(i));
    }
    FUZZ_CHECK(dialog.filledCells.Text() == "81", "a solution found, but filled cells show " + dialog.filledCells.Text());
}

// The trace's layout and order, and the iteration limit read from it: the
// search was cut off exactly when its last block is iteration 20003.
void CheckTrace(const TraceSummary& summary, const std::string& fault, const std::string& message, int solutions)
{
    FUZZ_CHECK(fault.empty(), "the trace is broken: " + fault);
    FUZZ_CHECK(summary.lastIteration >= 0 && summary.lastIteration <= kIterationLimit,
               "the trace ends at iteration " + std::to_string(summary.lastIteration));
    const bool cutOff = summary.lastIteration == kIterationLimit;
    FUZZ_CHECK(cutOff == (message == text::kTooManyTrials), "the last iteration is " + std::to_string(summary.lastIteration) +
                                                   " and the message is " + message);
    FUZZ_CHECK(summary.solutionBlocks == solutions, std::to_string(summary.solutionBlocks) +
                                                        " solution blocks, the solutions box shows " +
                                                        std::to_string(solutions));
}

// A board whose digits collide has no solution. Unless an error ended the
// search (an unchanged iteration) or the limit cut it off, the grid check at
// the end finds the collision, marks a cell and has the last word.
void CheckCollidingPuzzle(const TextDialog& dialog, const TraceSummary& summary, const std::string& message,
                          int solutions)
{
    FUZZ_CHECK(solutions == 0, "a solution of a puzzle whose digits collide");
    // After the unchanged iteration of a complete board the message says
    // "Finished": the error keeps the collision message and the grid check away.
    bool complete = summary.lastValuesKnown;
    for (int v : summary.lastValues)
        complete &= v != 0;
    FUZZ_CHECK(message == text::kBoardCollision || message == text::kMainLoop || message == text::kTooManyTrials ||
                   (message == text::kFinished && complete),
               "a puzzle whose digits collide ends with " + message);
    if (message == text::kBoardCollision) {
        int marked = 0;
        for (int i = 0; i < 81; ++i)
            marked += dialog.cells[i].Text() == "-3";
        FUZZ_CHECK(marked == 1, "the collision message with " + std::to_string(marked) + " cells marked");
    }
}

// A value outside 0..9 is never part of a solution; the first FORWARD
// iteration ends the search with "Err.No.10: Bad Soduco" ("Finished" when
// the board has no empty cell), and the grid check does not run after that
// error.
void CheckBadBoard(const TextDialog& dialog, const TraceSummary& summary, const std::string& message, int solutions,
                   const std::string& filledBefore)
{
    FUZZ_CHECK(solutions == 0, "a solution of a board with a value outside 0..9");
    const bool reachedForward = summary.blocks.size() > 2 && summary.blocks[2].iteration == 1 &&
                                summary.blocks[2].direction == 1;
    if (!reachedForward)
        return;
    // The message after the loop: "Finished" for a board without an empty
    // cell, else the error's.
    bool complete = true;
    for (int v : summary.lastValues)
        complete &= v != 0;
    if (summary.lastValuesKnown)
        FUZZ_CHECK(message == (complete ? text::kFinished : text::kBadSoduco), "a bad board reached FORWARD and ends with " + message);
    else
        FUZZ_CHECK(message == text::kFinished || message == text::kBadSoduco, "a bad board reached FORWARD and ends with " + message);
    FUZZ_CHECK(summary.lastIteration == 1, "a bad board searched on to iteration " +
                                               std::to_string(summary.lastIteration));
    FUZZ_CHECK(dialog.filledCells.Text() == filledBefore, "the grid check ran after \"Err.No.10: Bad Soduco\"");
}

// After "No solution" the grid is not redrawn: it shows the board of the
// last block (taken before the unwind that ran out), except for at most one
// cell that a band pass marked "-5" or "-6" where that board is empty, and
// the grid check has counted it.
void CheckGridAfterNoSolution(const TextDialog& dialog, const TraceSummary& summary)
{
    if (!summary.lastValuesKnown)
        return;
    // Until an unwind redraws the whole grid, the cells nothing was written
    // into keep the texts they were given (" 5", "x"): their values count.
    int stepsBack = 0;
    for (const BlockHeader& block : summary.blocks)
        stepsBack += block.iteration >= 0 && block.direction == BACKWARD;
    const bool redrawn = stepsBack >= 2;
    int markers = 0;
    int filled = 0;
    for (int i = 0; i < 81; ++i) {
        const std::string& text = dialog.cells[i].Text();
        const int value = summary.lastValues[i];
        filled += CellValue(text) != 0;
        if ((text == "-5" || text == "-6") && value == 0) {
            ++markers;
            continue;
        }
        FUZZ_CHECK(value >= 0 && (redrawn ? text == std::to_string(value) : CellValue(text) == value),
                   "after \"No solution\" cell " + std::to_string(i) + " shows \"" + text + "\", the last block " +
                       std::to_string(value));
    }
    FUZZ_CHECK(markers <= 1, "after \"No solution\" " + std::to_string(markers) + " cells are marked");
    FUZZ_CHECK(dialog.filledCells.Text() == std::to_string(filled),
               "after \"No solution\" the filled cells show " + dialog.filledCells.Text() + ", the grid has " +
                   std::to_string(filled));
}

// The working state as the solve reads it from the cells.
Soduco WorkingStateOf(const Puzzle& puzzle)
{
    Soduco state;
    for (int i = 0; i < 81; ++i)
        state.values.cells[i] = puzzle.values[i];
    state.RebuildBoxValues();
    return state;
}

// The guess step's plain candidate list and the one by bits, at every cell.
void CheckCandidatesAgree(const Soduco& state)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int box = BoxOfCell(r, c);
            const Niple plain = GuessCandidates(state, r, c, box);
            const Niple byBits = GuessCandidatesByBits(state, r, c, box);
            FUZZ_CHECK(plain == byBits && plain.count == byBits.count,
                       "the guess candidates by bits differ from the plain ones at cell " + std::to_string(9 * r + c));
        }
    }
}

// Sweeps of the three passes as the solve runs them, plain and on one set of
// masks, compared after every pass.
void CheckPassesAgree(const uint8_t* data, size_t size, const Puzzle& puzzle)
{
    TextDialog plainDialog;
    TextDialog maskedDialog;
    FillCells(plainDialog, data, size);
    FillCells(maskedDialog, data, size);
    Soduco plain = WorkingStateOf(puzzle);
    Soduco masked = plain;
    BoardMasks masks(masked);
    CheckCandidatesAgree(plain);
    auto agree = [&](const char* pass, int plainResult, int maskedResult) {
        FUZZ_CHECK(plainResult == maskedResult, std::string(pass) + ": the plain pass gives " +
                                                    std::to_string(plainResult) + ", the one on masks " +
                                                    std::to_string(maskedResult));
        FUZZ_CHECK(plain == masked, std::string(pass) + ": the two passes leave different states");
        FUZZ_CHECK(plainDialog.CellTexts() == maskedDialog.CellTexts(),
                   std::string(pass) + ": the two passes leave different cell texts");
        return plainResult;
    };
    for (int sweep = 0; sweep < 81; ++sweep) {
        const int columns = agree("CrossHatchColumnBands", CrossHatchColumnBands(plainDialog.cellButtons, plain),
                                  CrossHatchColumnBands(maskedDialog.cellButtons, masked, masks));
        if (columns == kPassContradiction)
            break;
        const int rows = agree("CrossHatchRowBands", CrossHatchRowBands(plainDialog.cellButtons, plain),
                               CrossHatchRowBands(maskedDialog.cellButtons, masked, masks));
        if (rows == kPassContradiction)
            break;
        const int singles =
            agree("FillSingleCandidates", FillSingleCandidates(plainDialog.cellButtons, plain),
                  FillSingleCandidates(maskedDialog.cellButtons, masked, masks));
        if (columns != kPassProgress && rows != kPassProgress && singles != kPassProgress)
            break;
    }
    CheckCandidatesAgree(plain);
}

// The deduction sweeps of the NEUTRAL iterations before the first step back
// (after one, the box mirror may keep a digit the unwind took from the
// cells), held to the plain passes: from the board of the iteration's block,
// sweeps of the three passes until one makes no progress or meets a
// contradiction must leave the board of the next iteration's block, and the
// direction that says whether they met one or completed the board.
void CheckEarlySweeps(const TraceSummary& summary)
{
    const std::vector<BlockHeader>& blocks = summary.blocks;
    for (size_t i = 1; i + 1 < blocks.size() && i + 1 < kEarlyBlocks; ++i) {
        const BlockHeader& block = blocks[i];
        if (block.iteration < 0)
            continue;  // a solution block
        if (block.direction == BACKWARD)
            return;
        if (block.direction != NEUTRAL)
            continue;
        size_t next = i + 1;
        const bool solved = blocks[next].iteration < 0;
        if (solved)
            ++next;
        if (next >= summary.earlyValues.size() || !summary.earlyValuesKnown[i] || !summary.earlyValuesKnown[next])
            return;
        const std::array<int, 81>& before = summary.earlyValues[i];
        const std::array<int, 81>& after = summary.earlyValues[next];

        Soduco state;
        state.FillTryIndex(-1);
        for (int c = 0; c < 81; ++c)
            state.values.cells[c] = before[static_cast<size_t>(c)];
        state.RebuildBoxValues();
        TextDialog scratch;
        bool progress = false;
        bool contradiction = false;
        do {
            const int columns = CrossHatchColumnBands(scratch.cellButtons, state);
            const int rows = columns == kPassContradiction ? -1 : CrossHatchRowBands(scratch.cellButtons, state);
            contradiction = columns == kPassContradiction || rows == kPassContradiction;
            const int singles =
                contradiction ? -1 : FillSingleCandidates(scratch.cellButtons, state);
            progress = columns == kPassProgress || rows == kPassProgress || singles == kPassProgress;
        } while (progress && !contradiction);

        for (int c = 0; c < 81; ++c)
            FUZZ_CHECK(state.values.cells[c] == after[static_cast<size_t>(c)],
                       "iteration " + std::to_string(block.iteration) + ": cell " + std::to_string(c) + " is " +
                           std::to_string(after[static_cast<size_t>(c)]) + " after the sweeps, " +
                           std::to_string(state.values.cells[c]) + " after the plain passes");
        const bool complete = state.CountEmptyCells() == 0 && state.CheckCollisions() != 2;
        FUZZ_CHECK(solved == complete, "iteration " + std::to_string(block.iteration) +
                                           (solved ? " counted a solution the plain passes did not complete"
                                                   : " left a board the plain passes complete"));
        const int direction = solved || contradiction ? BACKWARD : FORWARD;
        FUZZ_CHECK(blocks[next].direction == direction,
                   "iteration " + std::to_string(block.iteration) + " turned " +
                       std::to_string(blocks[next].direction) + ", the plain passes say " + std::to_string(direction));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The trace stays in memory: no file to write, and the checks read it.
    static std::string trace;
    ScopedTraceDestination toMemory(TraceDestination::Memory(&trace));
    TextDialog dialog;
    FillCells(dialog, data, size);
    const Puzzle puzzle = ReadPuzzle(dialog);
    const std::string filledBefore = dialog.filledCells.Text();
    CheckPassesAgree(data, size, puzzle);

    Solve(dialog);

    const std::string message = dialog.message.Text();
    int solutions = -1;
    FUZZ_CHECK(ScanInt(dialog.solutions.Text(), solutions) && std::to_string(solutions) == dialog.solutions.Text(),
               "the solutions box does not hold a count: " + dialog.solutions.Text());
    FUZZ_CHECK(solutions >= 0 && solutions <= kMostSolutions, "solution count out of range: " + std::to_string(solutions));
    static TraceSummary summary;
    const std::string fault = ReadTrace(trace, summary);
    CheckTrace(summary, fault, message, solutions);
    if (solutions >= 1) {
        CheckShownSolution(dialog, puzzle);
        FUZZ_CHECK(message == text::kFinished || message == text::kTooManyTrials, "solutions found, but the message is " + message);
    }
    if (!puzzle.digitsOnly)
        CheckBadBoard(dialog, summary, message, solutions, filledBefore);
    else if (puzzle.digitsCollide)
        CheckCollidingPuzzle(dialog, summary, message, solutions);
    if (message == text::kNoSolutionEmptyStack)
        CheckGridAfterNoSolution(dialog, summary);
    if (puzzle.digitsOnly)
        CheckEarlySweeps(summary);

    if (!puzzle.digitsOnly)
        return 0;
    // Every solution counted is a distinct leaf of the search, so the count
    // never exceeds the true one (capped where the search stops). When the
    // search ran to its end, by running out of guesses or by reaching the
    // cap, and was not cut off by the iteration limit, it is exact. On a
    // puzzle of digits, "Finished" means exactly that; an exhausted stack
    // without a solution means there is none.
    const int truth = BruteForceCountWithin(puzzle.board, kMostSolutions, kOracleBudget);
    if (truth < 0)
        return 0;  // the oracle could not settle it: nothing to compare
    FUZZ_CHECK(solutions <= truth, "counted " + std::to_string(solutions) + " solutions, there are " +
                                       std::to_string(truth) + ": " + puzzle.board);
    if (message == text::kFinished || message == text::kNoSolutionEmptyStack)
        FUZZ_CHECK(solutions == truth, "\"" + message + "\" with " + std::to_string(solutions) +
                                           " solutions, there are " + std::to_string(truth) + ": " + puzzle.board);
    return 0;
}
