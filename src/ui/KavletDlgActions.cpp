// The dialog's actions, made once from one table: each with its text, its
// keys and what it does, added to the dialog so that the keys work wherever
// the focus is in it. The menu bar and the context menu list the same
// actions; the help window and the buttons' tooltips read their texts and
// keys from them, so a key is written once. While an edit box has the
// focus, the board's own keys (undo, redo, copy, paste, check) are the edit
// box's, and so is any other key the edit box uses.
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>

#include "model/Texts.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlg.h"
#include "ui/KavletHelp.h"

namespace {

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

// The program's own key first, so the menus show it, then whatever else the
// desktop binds to the standard key.
QList<QKeySequence> Keys(QList<QKeySequence> own, QKeySequence::StandardKey standard)
{
    if (standard == QKeySequence::UnknownKey)
        return own;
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

// "Show solution" for "Show &solution", "Load" for "&Load...".
QString Plain(const QAction* action)
{
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text;
}

QString KeysOf(const QAction* action)
{
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys << key.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

// The lines of a menu's items, a submenu's items after it, named by the
// path to them ("Generate by level > Hard").
void AddLines(QList<HelpLine>& lines, const QList<QAction*>& items, const QString& path)
{
    for (const QAction* item : items) {
        if (!item || item->isSeparator())
            continue;
        const QString name = path.isEmpty() ? Plain(item) : path + QStringLiteral(" > ") + Plain(item);
        lines.append({KeysOf(item), name, item->statusTip()});
        if (item->menu())
            AddLines(lines, item->menu()->actions(), name);
    }
}

// What the givens of each symmetry keep, in the menu's order: the default
// first, none last.
struct SymmetryItem {
    Symmetry symmetry;
    const char* what;
};
const SymmetryItem kSymmetryMenu[] = {
    {Symmetry::Rotate180, "The givens stay when the grid is turned half round"},
    {Symmetry::Rotate90, "The givens stay when the grid is turned a quarter round"},
    {Symmetry::Mirror, "The givens stay when the grid is mirrored left to right"},
    {Symmetry::Diagonal, "The givens stay when the grid is mirrored in its main diagonal"},
    {Symmetry::None, "No symmetry"},
};

}  // namespace

void CKavletDlg::createActions()
{
    // An edit box keeps these keys while it has the focus.
    enum Box { Any, EditBoxKeeps };
    struct Row {
        QAction* Actions::*action;
        const char* text;
        const char* what;
        QList<QKeySequence> keys;
        QKeySequence::StandardKey standard;
        void (CKavletDlg::*slot)();
        Box box;
    };
    using K = QKeySequence;
    const Row rows[] = {
        {&Actions::undo, text::kMenuUndo, "Undo the last change of the board; at start, bring back the last board",
         {K(Qt::CTRL | Qt::Key_Z)}, K::Undo, &CKavletDlg::undo, EditBoxKeeps},
        {&Actions::redo, text::kMenuRedo, "Redo what was undone",
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), K(Qt::CTRL | Qt::Key_Y)}, K::Redo, &CKavletDlg::redo, EditBoxKeeps},
        {&Actions::copy, text::kMenuCopyBoard, "Copy the board as one line of text", {K(Qt::CTRL | Qt::Key_C)},
         K::Copy, &CKavletDlg::copyBoard, EditBoxKeeps},
        {&Actions::copyImage, text::kMenuCopyBoardImage, "Copy the board's picture and its line of text together",
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, K::UnknownKey, &CKavletDlg::copyBoardImage, Any},
        {&Actions::paste, text::kMenuPasteBoard, "Paste a board from its text", {K(Qt::CTRL | Qt::Key_V)}, K::Paste,
         &CKavletDlg::pasteBoard, EditBoxKeeps},
        {&Actions::check, text::kMenuCheckPuzzle, "Count the puzzle's solutions exactly", {K(Qt::CTRL | Qt::Key_K)},
         K::UnknownKey, &CKavletDlg::checkPuzzle, EditBoxKeeps},
        {&Actions::showSolution, text::kMenuShowSolution, "Fill in the first solution",
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_K)}, K::UnknownKey, &CKavletDlg::showSolution, EditBoxKeeps},
        // The commands of the buttons, on their usual keys; an edit box that
        // uses one of these keys keeps it (its own shortcut override).
        {&Actions::load, text::kMenuLoad, "Load a board from one or more text files", {K(Qt::CTRL | Qt::Key_O)},
         K::Open, &CKavletDlg::loadBoards, Any},
        {&Actions::save, text::kMenuSave, "Save the board to a text file", {K(Qt::CTRL | Qt::Key_S)}, K::Save,
         &CKavletDlg::saveBoard, Any},
        {&Actions::clear, text::kMenuClear, "Empty every cell", {K(Qt::CTRL | Qt::Key_N)}, K::New,
         &CKavletDlg::clearGrid, Any},
        {&Actions::solve, text::kMenuSolve,
         "Solve the board, showing the search, and count its solutions up to 1008", {K(Qt::Key_F5)}, K::UnknownKey,
         &CKavletDlg::solve, Any},
        {&Actions::generate, text::kMenuGenerate, "Make a puzzle from the seed, the mode and the %",
         {K(Qt::CTRL | Qt::Key_G)}, K::UnknownKey, &CKavletDlg::generate, Any},
        {&Actions::print, text::kMenuPrint, "A preview of the board's page, then the system's print dialog",
         {K(Qt::CTRL | Qt::Key_P)}, K::Print, &CKavletDlg::printBoard, Any},
        {&Actions::exportPdf, text::kMenuExportPdf, "The same page written to a PDF file",
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}, K::UnknownKey, &CKavletDlg::exportPdf, Any},
        {&Actions::hint, text::kMenuHint, "The technique to look for; again, the whole step with its cells",
         {K(Qt::CTRL | Qt::Key_H)}, K::UnknownKey, &CKavletDlg::hint, Any},
        {&Actions::applyHint, text::kMenuApplyHint, "Place the digit the next step leads to",
         {K(Qt::CTRL | Qt::SHIFT | Qt::Key_H)}, K::UnknownKey, &CKavletDlg::applyHint, Any},
        {&Actions::rate, text::kMenuRatePuzzle, "The puzzle's level, score and hardest technique",
         {K(Qt::CTRL | Qt::Key_R)}, K::UnknownKey, &CKavletDlg::ratePuzzle, Any},
        {&Actions::candidates, text::kMenuShowCandidates, "Show the candidates in the empty cells, or hide them",
         {K(Qt::CTRL | Qt::Key_M)}, K::UnknownKey, &CKavletDlg::showCandidates, Any},
        {&Actions::help, text::kMenuHelp, "This list of keys and commands", {K(Qt::Key_F1)}, K::HelpContents,
         &CKavletDlg::showHelp, Any},
        {&Actions::about, text::kMenuAbout, "The program's name and version", {}, K::UnknownKey,
         &CKavletDlg::showAbout, Any},
        {&Actions::exit, text::kMenuExit, "Close Kavlet", {}, K::UnknownKey, &CKavletDlg::reject, Any},
    };
    for (const Row& row : rows) {
        auto* action = new QAction(Text(row.text), this);
        action->setShortcuts(Keys(row.keys, row.standard));
        action->setStatusTip(Text(row.what));
        // Qt hides shortcuts in context menus on some desktops.
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, row.slot);
        addAction(action);
        m_actions.*row.action = action;
        if (row.box == EditBoxKeeps)
            m_editBoxKeys.append(action);
    }
    m_actions.candidates->setCheckable(true);
    createLevelMenu();
    addMenuBar();
    updateActions();
}

