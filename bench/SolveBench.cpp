// Benchmarks of "GO - Solve" on the in-memory dialog, trace file on, each
// printed as a ratio of medians from one run that alternates the two sides
// round by round, so that both meet the same load and page cache:
//   - a puzzle whose search runs to the iteration limit (20003 iterations)
//     against a raw write of as many bytes as its trace, over an existing
//     file of that size and into a new file;
//   - the three puzzle sets, puzzle by puzzle, each puzzle solved by Kavlet
//     and then by qqwing's solve() from libqqwing in this process (when
//     libqqwing-dev is installed), printed median puzzle to median puzzle
//     and mean to mean. The two hard sets are sampled (200 puzzles) unless
//     KAVLET_BENCH_FULL=1.
// Solves run in a temporary folder pair, so "../Soduco.dump" lands there.
// Run it under taskset to pin it to fewer cores (scripts/bench-cores.sh).
// KAVLET_BENCH_QUICK=1: a handful of puzzles and rounds only.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "BoardTexts.h"
#include "BenchTiming.h"
#include "BruteForce.h"
#include "QqwingSolver.h"
#include "Puzzles.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "controls/TextControls.h"
#include "io/TraceDestination.h"
#include "model/Texts.h"

namespace {


// Set when a benchmark found a wrong result, so that the program fails.
bool g_failed = false;

void Fail(benchmark::State& state, const std::string& why)
{
    g_failed = true;
    state.SkipWithError(why.c_str());
}

int Rounds()
{
    return Quick() ? 3 : 9;
}

// One solve of the puzzle; returns its wall time in seconds.
double TimeSolve(const std::string& puzzle, TextDialog& dialog)
{
    EnterBoard(dialog, puzzle);
    const Clock::time_point start = Clock::now();
    Solve(dialog);
    return SecondsSince(start);
}

long long FileSize(const std::string& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

// Writes bytes[0..size) with one write call into fd and closes it.
void WriteAndClose(int fd, const std::string& bytes, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, bytes.data() + done, size - done);
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    close(fd);
}

// The raw writes of size bytes: over the file at path, which holds exactly
// that many bytes (opened without emptying it), and into a new file.
double TimeWriteOverExisting(const std::string& path, const std::string& bytes, size_t size)
{
    if (FileSize(path) != static_cast<long long>(size)) {
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        WriteAndClose(fd, bytes, size);
    }
    const Clock::time_point start = Clock::now();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0666);
    if (fd < 0)
        return -1;
    WriteAndClose(fd, bytes, size);
    return SecondsSince(start);
}

double TimeWriteToNew(const std::string& path, const std::string& bytes, size_t size)
{
    unlink(path.c_str());
    const Clock::time_point start = Clock::now();
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0)
        return -1;
    WriteAndClose(fd, bytes, size);
    return SecondsSince(start);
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

void BM_SolveToIterationLimit(benchmark::State& state)
{
    ScopedWorkDir dir;
    TextDialog dialog;
    // Check what is timed before timing it.
    TimeSolve(kLimitPuzzle, dialog);
    const std::string trace = ReadFile(dir.DumpPath());
    if (dialog.message.Text() != text::kTooManyTrials || LastIteration(trace) != kIterationLimit) {
        Fail(state, "the puzzle did not run to the iteration limit");
        return;
    }
    // The candidates' order, and so the trace's length, follows the clock:
    // each round's raw writes take as many bytes as that round's trace.
    const std::string bytes = trace + trace;
    const std::string existingPath = dir.Parent() + "/existing.out";
    const std::string newPath = dir.Parent() + "/new.out";
    std::vector<double> solves, overExisting, toNew, untraced;
    long long traceBytes = 0;
    for (auto _ : state) {
        {
            // The search alone, for comparison: what the trace adds to it.
            ScopedTraceDestination nowhere(TraceDestination::None());
            untraced.push_back(TimeSolve(kLimitPuzzle, dialog));
        }
        solves.push_back(TimeSolve(kLimitPuzzle, dialog));
        traceBytes = FileSize(dir.DumpPath());
        const size_t size = static_cast<size_t>(traceBytes);
        overExisting.push_back(TimeWriteOverExisting(existingPath, bytes, size));
        toNew.push_back(TimeWriteToNew(newPath, bytes, size));
    }
    const double solve = Median(solves);
    const double existing = Median(overExisting);
    const double fresh = Median(toNew);
    state.counters["solve_ms"] = solve * 1e3;
    state.counters["over_existing_ms"] = existing * 1e3;
    state.counters["to_new_ms"] = fresh * 1e3;
    std::printf("solve to the iteration limit (%d cores, %zu rounds): median %.2f ms (%.0f ns per iteration), trace "
                "%lld bytes\n"
                "  raw write over an existing file: median %.2f ms, ratio %.2f (target <= 2.3)\n"
                "  raw write to a new file:         median %.2f ms, ratio %.2f (target <= 1.7)\n"
                "  the same solve with the trace off: median %.2f ms\n",
                AllowedCores(), solves.size(), solve * 1e3, solve * 1e9 / (kIterationLimit + 1), traceBytes,
                existing * 1e3, solve / existing, fresh * 1e3, solve / fresh, Median(untraced) * 1e3);
}

