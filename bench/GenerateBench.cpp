// Benchmark of "Generate" on the in-memory dialog, in each mode over the seed
// texts "1" to "100" (percent 50 for "Multiple"): the median and the worst
// time per command, the trace file included, with the seed of the worst.
// "Unique" also reports the cells it cleared and how many runs ended at the
// step limit. Every puzzle is checked before its time counts: "Unique" ones
// must have exactly one solution (independent brute-force counter).
// Runs in a temporary folder pair, so "../Soduco.dump" lands there.
// A second benchmark times the carving steps on a finished "Unique" puzzle,
// where no cell passes any more: what each step costs that the clearing
// saves by ending as soon as nothing can pass (up to 999999 of them).
// KAVLET_BENCH_QUICK=1: ten seeds and 10000 steps only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BruteForce.h"
#include "WorkDir.h"
#include "commands/Generate.h"
#include "model/Random.h"
#include "solver/Soduco.h"
#include "controls/TextControls.h"
#include "model/Texts.h"

namespace {

constexpr int kMultiple = 0;
constexpr int kUnique = 1;
bool Quick()
{
    const char* quick = std::getenv("KAVLET_BENCH_QUICK");
    return quick && *quick && std::string(quick) != "0";
}

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Board(const TextDialog& dialog)
{
    std::string board;
    for (const std::string& text : dialog.CellTexts())
        board += text.size() == 1 ? text : "?";
    return board;
}

void BM_Generate(benchmark::State& state, int mode)
{
    const int seeds = Quick() ? 10 : 100;
    ScopedWorkDir dir;
    std::vector<double> times;
    std::vector<double> clearedCounts;
    int atLimit = 0;
    int worstSeed = 0;
    for (auto _ : state) {
        times.clear();
        clearedCounts.clear();
        atLimit = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            TextDialog dialog;
            dialog.mode.SetSelection(mode);
            dialog.seed.SetText(std::to_string(seed));
            dialog.percent.SetText("50");
            const Clock::time_point start = Clock::now();
            OnGenerate(dialog);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();

            const std::string board = Board(dialog);
            const bool valid = board.find('?') == std::string::npos && HasNoCollision(board)
                && (mode == kMultiple || BruteForceCount(board, 2) == 1);
            if (!valid) {
                state.SkipWithError(("bad puzzle for seed " + std::to_string(seed) + ": " + board).c_str());
                return;
            }
            if (times.empty() || seconds > *std::max_element(times.begin(), times.end()))
                worstSeed = seed;
            times.push_back(seconds);
            clearedCounts.push_back(static_cast<double>(std::count(board.begin(), board.end(), '0')));
            atLimit += dialog.message.Text() == text::kTooManyTrials;
        }
    }
    const double median = Median(times) * 1e3;
    const double worst = *std::max_element(times.begin(), times.end()) * 1e3;
    state.counters["seeds"] = seeds;
    state.counters["median_ms"] = median;
    state.counters["max_ms"] = worst;
    if (mode == kUnique) {
        const double fewest = *std::min_element(clearedCounts.begin(), clearedCounts.end());
        const double most = *std::max_element(clearedCounts.begin(), clearedCounts.end());
        state.counters["cleared_min"] = fewest;
        state.counters["cleared_median"] = Median(clearedCounts);
        state.counters["cleared_max"] = most;
        state.counters["at_step_limit"] = atLimit;
        std::printf("Unique, %d seeds: median %.3f ms, worst %.3f ms (seed %d) (targets 10 and 100 ms); "
                    "cleared %.0f to %.0f cells, median %.1f; %d runs at the step limit\n",
                    seeds, median, worst, worstSeed, fewest, most, Median(clearedCounts), atLimit);
    } else {
        std::printf("Multiple, %d seeds, percent 50: median %.3f ms, worst %.3f ms (seed %d)\n", seeds, median, worst,
                    worstSeed);
    }
}

void BM_FutileCarvingSteps(benchmark::State& state)
{
    const int steps = Quick() ? 10000 : 1000000;
    ScopedWorkDir dir;
    TextDialog dialog;
    dialog.mode.SetSelection(kUnique);
    dialog.seed.SetText("42");
    OnGenerate(dialog);
    const std::string board = Board(dialog);
    Soduco carved;
    carved.ResetCells();
    for (int i = 0; i < 81; ++i)
        carved.SetCell(Element(i / 9, i % 9, board[static_cast<size_t>(i)] - '0'));
    double seconds = 0;
    int accepted = 0;
    for (auto _ : state) {
        Soduco s = carved;
        SeedRandom(42);
        const Clock::time_point start = Clock::now();
        for (int step = 0; step < steps; ++step) {
            Element x = RandomInRange(0, 1) == 0 ? s.RemovableByBand() : Element(-1, -1, 0);
            if (x.row == -1)
                x = s.RemovableBySingle();
            accepted += x.row >= 0;
        }
        seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
    if (accepted != 0) {
        state.SkipWithError("a finished puzzle still gave up a cell");
        return;
    }
    state.counters["steps"] = steps;
    state.counters["ns_per_step"] = seconds * 1e9 / steps;
    std::printf("futile carving steps on the seed 42 puzzle: %.0f ns per step, %.0f ms for %d steps\n",
                seconds * 1e9 / steps, seconds * 1e3, steps);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("Generate/Multiple", BM_Generate, kMultiple)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Generate/Unique", BM_Generate, kUnique)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FutileCarvingSteps", BM_FutileCarvingSteps)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
