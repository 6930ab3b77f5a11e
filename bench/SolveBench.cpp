// Benchmarks of "GO - Solve" on the in-memory dialog, trace file on:
//   - a puzzle whose search runs to the iteration limit (20003 iterations),
//     timed against one raw fwrite of as many bytes as its trace, so the
//     ratio says what the solve costs beyond writing its own trace (with
//     each file replacing the one its previous run left, and with fresh ones);
//   - the three puzzle sets: how many finish within the limit, and
//     the median time per puzzle.
// Solves run in a temporary folder pair, so "../Soduco.dump" lands there.
// KAVLET_BENCH_QUICK=1: a handful of puzzles and rounds only.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BruteForce.h"
#include "Puzzles.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "controls/TextControls.h"

namespace {

// 17 givens; the exhaustive search behind it needs far more than 20003
// iterations, whatever order the clock gives the candidates.
constexpr char kLimitPuzzle[] =
    ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";
constexpr char kTooManyTrials[] = "Err.No.5: Too many trials.>10";
constexpr int kIterationLimit = 20003;

// Set when a benchmark found a wrong result, so that the program fails.
bool g_failed = false;

void Fail(benchmark::State& state, const std::string& why)
{
    g_failed = true;
    state.SkipWithError(why.c_str());
}

bool Quick()
{
    const char* quick = std::getenv("KAVLET_BENCH_QUICK");
    return quick && *quick && std::string(quick) != "0";
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string Grid(const TextDialog& dialog)
{
    std::string grid;
    for (const std::string& text : dialog.CellTexts())
        grid += text;
    return grid;
}

// One solve of the puzzle; returns its wall time in seconds.
double TimeSolve(const std::string& puzzle, TextDialog& dialog)
{
    dialog.SetBoard(puzzle);
    const Clock::time_point start = Clock::now();
    Solve(dialog);
    return Seconds(start);
}

// One raw write of bytes into a fresh file, opened and closed as the trace is.
double TimeRawWrite(const std::string& path, const std::string& bytes)
{
    const Clock::time_point start = Clock::now();
    std::FILE* file = std::fopen(path.c_str(), "w+");
    if (!file)
        return -1;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return Seconds(start);
}

// The number of the last iteration block in a trace.
int LastIteration(const std::string& trace)
{
    const std::string label = "itteration: ";
    int last = -1;
    for (size_t pos = trace.find(label); pos != std::string::npos; pos = trace.find(label, pos + 1)) {
        const int iteration = std::atoi(trace.c_str() + pos + label.size());
        if (iteration >= 0)
            last = iteration;
    }
    return last;
}

// freshFiles: both files are removed before each timed run. Otherwise each
// run replaces the file its previous run left, as a repeated solve does:
// the raw write empties its file first (about half of its time here), the
// solve writes over its old trace in place. Fresh files leave both only the
// writing, and so compare what the solve adds to it most strictly.
void BM_SolveToIterationLimit(benchmark::State& state, bool freshFiles)
{
    ScopedWorkDir dir;
    TextDialog dialog;
    // Check what is timed before timing it.
    TimeSolve(kLimitPuzzle, dialog);
    const std::string trace = ReadFile(dir.DumpPath());
    if (dialog.message.Text() != kTooManyTrials || LastIteration(trace) != kIterationLimit) {
        Fail(state, "the puzzle did not run to the iteration limit");
        return;
    }
    const std::string rawPath = dir.Parent() + "/raw.out";

    // Solve and raw write alternate, so that both meet the same state of the
    // page cache and the disk.
    std::vector<double> solves;
    std::vector<double> writes;
    for (auto _ : state) {
        if (freshFiles)
            std::remove(dir.DumpPath().c_str());
        solves.push_back(TimeSolve(kLimitPuzzle, dialog));
        if (freshFiles)
            std::remove(rawPath.c_str());
        writes.push_back(TimeRawWrite(rawPath, trace));
    }
    const double solve = Median(solves);
    const double write = Median(writes);
    state.counters["trace_MB"] = static_cast<double>(trace.size()) / 1e6;
    state.counters["solve_ms"] = solve * 1e3;
    state.counters["write_ms"] = write * 1e3;
    state.counters["ns_per_iteration"] = solve * 1e9 / (kIterationLimit + 1);
    state.counters["ratio"] = solve / write;
    std::printf("solve to the iteration limit (%s): median %.2f ms (%.0f ns per iteration), raw fwrite of %zu "
                "bytes: median %.2f ms, ratio %.2f (target <= 3)\n",
                freshFiles ? "fresh files" : "files replaced", solve * 1e3, solve * 1e9 / (kIterationLimit + 1),
                trace.size(), write * 1e3, solve / write);
}

void BM_SolveSet(benchmark::State& state, const char* fileName)
{
    std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath(fileName));
    if (puzzles.empty()) {
        Fail(state, "puzzle set not found");
        return;
    }
    if (Quick())
        puzzles = SamplePuzzles(puzzles, 5);
    ScopedWorkDir dir;
    TextDialog dialog;
    int finished = 0;
    std::vector<double> times;
    for (auto _ : state) {
        finished = 0;
        times.clear();
        for (const std::string& puzzle : puzzles) {
            times.push_back(TimeSolve(puzzle, dialog));
            if (dialog.message.Text() == kTooManyTrials)
                continue;
            // Every set puzzle has one solution; a finished search must show it.
            if (dialog.message.Text() != "Finished" || dialog.solutions.Text() != "1"
                || !IsSolutionOf(Grid(dialog), puzzle)) {
                Fail(state, "wrong result for " + puzzle);
                return;
            }
            ++finished;
        }
    }
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
    state.counters["finished"] = finished;
    state.counters["median_ms"] = Median(times) * 1e3;
    std::printf("%s: %d of %zu finished within the iteration limit, median %.3f ms per puzzle\n", fileName, finished,
                puzzles.size(), Median(times) * 1e3);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const int rounds = Quick() ? 5 : 9;
    benchmark::RegisterBenchmark("SolveToIterationLimit/FilesReplaced", BM_SolveToIterationLimit, false)
        ->Iterations(rounds)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("SolveToIterationLimit/FreshFiles", BM_SolveToIterationLimit, true)
        ->Iterations(rounds)
        ->Unit(benchmark::kMillisecond);
    for (const char* set : {"qqwing_any_2000.txt", "17clue_2000.txt", "forum_hardest_1905_11plus_2000.txt"}) {
        benchmark::RegisterBenchmark((std::string("SolveSet/") + set).c_str(), BM_SolveSet, set)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
