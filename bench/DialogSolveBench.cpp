// "GO - Solve" through the real dialog against the same solve on the
// in-memory dialog, on a puzzle whose search runs to the iteration limit
// (20003 iterations). The dialog is shown on the offscreen platform, so its
// cells really repaint while the search runs; the difference between the two
// is what the widgets cost. The trace goes to a temporary folder pair.
// KAVLET_BENCH_QUICK=1: one solve of each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "WorkDir.h"
#include "commands/Solve.h"
#include "ui/KavletDlg.h"
#include "controls/TextControls.h"

namespace {

// 17 givens; the exhaustive search behind it needs far more than 20003
// iterations, whatever order the clock gives the candidates.
constexpr char kLimitPuzzle[] =
    ".................1.....2.3......3.2...1.4......5....6..3......4.7..8...962...7...";
constexpr char kTooManyTrials[] = "Err.No.5: Too many trials.>10";

bool Quick()
{
    const char* quick = std::getenv("KAVLET_BENCH_QUICK");
    return quick && *quick && std::string(quick) != "0";
}

void EnterPuzzle(DialogControls& dialog)
{
    for (int i = 0; i < 81; ++i) {
        const char ch = kLimitPuzzle[i];
        dialog.Cells().At(i / 9, i % 9).SetText(ch == '.' ? std::string("0") : std::string(1, ch));
    }
}

// One solve through the " GO - Solve" button, and the paints it leaves
// pending, which the user waits for as well.
void SolveInDialog(QPushButton& go)
{
    go.click();
    QCoreApplication::processEvents();
}

void BM_SolveInDialog(benchmark::State& state, CKavletDlg* dialog)
{
    auto* go = dialog->findChild<QPushButton*>(QStringLiteral("1004"));
    for (auto _ : state) {
        state.PauseTiming();
        EnterPuzzle(*dialog);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        SolveInDialog(*go);
    }
    state.SetLabel(dialog->Message().GetText());
}

void BM_SolveInMemory(benchmark::State& state)
{
    TextDialog dialog;
    for (auto _ : state) {
        state.PauseTiming();
        EnterPuzzle(dialog);
        state.ResumeTiming();
        Solve(dialog);
    }
    state.SetLabel(dialog.message.Text());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    ScopedWorkDir workDir;

    CKavletDlg dialog;
    dialog.show();
    QCoreApplication::processEvents();

    // Both must run to the limit, or they time different searches.
    TextDialog check;
    EnterPuzzle(check);
    Solve(check);
    EnterPuzzle(dialog);
    SolveInDialog(*dialog.findChild<QPushButton*>(QStringLiteral("1004")));
    if (check.message.Text() != kTooManyTrials || dialog.Message().GetText() != kTooManyTrials) {
        std::fprintf(stderr, "the puzzle did not run to the iteration limit: \"%s\" / \"%s\"\n",
                     check.message.Text().c_str(), dialog.Message().GetText().c_str());
        return 1;
    }

    auto* inDialog = benchmark::RegisterBenchmark("SolveToLimit/dialog", BM_SolveInDialog, &dialog);
    auto* inMemory = benchmark::RegisterBenchmark("SolveToLimit/memory", BM_SolveInMemory);
    for (auto* bench : {inDialog, inMemory}) {
        bench->Unit(benchmark::kMillisecond);
        if (Quick())
            bench->Iterations(1);
        else
            bench->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(1.0);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
