// The logical solver in the dialog: Hint in two stages (the technique and
// its house, then the whole step with its cells lit), Apply hint as one undo
// step, Rate puzzle, the candidates drawn in the empty cells, and Generate
// by level with the symmetry chosen for the session.
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QProgressDialog>
#include <QThread>

#include <atomic>
#include <memory>

#include "model/Texts.h"
#include "ui/KavletDlg.h"

namespace {

// The symmetry menu's order: the default first, none last.
const Symmetry kSymmetryMenu[] = {Symmetry::Rotate180, Symmetry::Rotate90, Symmetry::Mirror, Symmetry::Diagonal,
                                  Symmetry::None};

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

void CKavletDlg::createHintActions()
{
    const auto make = [this](const char* text, const QKeySequence& key) {
        auto* action = new QAction(QString::fromUtf8(text), this);
        action->setShortcut(key);
        action->setShortcutVisibleInContextMenu(true);
        addAction(action);
        return action;
    };
    m_actions.hint = make(text::kMenuHint, QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(m_actions.hint, &QAction::triggered, this, &CKavletDlg::hint);
    m_actions.applyHint = make(text::kMenuApplyHint, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    connect(m_actions.applyHint, &QAction::triggered, this, &CKavletDlg::applyHint);
    m_actions.rate = make(text::kMenuRatePuzzle, QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(m_actions.rate, &QAction::triggered, this, &CKavletDlg::ratePuzzle);
    m_actions.candidates = make(text::kMenuShowCandidates, QKeySequence(Qt::CTRL | Qt::Key_M));
    m_actions.candidates->setCheckable(true);
    connect(m_actions.candidates, &QAction::toggled, this, &CKavletDlg::showCandidates);

    m_levelMenu = new QMenu(QString::fromUtf8(text::kMenuGenerateByLevel), this);
    for (const LevelRow& row : kLevelRows) {
        if (!row.target)
            continue;
        const Level level = row.level;
        QAction* action = m_levelMenu->addAction(QString::fromUtf8(row.name));
        connect(action, &QAction::triggered, this, [this, level] { generateByLevel(level); });
    }
    m_levelMenu->addSeparator();
    QMenu* symmetries = m_levelMenu->addMenu(QString::fromUtf8(text::kMenuSymmetry));
    auto* group = new QActionGroup(this);
    for (const Symmetry symmetry : kSymmetryMenu) {
        QAction* action = symmetries->addAction(QString::fromUtf8(SymmetryMenuText(symmetry)));
        action->setCheckable(true);
        action->setChecked(symmetry == m_session.ChosenSymmetry());
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, symmetry] { m_session.SetSymmetry(symmetry); });
    }
}

void CKavletDlg::addHintItems(QMenu& menu)
{
    menu.addActions({m_actions.hint, m_actions.applyHint, m_actions.rate, m_actions.candidates});
    menu.addMenu(m_levelMenu);
}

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

void CKavletDlg::showCandidates(bool shown)
{
    perform([this, shown] { m_session.ShowCandidates(shown); });
}

void CKavletDlg::generateByLevel(Level level)
{
    perform([this, level] { m_session.GenerateByLevel(level); });
}
