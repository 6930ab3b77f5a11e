// The exact solution counter beside tdoku's solver (a checkout named by
// KAVLET_TDOKU_DIR when configuring; a yardstick only, never part of the
// program): on each of the three puzzle sets, puzzle by puzzle, a
// uniqueness proof (cap 2) by each, in alternation, each the fastest of
// five rounds; printed as medians and as the median of the per-puzzle
// ratios. Both must find one solution for every puzzle.
// KAVLET_BENCH_QUICK=1: a few puzzles of each set.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Puzzles.h"
#include "model/BoardLine.h"
#include "solver/SolutionCounter.h"

extern "C" size_t TdokuSolverDpllTriadSimd(const char* puzzle, size_t limit, uint32_t configuration, char* solution,
                                           size_t* guesses);

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kRatioTarget = 1.5;

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double Microseconds(Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// tdoku's form of a puzzle: 81 characters, '.' for an empty cell.
std::string DottedForm(const Luach& board)
{
    std::string text(81, '.');
    for (int i = 0; i < 81; ++i) {
        if (board.cells[i] > 0)
            text[static_cast<size_t>(i)] = static_cast<char>('0' + board.cells[i]);
    }
    return text;
}

// False when either side found other than one solution.
bool CompareSet(const char* file, bool quick)
{
    std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath(file));
    if (quick)
        puzzles = SamplePuzzles(puzzles, 5);
    std::vector<double> ours, theirs, ratios;
    for (const std::string& puzzle : puzzles) {
        Luach board;
        if (!ParseBoardText(puzzle, board))
            return false;
        const std::string dotted = DottedForm(board);
        double fastestOurs = 1e12, fastestTheirs = 1e12;
        for (int round = 0; round < 5; ++round) {
            Clock::time_point start = Clock::now();
            const SolutionCount count = CountSolutions(board, 2);
            fastestOurs = std::min(fastestOurs, Microseconds(start));
            char solution[82] = {};
            size_t guesses = 0;
            start = Clock::now();
            const size_t found = TdokuSolverDpllTriadSimd(dotted.c_str(), 2, 0, solution, &guesses);
            fastestTheirs = std::min(fastestTheirs, Microseconds(start));
            if (count.count != 1 || found != 1) {
                std::printf("%s: %d and %zu solutions for %s\n", file, count.count, found, puzzle.c_str());
                return false;
            }
        }
        ours.push_back(fastestOurs);
        theirs.push_back(fastestTheirs);
        ratios.push_back(fastestOurs / fastestTheirs);
    }
    const double ratio = Median(ratios);
    std::printf("%s (%zu puzzles): counter median %.2f us, tdoku %.2f us; median of the per-puzzle ratios %.2f "
                "(target <= %.1f), worst %.1f us against %.1f us\n",
                file, puzzles.size(), Median(ours), Median(theirs), ratio, kRatioTarget,
                *std::max_element(ours.begin(), ours.end()), *std::max_element(theirs.begin(), theirs.end()));
    return true;
}

}  // namespace

int main()
{
    const char* quick = std::getenv("KAVLET_BENCH_QUICK");
    const bool isQuick = quick != nullptr && std::string(quick) == "1";
    bool ok = true;
    for (const char* file : {"qqwing_any_2000.txt", "17clue_2000.txt", "forum_hardest_1905_11plus_2000.txt"})
        ok = CompareSet(file, isQuick) && ok;
    return ok ? 0 : 1;
}
