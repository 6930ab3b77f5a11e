// The logical solver's rating of a puzzle (RatePuzzle: the uniqueness
// check and the whole path), one thread, over the three puzzle sets: time
// per puzzle, median, 99th percentile and worst (with the worst puzzle), each
// puzzle's time the fastest of a few rounds; beside it `qqwing --solve
// --stats` per puzzle (whole process, total / count) when qqwing is
// installed. Every puzzle must be rated (one solution), and every
// forum-hardest puzzle Diabolical or Beyond; a wrong result fails the program.
// Targets: median <= 100 us and 99th percentile <= 10 ms on qqwing_any and
// 17-clue, every forum-hardest puzzle <= 1 s.
// KAVLET_BENCH_QUICK=1: a few puzzles of each set and one round.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "Puzzles.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "logic/Rating.h"
#include "formats/BoardLine.h"

namespace {

bool g_failed = false;

void Fail(benchmark::State& state, const std::string& why)
{
    g_failed = true;
    state.SkipWithError(why.c_str());
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const size_t index = static_cast<size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

struct SetTargets {
    const char* file;
    double medianUs;   // 0: none
    double p99Us;      // 0: none
    double worstUs;    // 0: none
    bool hardest;      // every puzzle Diabolical or Beyond
};

void BM_RateSet(benchmark::State& state, SetTargets set)
{
    std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath(set.file));
    if (puzzles.empty()) {
        Fail(state, "puzzle set not found");
        return;
    }
    if (Quick())
        puzzles = SamplePuzzles(puzzles, 20);
    std::vector<Luach> boards(puzzles.size());
    for (size_t i = 0; i < puzzles.size(); ++i)
        ParseBoardText(puzzles[i], boards[i]);
    std::vector<double> best(puzzles.size(), 1e300);
    int levels[6] = {};
    for (auto _ : state) {
        for (int& n : levels)
            n = 0;
        for (size_t i = 0; i < boards.size(); ++i) {
            const Clock::time_point start = Clock::now();
            const Rating rating = RatePuzzle(boards[i]);
            best[i] = std::min(best[i], SecondsSince(start) * 1e6);
            if (rating.outcome != Rating::Outcome::Rated) {
                Fail(state, "not rated: " + puzzles[i]);
                return;
            }
            if (set.hardest && rating.level < Level::Diabolical) {
                Fail(state, std::string("rated ") + LevelName(rating.level) + ": " + puzzles[i]);
                return;
            }
            ++levels[static_cast<int>(rating.level)];
        }
    }
    const double median = Percentile(best, 0.5), p99 = Percentile(best, 0.99);
    const size_t worst = static_cast<size_t>(std::max_element(best.begin(), best.end()) - best.begin());
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    state.counters["worst_us"] = best[worst];
    std::printf("%s (%zu puzzles, %zu rounds): median %.1f us%s, p99 %.1f us%s, worst %.1f us%s (%s)\n", set.file,
                puzzles.size(), static_cast<size_t>(state.iterations()), median,
                set.medianUs > 0 ? (median <= set.medianUs ? " (target met)" : " (target MISSED)") : "", p99,
                set.p99Us > 0 ? (p99 <= set.p99Us ? " (target met)" : " (target MISSED)") : "", best[worst],
                set.worstUs > 0 ? (best[worst] <= set.worstUs ? " (target met)" : " (target MISSED)") : "",
                puzzles[worst].c_str());
    std::printf("  levels:");
    for (int level = 0; level < 6; ++level)
        std::printf(" %s %d", LevelName(static_cast<Level>(level)), levels[level]);
    std::printf("\n");

    const std::string qqwing = FindQqwing();
    if (qqwing.empty()) {
        std::printf("  qqwing is not installed: no yardstick\n");
        return;
    }
    ScopedWorkDir dir;
    const std::string listPath = dir.Parent() + "/puzzles.txt";
    WritePuzzles(listPath, puzzles);
    const double seconds = TimeCommand(qqwing, {"--solve", "--stats", "--csv"}, listPath);
    if (seconds < 0) {
        Fail(state, "qqwing --solve --stats failed");
        return;
    }
    std::printf("  qqwing --solve --stats over the same puzzles: %.1f us per puzzle (whole process)\n",
                seconds * 1e6 / static_cast<double>(puzzles.size()));
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const int rounds = Quick() ? 1 : 3;
    for (const SetTargets& set : {SetTargets{"qqwing_any_2000.txt", 100, 10000, 0, false},
                                  SetTargets{"17clue_2000.txt", 100, 10000, 0, false},
                                  SetTargets{"forum_hardest_1905_11plus_2000.txt", 0, 0, 1e6, true}}) {
        benchmark::RegisterBenchmark((std::string("RateSet/") + set.file).c_str(), BM_RateSet, set)
            ->Iterations(rounds)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
