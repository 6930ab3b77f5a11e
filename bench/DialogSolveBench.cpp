// "GO - Solve" through the real dialog against the same solve on the
// in-memory dialog, alternated solve by solve so that both meet the same
// load, printed as a ratio of medians: on a puzzle whose search runs to the
// iteration limit (20003 iterations) and on one of about 300 iterations.
// The dialog is shown on the offscreen platform, so its cells really
// repaint; the difference between the two is what the widgets cost. The
// trace goes to a temporary folder pair. Then "Check puzzle" through the
// dialog, the board set included, per puzzle of a sample of the qqwing set.
// KAVLET_BENCH_QUICK=1: three rounds.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BoardTexts.h"
#include "BenchTiming.h"
#include "Puzzles.h"
#include "WorkDir.h"
#include "commands/Solve.h"
#include "commands/CheckPuzzle.h"
#include "controls/TextControls.h"
#include "ui/KavletDlg.h"
#include "model/Texts.h"

namespace {

constexpr int kAboutIterations = 300;

bool g_failed = false;

// One solve through the " GO - Solve" button, and the paints it leaves
// pending, which the user waits for as well.
double SolveInDialog(CKavletDlg& dialog, QPushButton& go, const std::string& puzzle)
{
    EnterBoard(dialog, puzzle);
    QCoreApplication::processEvents();
    const Clock::time_point start = Clock::now();
    go.click();
    QCoreApplication::processEvents();
    return SecondsSince(start);
}

double SolveInMemory(TextDialog& dialog, const std::string& puzzle)
{
    EnterBoard(dialog, puzzle);
    const Clock::time_point start = Clock::now();
    Solve(dialog);
    return SecondsSince(start);
}

// The board set on the dialog, then "Check puzzle" through its action, and
// the paints both leave pending.
double CheckInDialog(CKavletDlg& dialog, QAction& check, const std::string& puzzle)
{
    const Clock::time_point start = Clock::now();
    EnterBoard(dialog, puzzle);
    check.trigger();
    QCoreApplication::processEvents();
    return SecondsSince(start);
}

QAction* CheckAction(CKavletDlg& dialog)
{
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_K))
            return action;
    }
    return nullptr;
}

void BM_CheckInDialog(benchmark::State& state, CKavletDlg* dialog)
{
    QAction* check = CheckAction(*dialog);
    std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt"));
    puzzles.resize(std::min<size_t>(puzzles.size(), Quick() ? 5 : 100));
    if (!check || puzzles.empty()) {
        g_failed = true;
        state.SkipWithError("no Check puzzle action or no puzzles");
        return;
    }
    CheckInDialog(*dialog, *check, puzzles.front());
    if (dialog->Message().GetText() != text::CheckText(1, kCheckCap - 1)) {
        g_failed = true;
        state.SkipWithError("Check puzzle did not find the one solution");
        return;
    }
    std::vector<double> perPuzzle;
    for (auto _ : state) {
        for (const std::string& puzzle : puzzles)
            perPuzzle.push_back(CheckInDialog(*dialog, *check, puzzle));
    }
    const double m = Median(perPuzzle);
    state.counters["check_ms"] = m * 1e3;
    std::printf("Check puzzle through the dialog, board set included (%zu puzzles, %d cores, %zu checks): median "
                "%.3f ms (target <= 2)\n",
                puzzles.size(), AllowedCores(), perPuzzle.size(), m * 1e3);
}

// The last iteration number of the trace the last solve wrote.
int Iterations(const ScopedWorkDir& dir)
{
    const std::string trace = ReadFile(dir.DumpPath());
    const size_t at = trace.rfind("itteration: ");
    return at == std::string::npos ? -1 : std::atoi(trace.c_str() + at + 12);
}

// Of the first puzzles of the qqwing set, the one whose search takes
// closest to kAboutIterations iterations now.
std::string PuzzleOfAboutThreeHundredIterations(const ScopedWorkDir& dir)
{
    std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt"));
    puzzles.resize(std::min<size_t>(puzzles.size(), 200));
    std::string best;
    int bestDistance = 1 << 30;
    TextDialog dialog;
    for (const std::string& puzzle : puzzles) {
        SolveInMemory(dialog, puzzle);
        const int distance = std::abs(Iterations(dir) - kAboutIterations);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = puzzle;
        }
    }
    return best;
}

void BM_DialogAgainstMemory(benchmark::State& state, CKavletDlg* dialog, const ScopedWorkDir* dir,
                            const std::string& puzzle, const char* what)
{
    auto* go = dialog->findChild<QPushButton*>(QStringLiteral("1004"));
    TextDialog memory;
    // Both must run the same kind of search, or they time different things.
    SolveInMemory(memory, puzzle);
    SolveInDialog(*dialog, *go, puzzle);
    if (memory.message.Text() != dialog->Message().GetText()) {
        g_failed = true;
        state.SkipWithError("the dialog and the in-memory solve ended differently");
        return;
    }
    std::vector<double> inDialog, inMemory;
    std::vector<double> iterations;
    for (auto _ : state) {
        inDialog.push_back(SolveInDialog(*dialog, *go, puzzle));
        inMemory.push_back(SolveInMemory(memory, puzzle));
        iterations.push_back(Iterations(*dir));
    }
    const double d = Median(inDialog);
    const double m = Median(inMemory);
    state.counters["dialog_ms"] = d * 1e3;
    state.counters["memory_ms"] = m * 1e3;
    state.counters["ratio"] = d / m;
    std::printf("%s (%.0f iterations, %d cores, %zu rounds): dialog median %.3f ms, in memory %.3f ms, ratio %.2f%s\n",
                what, Median(iterations), AllowedCores(), inDialog.size(), d * 1e3, m * 1e3, d / m,
                memory.message.Text() == text::kTooManyTrials ? " (target <= 1.2)" : " (target <= 3)");
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ScopedWorkDir workDir;
    // The dialog keeps its board history in the work folder, not the home.
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(workDir.Parent() + "/state"));

    CKavletDlg dialog;
    dialog.show();
    QCoreApplication::processEvents();

    const std::string small = PuzzleOfAboutThreeHundredIterations(workDir);
    const int rounds = Quick() ? 3 : 15;
    benchmark::RegisterBenchmark("DialogAgainstMemory/IterationLimit", BM_DialogAgainstMemory, &dialog, &workDir,
                                 std::string(kLimitPuzzle), "at the iteration limit")
        ->Iterations(rounds)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("DialogAgainstMemory/About300Iterations", BM_DialogAgainstMemory, &dialog, &workDir,
                                 small, "about 300 iterations")
        ->Iterations(Quick() ? 3 : 41)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CheckInDialog", BM_CheckInDialog, &dialog)
        ->Iterations(Quick() ? 1 : 5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
