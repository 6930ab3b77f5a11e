// "GO - Solve" on arbitrary cell texts (digits, markers, negative and huge
// numbers, junk) on the in-memory dialog. Solve returns; a reported solution
// is a complete valid grid keeping the puzzle's digits; and on a puzzle of
// digits and empty cells its count agrees with an independent solution
// counter wherever the search ran to its end. Before the solve, the plain
// deduction passes and the passes on board masks sweep the same board and
// must leave the same state and the same cell texts, and the two candidate
// lists of the guess step agree at every cell before and after the sweeps.
#include <string>

#include "BruteForce.h"
#include "FuzzInput.h"
#include "model/TextNumber.h"
#include "commands/Solve.h"
#include "commands/Grid.h"
#include "solver/GuessStep.h"
#include "solver/MaskedPasses.h"

namespace {

constexpr int kMostSolutions = 1008;  // the search stops at the 1008th solution
// Search nodes of the oracle: counting 1008 solutions of the empty grid takes
// about ten thousand; this bounds a pathological grid to well under a second.
constexpr long kOracleBudget = 200000;

const char kFinished[] = "Finished";
const char kCutOff[] = "Err.No.5: Too many trials.>10";
const char kExhausted[] = "Err.No.6: No solution- Empty stack.";

struct Puzzle {
    int values[81];
    bool digitsOnly = true;  // every cell reads as 0..9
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
            const int box = Element(r, c, -1).BoxOf(3, 3).LinearIndex(3, 3);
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
            agree("FillSingleCandidates", FillSingleCandidates(plainDialog.cellButtons, plain, 3, 3),
                  FillSingleCandidates(maskedDialog.cellButtons, masked, 3, 3, masks));
        if (columns != kPassProgress && rows != kPassProgress && singles != kPassProgress)
            break;
    }
    CheckCandidatesAgree(plain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    EnterWorkFolder();
    TextDialog dialog;
    FillCells(dialog, data, size);
    const Puzzle puzzle = ReadPuzzle(dialog);
    CheckPassesAgree(data, size, puzzle);

    Solve(dialog);

    const std::string message = dialog.message.Text();
    int solutions = -1;
    FUZZ_CHECK(ScanInt(dialog.solutions.Text(), solutions) && std::to_string(solutions) == dialog.solutions.Text(),
               "the solutions box does not hold a count: " + dialog.solutions.Text());
    FUZZ_CHECK(solutions >= 0 && solutions <= kMostSolutions, "solution count out of range: " + std::to_string(solutions));
    if (solutions >= 1) {
        CheckShownSolution(dialog, puzzle);
        FUZZ_CHECK(message == kFinished || message == kCutOff, "solutions found, but the message is " + message);
    }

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
    if (message == kFinished || message == kExhausted)
        FUZZ_CHECK(solutions == truth, "\"" + message + "\" with " + std::to_string(solutions) +
                                           " solutions, there are " + std::to_string(truth) + ": " + puzzle.board);
    return 0;
}
