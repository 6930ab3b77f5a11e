// The exact solution counter over the three puzzle sets: a uniqueness proof
// (cap 2) and a count to 1009 per puzzle, median and worst (with the worst
// puzzle, so a slow case can be rerun); the empty board counted to 1009; and
// beside them `qqwing --solve --count-solutions` over the same puzzles, timed
// as a whole process, per puzzle = total / count, when qqwing is installed.
// Every result is checked before it is timed; a wrong one fails the program.
// Each puzzle's time is the fastest of a few rounds. Arguments are ignored.
// KAVLET_BENCH_QUICK=1: a few puzzles of each set and one round.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Puzzles.h"
#include "WorkDir.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

using Clock = std::chrono::steady_clock;

struct PuzzleSet {
    const char* file;
    const char* name;
    double medianTargetUs;  // cap 2
};
const PuzzleSet kSets[] = {
    {"qqwing_any_2000.txt", "qqwing_any", 15},
    {"17clue_2000.txt", "17-clue", 20},
    {"forum_hardest_1905_11plus_2000.txt", "forum-hardest", 250},
};
constexpr double kWorstTargetUs = 20000;
constexpr double kEmptyTargetUs = 5000;

bool Quick()
{
    const char* quick = std::getenv("KAVLET_BENCH_QUICK");
    return quick && *quick && std::string(quick) != "0";
}

double Microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The fastest of `rounds` counts, in microseconds; count holds the result.
double TimeCount(const Luach& board, int cap, int rounds, int& count)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        const SolutionCount result = CountSolutions(board, cap);
        best = std::min(best, Microseconds(Clock::now() - start));
        count = result.count;
    }
    return best;
}

struct Timing {
    double medianUs = 0;
    double worstUs = 0;
    std::string worstPuzzle;
    bool ok = true;
};

// Every puzzle has exactly one solution, whatever the cap.
Timing TimeSet(const std::vector<std::string>& puzzles, int cap, int rounds)
{
    Timing timing;
    std::vector<double> times;
    for (const std::string& line : puzzles) {
        Luach board;
        ParseBoardText(line, board);
        int count = 0;
        const double us = TimeCount(board, cap, rounds, count);
        if (count != 1) {
            std::printf("  WRONG: %s counts %d to cap %d\n", line.c_str(), count, cap);
            timing.ok = false;
        }
        times.push_back(us);
        if (us > timing.worstUs) {
            timing.worstUs = us;
            timing.worstPuzzle = line;
        }
    }
    timing.medianUs = Median(times);
    return timing;
}

bool QqwingInstalled()
{
    return std::system("command -v qqwing >/dev/null 2>&1") == 0;
}

// Microseconds per puzzle of one qqwing process counting the puzzles of
// file; negative when qqwing fails.
double TimeQqwing(const std::string& file, size_t count)
{
    const std::string command = "qqwing --solve --count-solutions --nosolution --one-line < '" + file + "' >/dev/null";
    const Clock::time_point start = Clock::now();
    const int status = std::system(command.c_str());
    const double us = Microseconds(Clock::now() - start);
    return status == 0 ? us / static_cast<double>(count) : -1;
}

const char* Verdict(bool met)
{
    return met ? "met" : "MISSED";
}

}  // namespace

int main()
{
    const bool quick = Quick();
    const int rounds = quick ? 1 : 3;
    const bool qqwing = QqwingInstalled();
    ScopedWorkDir dir;
    bool ok = true;
    double worstOverall = 0;

    std::printf("Solution counter, %s, per puzzle the fastest of %d round(s)\n",
                quick ? "quick sample" : "whole sets", rounds);
    for (const PuzzleSet& set : kSets) {
        std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath(set.file));
        if (quick)
            puzzles = SamplePuzzles(puzzles, 20);
        if (puzzles.empty()) {
            std::printf("%s: no puzzles\n", set.name);
            ok = false;
            continue;
        }
        const Timing unique = TimeSet(puzzles, 2, rounds);
        const Timing full = TimeSet(puzzles, 1009, rounds);
        ok = ok && unique.ok && full.ok;
        worstOverall = std::max({worstOverall, unique.worstUs, full.worstUs});
        std::printf("%s (%zu puzzles)\n", set.name, puzzles.size());
        std::printf("  cap 2:    median %8.1f us  worst %9.1f us  %s\n", unique.medianUs, unique.worstUs,
                    unique.worstPuzzle.c_str());
        std::printf("  cap 1009: median %8.1f us  worst %9.1f us  %s\n", full.medianUs, full.worstUs,
                    full.worstPuzzle.c_str());
        std::printf("  target: cap 2 median <= %.0f us: %s\n", set.medianTargetUs,
                    Verdict(unique.medianUs <= set.medianTargetUs));
        if (qqwing) {
            // The sample goes to a file of its own so qqwing reads exactly it.
            const std::string file = dir.Run() + "/" + set.name + ".txt";
            std::ofstream out(file);
            for (const std::string& line : puzzles)
                out << line << '\n';
            out.close();
            const double qqwingUs = TimeQqwing(file, puzzles.size());
            if (qqwingUs < 0) {
                std::printf("  qqwing --count-solutions: failed\n");
            } else {
                const double ourMean = [&] {
                    double sum = 0;
                    for (const std::string& line : puzzles) {
                        Luach board;
                        ParseBoardText(line, board);
                        const Clock::time_point start = Clock::now();
                        CountSolutions(board, 1009);
                        sum += Microseconds(Clock::now() - start);
                    }
                    return sum / static_cast<double>(puzzles.size());
                }();
                std::printf("  qqwing --count-solutions: %8.1f us per puzzle (whole process); "
                            "counter to 1009: mean %.1f us, %.0fx faster: %s\n",
                            qqwingUs, ourMean, qqwingUs / ourMean, Verdict(ourMean < qqwingUs));
            }
        } else {
            std::printf("  qqwing: not installed\n");
        }
    }
    std::printf("worst puzzle of the three sets: %.1f us; target <= %.0f us: %s\n", worstOverall, kWorstTargetUs,
                Verdict(worstOverall <= kWorstTargetUs));

    std::vector<double> emptyTimes;
    for (int round = 0; round < (quick ? 1 : 20); ++round) {
        int count = 0;
        emptyTimes.push_back(TimeCount(Luach(), 1009, 1, count));
        if (count != 1009) {
            std::printf("WRONG: the empty board counts %d to cap 1009\n", count);
            ok = false;
        }
    }
    const double emptyUs = Median(emptyTimes);
    std::printf("empty board to 1009: median %.1f us; target <= %.0f us: %s\n", emptyUs, kEmptyTargetUs,
                Verdict(emptyUs <= kEmptyTargetUs));
    return ok ? 0 : 1;
}