void CKavletDlg::createLevelMenu()
{
    m_levelMenu = new QMenu(Text(text::kMenuGenerateByLevel), this);
    m_levelMenu->menuAction()->setStatusTip(
        QStringLiteral("A minimal puzzle of a level from the seed, in the symmetry chosen"));
    int i = 0;
    for (const LevelRow& row : kLevelRows) {
        if (!row.target)
            continue;
        const Level level = row.level;
        QAction* action = m_levelMenu->addAction(QStringLiteral("&") + Text(row.name));
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + i)));
        action->setShortcutVisibleInContextMenu(true);
        action->setStatusTip(QStringLiteral("Generate a %1 puzzle").arg(Text(row.name)));
        connect(action, &QAction::triggered, this, [this, level] { generateByLevel(level); });
        addAction(action);
        m_actions.levels[i++] = action;
    }
    m_levelMenu->addSeparator();
    QMenu* symmetries = m_levelMenu->addMenu(Text(text::kMenuSymmetry));
    symmetries->menuAction()->setStatusTip(QStringLiteral("What the givens keep, for the rest of the session"));
    auto* group = new QActionGroup(this);
    for (const SymmetryItem& item : kSymmetryMenu) {
        QAction* action = symmetries->addAction(Text(SymmetryMenuText(item.symmetry)));
        action->setStatusTip(Text(item.what));
        action->setCheckable(true);
        action->setChecked(item.symmetry == m_session.ChosenSymmetry());
        group->addAction(action);
        const Symmetry symmetry = item.symmetry;
        connect(action, &QAction::triggered, this, [this, symmetry] { m_session.SetSymmetry(symmetry); });
    }
}

