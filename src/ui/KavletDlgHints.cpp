// The logical solver in the dialog: Hint in two stages (the technique and
// its house, then the whole step with its cells lit), Apply hint as one undo
// step, Rate puzzle, the candidates drawn in the empty cells, and Generate
// by level with the symmetry chosen for the session.
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>

#include <atomic>
#include <memory>

#include "model/Texts.h"
#include "ui/KavletDlg.h"

namespace {

// How long Sudoku Explainer's rating runs before a progress box offers to
// stop it.
constexpr int kRateQuietMs = 500;

// Rates on a worker thread so that the dialog keeps drawing; its input waits
// for the rating, and after kRateQuietMs a modal box with a busy bar and
// Cancel (or Esc) stops it, the rating then Cancelled.
SeRating RateOnWorker(QWidget* parent, const Luach& board)
{
    std::atomic<bool> cancel{false};
    SeRating result;
    std::unique_ptr<QThread> worker(QThread::create([&] { result = RateSe(board, nullptr, &cancel); }));
    worker->start();
    QElapsedTimer clock;
    clock.start();
    while (!worker->wait(QDeadlineTimer(15)) && clock.elapsed() < kRateQuietMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!worker->isFinished()) {
        QProgressDialog progress(QString::fromUtf8(text::kRateProgress), QString::fromUtf8(text::kRateCancel), 0, 0,
                                 parent);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        QObject::connect(&progress, &QProgressDialog::canceled, [&cancel] { cancel = true; });
        QObject::connect(worker.get(), &QThread::finished, &progress, &QProgressDialog::reset);
        if (!worker->isFinished())
            progress.exec();
    }
    worker->wait();
    return result;
}

}  // namespace

void CKavletDlg::hint()
{
    HintShown shown;
    perform([this, &shown] { shown = m_session.Hint(); });
    tellInHintPanel(shown.panel.empty() ? m_message.GetText() : shown.panel, true);
}

void CKavletDlg::applyHint()
{
    HintShown shown;
    perform([this, &shown] { shown = m_session.ApplyHint(); });
    if (hintPanelOpen())
        tellInHintPanel(shown.panel.empty() ? m_message.GetText() : shown.panel, false);
}

void CKavletDlg::ratePuzzle()
{
    perform([this] { m_session.Rate([this](const Luach& board) { return RateOnWorker(this, board); }); });
}

void CKavletDlg::showCandidates()
{
    perform([this] { m_session.ShowCandidates(m_actions.candidates->isChecked()); });
}

void CKavletDlg::generateByLevel(Level level)
{
    perform([this, level] { m_session.GenerateByLevel(level); });
}
