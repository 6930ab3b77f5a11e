// The rating and the hint on arbitrary boards (any values, colliding
// digits, several solutions or none), read from cell texts as the dialog
// reads them. Neither crashes nor takes more than a time bound; the
// outcome follows the exact counter; on a board with one solution every
// step of the path and of the hint agrees with it and the path ends on it;
// the digit the hint blames for a board without solution was typed and,
// taken away, gives the board a solution again, and no later typed digit
// does. The typed digits are taken as every filled cell in reading order.
#include <chrono>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "StepCheck.h"
#include "board/CellText.h"
#include "logic/Hint.h"
#include "logic/Rating.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

// Far above the slowest known puzzle (a few milliseconds), even with the
// sanitizers; a board taking this long points at a loop gone wrong.
constexpr double kMostSeconds = 3.0;

bool Solvable(const Luach& board)
{
    return CountSolutions(board, 1).count > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextDialog dialog;
    FillCells(dialog, data, size);
    Luach board;
    bool valid = true;
    std::vector<int> typed;
    for (int i = 0; i < 81; ++i) {
        board.cells[i] = CellValue(dialog.cells[i].Text());
        valid &= board.cells[i] >= 0 && board.cells[i] <= 9;
        if (board.cells[i] != 0)
            typed.push_back(i);
    }
    const std::string line = FormatBoardLine(board);
    const auto start = std::chrono::steady_clock::now();

    std::vector<Step> path;
    const Rating rating = RatePuzzle(board, path);
    const SolutionCount count = valid ? CountSolutions(board, 2) : SolutionCount();
    const Rating::Outcome outcome = count.count == 0   ? Rating::Outcome::NoSolution
                                    : count.count == 1 ? Rating::Outcome::Rated
                                                       : Rating::Outcome::NotUnique;
    FUZZ_CHECK(rating.outcome == outcome, "rating outcome against the counter: " + line);
    if (outcome == Rating::Outcome::Rated) {
        const std::string fault = PathFault(board, path, count.first);
        FUZZ_CHECK(fault.empty(), fault + ": " + line);
        FUZZ_CHECK(rating.steps == static_cast<int>(path.size()), "step count: " + line);
        FUZZ_CHECK(rating.level == LevelOf(rating.hardest) &&
                       rating.scoreTenths == (path.empty() ? 0 : WeightOf(rating.hardest)),
                   "level and score of the hardest step: " + line);
    } else {
        FUZZ_CHECK(path.empty(), "a path for a board not rated: " + line);
    }

    const Hint hint = MakeHint(board, typed);
    switch (hint.outcome) {
    case Hint::Outcome::Step: {
        FUZZ_CHECK(outcome == Rating::Outcome::Rated && !hint.steps.empty(), "a step hint: " + line);
        for (const Step& step : hint.steps) {
            const std::string fault = StepFault(step, count.first);
            FUZZ_CHECK(fault.empty(), "hint " + fault + ": " + line);
        }
        FUZZ_CHECK(hint.placement.cell >= 0 && count.first.cells[hint.placement.cell] == hint.placement.digit &&
                       board.cells[hint.placement.cell] == 0,
                   "the hint's placement: " + line);
        break;
    }
    case Hint::Outcome::Solved:
        FUZZ_CHECK(outcome == Rating::Outcome::Rated && typed.size() == 81, "a solved hint: " + line);
        break;
    case Hint::Outcome::NotUnique:
        FUZZ_CHECK(outcome == Rating::Outcome::NotUnique, "a not-unique hint: " + line);
        break;
    case Hint::Outcome::NoSolution: {
        FUZZ_CHECK(outcome == Rating::Outcome::NoSolution, "a no-solution hint: " + line);
        if (!valid) {
            FUZZ_CHECK(hint.culprit == -1, "a culprit on a board of bad values: " + line);
            break;
        }
        // The most recent typed digit whose removal gives a solution.
        int expected = -1;
        for (auto it = typed.rbegin(); it != typed.rend() && expected < 0; ++it) {
            Luach without = board;
            without.cells[*it] = 0;
            if (Solvable(without))
                expected = *it;
        }
        FUZZ_CHECK(hint.culprit == expected, "the culprit " + std::to_string(hint.culprit) + " for " +
                                                 std::to_string(expected) + ": " + line);
        break;
    }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    FUZZ_CHECK(seconds < kMostSeconds, "took " + std::to_string(seconds) + " s: " + line);
    return 0;
}
