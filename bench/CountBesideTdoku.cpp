// The exact solution counter beside tdoku's solver (a checkout named by
// KAVLET_TDOKU_DIR when configuring; a yardstick only, never part of the
// program): on each of the three puzzle sets, a uniqueness proof (cap 2)
// of every puzzle, as `kavlet-cli check` runs them: one pass times each
// puzzle once, by one side, and the passes alternate between the sides, so
// that neither is timed on a puzzle it has just run. Each puzzle's time is
// its median over the passes; printed are the medians and the 90th
// percentiles of those times and of the per-puzzle ratios. Both must find
// one solution for every puzzle.
// KAVLET_BENCH_QUICK=1: a few puzzles of each set.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "Puzzles.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

extern "C" size_t TdokuSolverDpllTriadSimd(const char* puzzle, size_t limit, uint32_t configuration, char* solution,
                                           size_t* guesses);

namespace {

constexpr double kRatioTarget = 1.3;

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
bool CompareSet(const char* file)
{
    std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath(file));
    if (Quick())
        puzzles = SamplePuzzles(puzzles, 5);
    std::vector<Luach> boards(puzzles.size());
    std::vector<std::string> dotted(puzzles.size());
    for (size_t i = 0; i < puzzles.size(); ++i) {
        if (!ParseBoardText(puzzles[i], boards[i]))
            return false;
        dotted[i] = DottedForm(boards[i]);
    }
    const int passesEach = Quick() ? 2 : 5;
    // times[side][puzzle]: one entry a pass.
    std::vector<std::vector<double>> times[2];
    times[0].resize(puzzles.size());
    times[1].resize(puzzles.size());
    for (int pass = 0; pass < 2 * passesEach; ++pass) {
        const int side = pass % 2;
        for (size_t i = 0; i < puzzles.size(); ++i) {
            const Clock::time_point start = Clock::now();
            size_t found;
            if (side == 0) {
                found = static_cast<size_t>(CountSolutions(boards[i], 2).count);
            } else {
                char solution[82] = {};
                size_t guesses = 0;
                found = TdokuSolverDpllTriadSimd(dotted[i].c_str(), 2, 0, solution, &guesses);
            }
            times[side][i].push_back(SecondsSince(start) * 1e6);
            if (found != 1) {
                std::printf("%s: %zu solutions by %s for %s\n", file, found, side == 0 ? "the counter" : "tdoku",
                            puzzles[i].c_str());
                return false;
            }
        }
    }
    std::vector<double> ours, theirs, ratios;
    for (size_t i = 0; i < puzzles.size(); ++i) {
        ours.push_back(Median(times[0][i]));
        theirs.push_back(Median(times[1][i]));
        ratios.push_back(ours.back() / theirs.back());
    }
    std::printf("%s (%zu puzzles, %d passes each, alternated): counter median %.2f us, p90 %.2f us; tdoku median "
                "%.2f us, p90 %.2f us; median to median %.2f (target <= %.1f), p90 to p90 %.2f; per-puzzle ratio "
                "median %.2f, p90 %.2f\n",
                file, puzzles.size(), passesEach, Median(ours), Percentile(ours, 0.9), Median(theirs),
                Percentile(theirs, 0.9), Median(ours) / Median(theirs), kRatioTarget,
                Percentile(ours, 0.9) / Percentile(theirs, 0.9), Median(ratios), Percentile(ratios, 0.9));
    return true;
}

}  // namespace

int main()
{
    std::printf("The exact counter (cap 2) beside tdoku's solver, one call a puzzle a pass, on %d cores\n",
                AllowedCores());
    bool ok = true;
    for (const char* file : {"qqwing_any_2000.txt", "17clue_2000.txt", "forum_hardest_1905_11plus_2000.txt"})
        ok = CompareSet(file) && ok;
    return ok ? 0 : 1;
}
