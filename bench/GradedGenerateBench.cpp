// Benchmark of the graded generator on one thread: puzzles a second for each
// level (seeds 1, 2, ..., 180-degree symmetry, minimal), the median and worst
// time a puzzle, and how many grids the search started from; beside it
// qqwing's own generator at the level it has (whole-process time of
// qqwing --generate N --difficulty D, when qqwing is installed), and 100
// Hard-or-harder puzzles against qqwing's 100 Expert. Every puzzle is
// checked (one solution by the counter, rated as asked) before it counts.
// KAVLET_BENCH_QUICK=1: a few puzzles a level, and qqwing only for Expert.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "generator/GradedGenerator.h"
#include "solver/SolutionCounter.h"

namespace {

struct LevelRun {
    Level level;
    int puzzles;        // in a full run
    double target;      // puzzles a second
    // qqwing's difficulties for the level (nullptr: none), and how many
    // puzzles of each it makes in a full run (its simple ones are slow).
    const char* qqwing[2];
    int qqwingPuzzles[2];
};

const LevelRun kRuns[] = {
    {Level::Easy, 1000, 200, {"simple", "easy"}, {5, 10}},
    {Level::Medium, 400, 40, {"intermediate", nullptr}, {20, 0}},
    {Level::Hard, 400, 40, {"expert", nullptr}, {100, 0}},
    {Level::Fiendish, 400, 40, {nullptr, nullptr}, {0, 0}},
    {Level::Diabolical, 100, 1, {nullptr, nullptr}, {0, 0}},
};

struct Timed {
    double seconds = 0;
    std::vector<double> each;
    double grids = 0;
    std::string fault;  // empty when every puzzle passed
};

Timed MakePuzzles(Level level, int firstSeed, int count)
{
    Timed timed;
    for (int i = 0; i < count; ++i) {
        GradedRequest request;
        request.seed = firstSeed + i;
        request.target.level = level;
        const Clock::time_point start = Clock::now();
        const GradedPuzzle made = GenerateGraded(request);
        const double seconds = SecondsSince(start);
        timed.seconds += seconds;
        timed.each.push_back(seconds);
        timed.grids += made.grids;
        if (!made.found || CountSolutions(made.puzzle, 2).count != 1 || !MeetsTarget(RatePuzzle(made.puzzle), request.target)) {
            timed.fault = std::string(LevelName(level)) + ": seed " + std::to_string(request.seed) + " not as asked";
            return timed;
        }
    }
    return timed;
}

// Puzzles a second of qqwing --generate at a difficulty; negative without qqwing.
double QqwingRate(const char* difficulty, int count)
{
    const std::string qqwing = FindQqwing();
    if (qqwing.empty())
        return -1;
    const double seconds =
        TimeCommand(qqwing, {"--generate", std::to_string(count), "--difficulty", difficulty}, "/dev/null");
    return seconds > 0 ? count / seconds : -1;
}

void BM_GradedLevel(benchmark::State& state, LevelRun run)
{
    const int count = Quick() ? (run.level == Level::Diabolical ? 1 : 5) : run.puzzles;
    Timed timed;
    for (auto _ : state)
        timed = MakePuzzles(run.level, 1, count);
    if (!timed.fault.empty()) {
        state.SkipWithError(timed.fault.c_str());
        return;
    }
    const double rate = count / timed.seconds;
    state.counters["puzzles"] = count;
    state.counters["per_s"] = rate;
    state.counters["median_ms"] = Median(timed.each) * 1e3;
    state.counters["max_ms"] = *std::max_element(timed.each.begin(), timed.each.end()) * 1e3;
    state.counters["grids_per_puzzle"] = timed.grids / count;
    std::printf("%-10s %4d puzzles: %8.1f a second (target %.0f), median %.3f ms, worst %.3f ms, %.2f grids a puzzle",
                LevelName(run.level), count, rate, run.target, Median(timed.each) * 1e3,
                *std::max_element(timed.each.begin(), timed.each.end()) * 1e3, timed.grids / count);
    for (int i = 0; i < 2 && !Quick(); ++i) {
        if (run.qqwing[i] == nullptr)
            continue;
        const double theirs = QqwingRate(run.qqwing[i], run.qqwingPuzzles[i]);
        if (theirs > 0) {
            state.counters[std::string("qqwing_") + run.qqwing[i] + "_per_s"] = theirs;
            std::printf("; qqwing --difficulty %s: %.1f a second", run.qqwing[i], theirs);
        }
    }
    std::printf("\n");
}

// 100 Hard and 100 Fiendish puzzles beside qqwing's 100 Expert.
void BM_HundredHardBesideQqwing(benchmark::State& state)
{
    const int count = Quick() ? 5 : 100;
    Timed hard, fiendish;
    double theirs = -1;
    for (auto _ : state) {
        hard = MakePuzzles(Level::Hard, 1000, count);
        fiendish = MakePuzzles(Level::Fiendish, 1000, count);
        const std::string qqwing = FindQqwing();
        if (!qqwing.empty())
            theirs = TimeCommand(qqwing, {"--generate", std::to_string(count), "--difficulty", "expert"}, "/dev/null");
    }
    for (const Timed* timed : {&hard, &fiendish}) {
        if (!timed->fault.empty()) {
            state.SkipWithError(timed->fault.c_str());
            return;
        }
    }
    state.counters["hard_s"] = hard.seconds;
    state.counters["fiendish_s"] = fiendish.seconds;
    std::printf("%d Hard puzzles %.3f s, %d Fiendish %.3f s", count, hard.seconds, count, fiendish.seconds);
    if (theirs > 0) {
        state.counters["qqwing_expert_s"] = theirs;
        std::printf("; qqwing --generate %d --difficulty expert %.3f s: Hard in %.2f and Fiendish in %.2f of "
                    "its time (target at most 0.5)",
                    count, theirs, hard.seconds / theirs, fiendish.seconds / theirs);
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const LevelRun& run : kRuns) {
        benchmark::RegisterBenchmark((std::string("Graded/") + LevelName(run.level)).c_str(), BM_GradedLevel, run)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("Graded/HundredHardBesideQqwing", BM_HundredHardBesideQqwing)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