QList<QPair<QString, QList<QAction*>>> CKavletDlg::barMenus() const
{
    const Actions& a = m_actions;
    // nullptr is a separator.
    return {
        {Text(text::kMenuBarPuzzle),
         {a.load, a.save, a.clear, nullptr, a.generate, m_levelMenu->menuAction(), nullptr, a.print, a.exportPdf,
          nullptr, a.exit}},
        {Text(text::kMenuBarEdit), {a.undo, a.redo, nullptr, a.copy, a.copyImage, a.paste}},
        {Text(text::kMenuBarSolve),
         {a.solve, a.check, a.showSolution, nullptr, a.hint, a.applyHint, a.rate}},
        {Text(text::kMenuBarView), {a.candidates}},
        {Text(text::kMenuBarHelp), {a.help, nullptr, a.about}},
    };
}

QList<QAction*> CKavletDlg::contextItems() const
{
    const Actions& a = m_actions;
    // nullptr is a separator; About stays last, after its separator.
    return {a.undo,     a.redo,     nullptr,      a.copy, a.copyImage, a.paste,   nullptr, a.check,
            a.showSolution, nullptr, a.load,      a.save, a.clear,     a.solve,   a.generate, nullptr,
            a.print,    a.exportPdf, nullptr,     a.hint, a.applyHint, a.rate,    a.candidates,
            m_levelMenu->menuAction(), nullptr, a.help, a.about};
}

void CKavletDlg::addMenuBar()
{
    m_menuBar = new QMenuBar(this);
    for (const auto& [title, items] : barMenus()) {
        QMenu* menu = m_menuBar->addMenu(title);
        for (QAction* item : items) {
            if (item)
                menu->addAction(item);
            else
                menu->addSeparator();
        }
    }
    // The bar stands above the board, whose controls keep their places
    // below it.
    const int height = m_menuBar->sizeHint().height();
    m_menuBar->setGeometry(0, 0, width(), height);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != m_menuBar && !child->isWindow())
            child->move(child->x(), child->y() + height);
    }
    setFixedSize(width(), this->height() + height);
    // The buttons' tooltips say what their command does and its keys.
    using namespace ControlId;
    const QPair<int, QAction*> buttons[] = {{kSolve, m_actions.solve}, {kSave, m_actions.save},
                                            {kClear, m_actions.clear}, {kLoad, m_actions.load},
                                            {kGenerate, m_actions.generate}};
    for (const auto& [id, action] : buttons)
        control(id)->setToolTip(ToolTipOf(action));
}

QString CKavletDlg::ToolTipOf(const QAction* action)
{
    const QString keys = KeysOf(action);
    return keys.isEmpty() ? action->statusTip() : QStringLiteral("%1 (%2)").arg(action->statusTip(), keys);
}

QList<HelpSection> CKavletDlg::helpSections() const
{
    // The board's own keys belong to no action.
    QList<HelpSection> sections = {{QStringLiteral("The board"),
                                    {{QStringLiteral("1 to 9"), QString(), QStringLiteral("enter the digit in the focused cell")},
                                     {QStringLiteral("0, Delete, Backspace"), QString(), QStringLiteral("empty the focused cell")},
                                     {QStringLiteral("Space, Enter, a click"), QString(),
                                      QStringLiteral("step the focused cell's digit up by one")},
                                     {QStringLiteral("Arrow keys"), QString(), QStringLiteral("move to the neighbouring cell")},
                                     {QStringLiteral("Tab, Shift+Tab"), QString(), QStringLiteral("move between the controls")},
                                     {QStringLiteral("Escape, Exit"), QString(),
                                      QStringLiteral("close Kavlet; Enter in an edit box does too")}},
                                    QString()}};
    for (const auto& [title, items] : barMenus()) {
        HelpSection section{QStringLiteral("The %1 menu").arg(QString(title).remove(QLatin1Char('&'))), {}, {}};
        AddLines(section.lines, items, QString());
        sections.append(section);
    }
    QStringList context;
    for (const QAction* item : contextItems()) {
        if (item)
            context << Plain(item);
    }
    sections.append({QStringLiteral("The context menu"), {},
                     QStringLiteral("Right-click the dialog outside the edit boxes for the same commands: %1. "
                                    "While an edit box has the focus, the keys it uses are its own.")
                         .arg(context.join(QStringLiteral(", ")))});
    return sections;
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
        for (const QAction* action : m_editBoxKeys) {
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
    for (QAction* item : contextItems()) {
        if (item)
            menu.addAction(item);
        else
            menu.addSeparator();
    }
    menu.exec(event->globalPos());
}