struct SetRun {
    std::vector<std::string> puzzles;
    std::string path;  // the puzzles one a line, for qqwing
};

void BM_SolveSet(benchmark::State& state, const char* fileName, bool sampled, bool target)
{
    std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath(fileName));
    if (puzzles.empty()) {
        Fail(state, "puzzle set not found");
        return;
    }
    if (Quick())
        puzzles = SamplePuzzles(puzzles, 5);
    else if (sampled && !Full())
        puzzles = SamplePuzzles(puzzles, 200);
    ScopedWorkDir dir;
    const bool yardstick = HaveQqwingLibrary();

    TextDialog dialog;
    int finished = 0;
    // Every puzzle of every round, each side timed right after the other on
    // the same puzzle, so that both meet the same load.
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        finished = 0;
        for (const std::string& puzzle : puzzles) {
            ours.push_back(TimeSolve(puzzle, dialog));
            const bool limited = dialog.message.Text() == text::kTooManyTrials;
            // Every set puzzle has one solution; a finished search must show it.
            if (!limited
                && (dialog.message.Text() != text::kFinished || dialog.solutions.Text() != "1"
                    || !IsSolutionOf(JoinedCellTexts(dialog), puzzle))) {
                Fail(state, "wrong result for " + puzzle);
                return;
            }
            if (!limited)
                ++finished;
            if (!yardstick)
                continue;
            std::string solution;
            const double t = TimeQqwingSolve(puzzle, solution);
            if (t < 0 || !IsSolutionOf(solution, puzzle)) {
                Fail(state, "qqwing's solve() found no solution for " + puzzle);
                return;
            }
            theirs.push_back(t);
        }
    }
    const double median = Median(ours);
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
    state.counters["finished"] = finished;
    state.counters["median_ms"] = median * 1e3;
    std::printf("%s (%zu puzzles%s, %d cores, %d rounds): %d finished within the iteration limit; GO - Solve with "
                "its trace on the in-memory dialog, median puzzle %.3f ms, mean %.3f ms\n",
                fileName, puzzles.size(), puzzles.size() < 2000 ? ", sampled" : "", AllowedCores(), Rounds(),
                finished, median * 1e3, Mean(ours) * 1e3);
    if (theirs.empty()) {
        std::printf("  libqqwing is not installed: no yardstick\n");
        return;
    }
    const double yardstickMedian = Median(theirs);
    state.counters["qqwing_median_ms"] = yardstickMedian * 1e3;
    state.counters["median_ratio"] = median / yardstickMedian;
    std::printf("  qqwing's solve() in this process, each puzzle right after ours: median puzzle %.3f ms, mean %.3f "
                "ms; median to median %.2f%s, mean to mean %.2f\n",
                yardstickMedian * 1e3, Mean(theirs) * 1e3, median / yardstickMedian, target ? " (target <= 3)" : "",
                Mean(ours) / Mean(theirs));
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("SolveToIterationLimit", BM_SolveToIterationLimit)
        ->Iterations(Rounds())
        ->Unit(benchmark::kMillisecond);
    struct Set {
        const char* file;
        bool sampled;
        bool target;
    };
    for (const Set& set : {Set{"qqwing_any_2000.txt", false, true}, Set{"17clue_2000.txt", true, false},
                           Set{"forum_hardest_1905_11plus_2000.txt", true, false}}) {
        benchmark::RegisterBenchmark((std::string("SolveSet/") + set.file).c_str(), BM_SolveSet, set.file,
                                     set.sampled, set.target)
            ->Iterations(Rounds())
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
