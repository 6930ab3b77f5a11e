// The logical solver in the dialog: Hint in two stages (the technique and
// its house, then the whole step with its cells lit), Apply hint as one undo
// step, Rate puzzle, the candidates drawn in the empty cells, and Generate
// by level with the symmetry chosen for the session.
#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "model/Texts.h"
#include "ui/KavletDlg.h"

namespace {

const Level kLevels[] = {Level::Easy, Level::Medium, Level::Hard, Level::Fiendish, Level::Diabolical};

struct SymmetryItem {
    Symmetry symmetry;
    const char* text;
};
const SymmetryItem kSymmetries[] = {
    {Symmetry::Rotate180, text::kMenuRotate180}, {Symmetry::Rotate90, text::kMenuRotate90},
    {Symmetry::Mirror, text::kMenuMirror},       {Symmetry::Diagonal, text::kMenuDiagonal},
    {Symmetry::None, text::kMenuNoSymmetry},
};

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
    for (const Level level : kLevels) {
        QAction* action = m_levelMenu->addAction(QString::fromUtf8(LevelName(level)));
        connect(action, &QAction::triggered, this, [this, level] { generateByLevel(level); });
    }
    m_levelMenu->addSeparator();
    QMenu* symmetries = m_levelMenu->addMenu(QString::fromUtf8(text::kMenuSymmetry));
    auto* group = new QActionGroup(this);
    for (const SymmetryItem& item : kSymmetries) {
        QAction* action = symmetries->addAction(QString::fromUtf8(item.text));
        action->setCheckable(true);
        action->setChecked(item.symmetry == m_session.ChosenSymmetry());
        group->addAction(action);
        const Symmetry symmetry = item.symmetry;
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
    perform([this] { m_session.Hint(); });
}

void CKavletDlg::applyHint()
{
    perform([this] { m_session.ApplyHint(); });
}

void CKavletDlg::ratePuzzle()
{
    perform([this] { m_session.Rate(); });
}

void CKavletDlg::showCandidates(bool shown)
{
    perform([this, shown] { m_session.ShowCandidates(shown); });
}

void CKavletDlg::generateByLevel(Level level)
{
    perform([this, level] { m_session.GenerateByLevel(level); });
}
