// The dialog's actions, made once: each with its keys, added to the dialog so
// that the keys work wherever the focus is in it, and listed in groups by the
// context menu. While an edit box has the focus, the board's own keys (undo,
// redo, copy, paste, check) are the edit box's, and so is any other key the
// edit box uses.
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "model/Texts.h"
#include "ui/KavletDlg.h"

namespace {

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

// The program's own key first, so the menu shows it, then whatever else the
// desktop binds to the standard key.
QList<QKeySequence> Keys(QList<QKeySequence> own, QKeySequence::StandardKey standard)
{
    for (const QKeySequence& key : QKeySequence::keyBindings(standard)) {
        if (!own.contains(key))
            own.append(key);
    }
    return own;
}

bool Matches(const QAction* action, const QKeySequence& key)
{
    for (const QKeySequence& shortcut : action->shortcuts()) {
        if (shortcut.matches(key) == QKeySequence::ExactMatch)
            return true;
    }
    return false;
}

}  // namespace

void CKavletDlg::createActions()
{
    const auto make = [this](const QString& text, const QList<QKeySequence>& keys, void (CKavletDlg::*slot)()) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        // Qt hides shortcuts in context menus on some desktops.
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        return action;
    };
    m_actions.undo = make(Text(text::kMenuUndo), Keys({QKeySequence(Qt::CTRL | Qt::Key_Z)}, QKeySequence::Undo),
                          &CKavletDlg::undo);
    m_actions.redo = make(Text(text::kMenuRedo),
                          Keys({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                               QKeySequence::Redo),
                          &CKavletDlg::redo);
    m_actions.copy = make(Text(text::kMenuCopyBoard), Keys({QKeySequence(Qt::CTRL | Qt::Key_C)}, QKeySequence::Copy),
                          &CKavletDlg::copyBoard);
    m_actions.paste = make(Text(text::kMenuPasteBoard),
                           Keys({QKeySequence(Qt::CTRL | Qt::Key_V)}, QKeySequence::Paste), &CKavletDlg::pasteBoard);
    m_actions.check = make(Text(text::kMenuCheckPuzzle), {QKeySequence(Qt::CTRL | Qt::Key_K)},
                           &CKavletDlg::checkPuzzle);
    m_actions.showSolution = make(Text(text::kMenuShowSolution), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)},
                                  &CKavletDlg::showSolution);
    // The commands of the buttons, on their usual keys; an edit box that
    // uses one of these keys keeps it (its own shortcut override).
    m_actions.load = make(Text(text::kMenuLoad), Keys({QKeySequence(Qt::CTRL | Qt::Key_O)}, QKeySequence::Open),
                          &CKavletDlg::loadBoards);
    m_actions.save = make(Text(text::kMenuSave), Keys({QKeySequence(Qt::CTRL | Qt::Key_S)}, QKeySequence::Save),
                          &CKavletDlg::saveBoard);
    m_actions.clear = make(Text(text::kMenuClear), Keys({QKeySequence(Qt::CTRL | Qt::Key_N)}, QKeySequence::New),
                           &CKavletDlg::clearGrid);
    m_actions.solve = make(Text(text::kMenuSolve), {QKeySequence(Qt::Key_F5)}, &CKavletDlg::solve);
    m_actions.generate = make(Text(text::kMenuGenerate), {QKeySequence(Qt::CTRL | Qt::Key_G)}, &CKavletDlg::generate);
    m_actions.help = make(Text(text::kMenuHelp), Keys({QKeySequence(Qt::Key_F1)}, QKeySequence::HelpContents),
                          &CKavletDlg::showHelp);
    m_actions.about = make(Text(text::kMenuAbout), {}, &CKavletDlg::showAbout);
    createHintActions();
    createPrintActions();
    updateActions();
}

void CKavletDlg::updateActions()
{
    m_actions.undo->setEnabled(m_session.CanUndo());
    m_actions.redo->setEnabled(m_session.CanRedo());
}

bool CKavletDlg::isEditBoxFocused() const
{
    QWidget* focus = focusWidget();
    auto* combo = qobject_cast<QComboBox*>(focus);
    return qobject_cast<QLineEdit*>(focus) || (combo && combo->isEditable());
}

bool CKavletDlg::event(QEvent* event)
{
    // A shortcut override that reaches the dialog came from the focused
    // control unclaimed; accepting it hands the key to that control.
    if (event->type() == QEvent::ShortcutOverride && isEditBoxFocused()) {
        const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : {m_actions.undo, m_actions.redo, m_actions.copy, m_actions.paste,
                                      m_actions.check, m_actions.showSolution}) {
            if (Matches(action, key)) {
                event->accept();
                return true;
            }
        }
    }
    return QDialog::event(event);
}

void CKavletDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // Qt would otherwise drop a separator next to a disabled item's edge.
    menu.setSeparatorsCollapsible(false);
    menu.addActions({m_actions.undo, m_actions.redo});
    menu.addSeparator();
    menu.addActions({m_actions.copy, m_actions.copyImage, m_actions.paste});
    menu.addSeparator();
    menu.addActions({m_actions.check, m_actions.showSolution});
    menu.addSeparator();
    menu.addActions({m_actions.load, m_actions.save, m_actions.clear, m_actions.solve, m_actions.generate});
    menu.addSeparator();
    addPrintItems(menu);
    menu.addSeparator();
    addHintItems(menu);
    // The About entry stays last, after its separator.
    menu.addSeparator();
    menu.addActions({m_actions.help, m_actions.about});
    menu.exec(event->globalPos());
}
