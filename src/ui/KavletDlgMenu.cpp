// The dialog's context menu, built in one place: groups of items separated
// by lines, in the order they show, each item with its shortcut.
#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "ui/KavletDlg.h"

namespace {

QAction* AddItem(QMenu& menu, const QString& text, const QList<QKeySequence>& keys, bool enabled)
{
    QAction* action = menu.addAction(text);
    action->setShortcuts(keys);
    // Qt hides shortcuts in context menus on some desktops.
    action->setShortcutVisibleInContextMenu(true);
    action->setEnabled(enabled);
    return action;
}

}  // namespace

void CKavletDlg::appendMenuItems(QMenu& menu)
{
    connect(AddItem(menu, QStringLiteral("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z)}, m_history.CanUndo()),
            &QAction::triggered, this, &CKavletDlg::undo);
    connect(AddItem(menu, QStringLiteral("&Redo"),
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                    m_history.CanRedo()),
            &QAction::triggered, this, &CKavletDlg::redo);
    menu.addSeparator();
    connect(AddItem(menu, QStringLiteral("&Copy board"), {QKeySequence(Qt::CTRL | Qt::Key_C)}, true),
            &QAction::triggered, this, &CKavletDlg::copyBoard);
    connect(AddItem(menu, QStringLiteral("&Paste board"), {QKeySequence(Qt::CTRL | Qt::Key_V)}, true),
            &QAction::triggered, this, &CKavletDlg::pasteBoard);
    menu.addSeparator();
    connect(AddItem(menu, QStringLiteral("Chec&k puzzle"), {QKeySequence(Qt::CTRL | Qt::Key_K)}, true),
            &QAction::triggered, this, &CKavletDlg::checkPuzzle);
    connect(AddItem(menu, QStringLiteral("Show &solution"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K)}, true),
            &QAction::triggered, this, &CKavletDlg::showSolution);
    // The About entry stays last, after its separator.
    menu.addSeparator();
    connect(menu.addAction(QStringLiteral("&About Kavlet...")), &QAction::triggered, this, &CKavletDlg::showAbout);
}

void CKavletDlg::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // Qt would otherwise drop a separator next to a disabled item's edge.
    menu.setSeparatorsCollapsible(false);
    appendMenuItems(menu);
    menu.exec(event->globalPos());
}
