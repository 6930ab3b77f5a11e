// The bookkeeping around one command of the dialog, without Qt: the session
// steps a cell (a command that costs next to nothing) with the snapshots
// before and after it, the cells' kinds, the step kept by the history with
// its line appended to the history file (a real file in a temporary folder),
// and the cells' looks (conflicts, descriptions) followed. Each iteration is one cell step on a board of 30
// digits; the history is full (1000 steps), as after a long session, and
// the file is written whole again every 2000 events, as in the dialog.
// Reports the median and the slowest iteration; the aim is a median below
// 1 ms. A second benchmark times the start of a run on a full history file.
// KAVLET_BENCH_QUICK=1: a small sample.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardTexts.h"
#include "WorkDir.h"
#include "board/CellText.h"
#include "controls/TextControls.h"
#include "session/KeptHistory.h"
#include "session/Session.h"

namespace {

bool Quick()
{
    const char* quick = std::getenv("KAVLET_BENCH_QUICK");
    return quick && *quick && std::string(quick) != "0";
}

using Clock = std::chrono::steady_clock;

void BM_CommandBookkeeping(benchmark::State& state)
{
    ScopedWorkDir dir;
    TextDialog dialog;
    EnterBoard(dialog, "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..");
    Session session(dialog);
    session.FollowBoard();
    session.OpenHistory(dir.Parent() + "/state/kavlet",
                        [](const std::string& notice) { std::fprintf(stderr, "%s\n", notice.c_str()); });
    std::vector<double> micros;
    int n = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        // The command: one cell stepped, as a click does.
        session.StepCell(n++ % 81);
        benchmark::DoNotOptimize(session.Looks().At(0));
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["slowest_us"] = micros.back();
    state.counters["kept_in_file"] = session.History().Kept() ? 1 : 0;
}

// The start of a run on a full history file (1000 steps): the file read,
// replayed, rewritten without its redo side and locked.
void BM_StartOnAFullHistory(benchmark::State& state)
{
    ScopedWorkDir dir;
    const std::string folder = dir.Parent() + "/state/kavlet";
    TextDialog dialog;
    EnterBoard(dialog, "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..");
    const CellKind kinds[81] = {};
    const BoardSnapshot start = TakeSnapshot(dialog, kinds);
    const auto ignore = [](const std::string&) {};
    {
        KeptHistory history;
        history.Open(folder, start, ignore);
        for (int n = 0; n < 1000; ++n) {
            const BoardSnapshot before = TakeSnapshot(dialog, kinds);
            StepCell(n % 81, dialog.Cells());
            history.Record(before, TakeSnapshot(dialog, kinds));
        }
    }
    for (auto _ : state) {
        KeptHistory history;
        history.Open(folder, start, ignore);
        benchmark::DoNotOptimize(history.UndoCount());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("CommandBookkeeping/CellStep", BM_CommandBookkeeping)
        ->Iterations(Quick() ? 200 : 20000)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("StartOnAFullHistory", BM_StartOnAFullHistory)
        ->Iterations(Quick() ? 2 : 20)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
