// The main dialog: the 81 cell buttons that hold the board between commands,
// the command buttons, the edit boxes and the mode list at their fixed
// places, and the commands wired to them. It is the control surface the
// commands work on; every control's objectName is its control ID
// (ui/ControlIds.h). What a command means for the board's memory is the
// session's to say (session/Session.h): the dialog forwards each command and
// draws the looks the session gives.
#pragma once

#include <QDialog>
#include <QByteArray>
#include <QIcon>
#include <QList>
#include <QPair>
#include <functional>
#include <string>

#include "controls/Controls.h"
#include "logic/Levels.h"
#include "session/Session.h"
#include "ui/CellColours.h"
#include "ui/KavletDlgControls.h"
#include "ui/KavletDlgFiles.h"
#include "ui/KavletHelp.h"

class CMyImages;
class QAction;
class QMenu;
class QPaintDevice;
class QPainter;
class QPlainTextEdit;
class QMenuBar;
class QPushButton;

class CKavletDlg : public QDialog, public DialogControls {
    Q_OBJECT

public:
    explicit CKavletDlg(QWidget* parent = nullptr);
    ~CKavletDlg() override;

    Control& Message() override { return m_message; }
    Control& FilledCells() override { return m_filledCells; }
    Control& Solutions() override { return m_solutions; }
    Control& Percent() override { return m_percent; }
    Control& Seed() override { return m_seed; }
    ListControl& Mode() override;
    CellButtons& Cells() override { return m_cellButtons; }
    void Alert(const std::string& text) override;

protected:
    // Enter clicks the focused push button and, from any other control,
    // accepts (closes) the dialog.
    void keyPressEvent(QKeyEvent* event) override;
    // KavletDlgActions.cpp: the same actions as the menu bar, in groups.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // KavletDlgActions.cpp: the board's keys are an edit box's own while it
    // has the focus.
    bool event(QEvent* event) override;
    // A new palette brings new colours for the cells.
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    // KavletDlgCommands.cpp: each command as one undo step.
    void stepCell(int id);
    void typeCellValue(int id, int value);
    void solve();
    void clearGrid();
    void generate();
    void loadBoards();
    void saveBoard();
    void copyBoard();
    void pasteBoard();
    void checkPuzzle();
    void showSolution();
    void showAbout();
    void showHelp();
    // KavletDlgHints.cpp: the logical solver's commands.
    void hint();
    void applyHint();
    void ratePuzzle();
    void showCandidates();
    void generateByLevel(Level level);
    // KavletDlgHistory.cpp.
    void undo();
    void redo();
    // KavletDlgPrint.cpp: the board on paper and as a picture.
    void printBoard();
    void exportPdf();
    void copyBoardImage();

private:
    // KavletDlgLayout.cpp: the controls in tab order, at their places.
    void buildControls();
    QPushButton* commandButton(int id) const;
    QWidget* control(int id) const;
    // The button of cell i (0..80, row by row).
    QPushButton* cellButton(int i) const { return m_cellWidgets[i]; }
    void bindControls();
    void connectCommands();
    void initDialog();
    void moveCellFocus(int id, int rows, int cols);

    // KavletDlgActions.cpp: every command an action made once from one
    // table, with its text, its keys and what it does, on the dialog so the
    // keys work anywhere in it; the menu bar and the context menu list the
    // same actions, and the help window and the buttons' tooltips read them.
    void createActions();
    void createLevelMenu();
    void addMenuBar();
    // The menus of the bar with their items, and the context menu's items;
    // nullptr for a separator.
    QList<QPair<QString, QList<QAction*>>> barMenus() const;
    QList<QAction*> contextItems() const;
    // KavletDlgHintPanel.cpp: the panel beside the board that tells a hint
    // in full; open or closed as it was when Kavlet last closed.
    void restoreHintPanel();
    bool hintPanelOpen() const;
    void openHintPanel();
    // Puts text in the panel, opening it first when open asks for that.
    void tellInHintPanel(const std::string& text, bool open);
    void closeHintPanel();
    // KavletDlgPrint.cpp: the board's page, drawn for the printer and the PDF.
    void paintBoardPage(QPainter& painter, const QPaintDevice& device);
    QByteArray boardPagePdf();
    void updateActions();
    bool isEditBoxFocused() const;
    // "Load a board from one or more text files (Ctrl+O)".
    static QString ToolTipOf(const QAction* action);
    // What the help window lists: the board's keys, the menus, the context
    // menu.
    QList<HelpSection> helpSections() const;

    // KavletDlgHistory.cpp: a session command with the texts it writes
    // held until it ends, then the looks it leaves drawn.
    void perform(const std::function<void()>& command);

    // KavletDlgLooks.cpp: the cells drawn by their looks, the colours they
    // paint with, the message's tooltip.
    void drawLooks();
    // The looks around the focused cell follow the focus.
    void followFocus(QWidget* focused);
    void applyCellStyle();  // the cells' colours from the palette

    // KavletDlgNames.cpp: what assistive technology reads, the tooltips,
    // and the seed box that selects its text on a click.
    void nameControls();

    PaintThrottle m_throttle;
    EditControl m_percent;
    EditControl m_seed;
    EditControl m_message;
    EditControl m_filledCells;
    EditControl m_solutions;
    CMyImages* m_mode = nullptr;
    ButtonControl m_cells[9][9];
    QPushButton* m_cellWidgets[81] = {};
    CellButtons m_cellButtons;
    QIcon m_icon;
    KavletFileChooser m_files;
    CellColours m_cellColours;
    Session m_session{*this};
    QMenu* m_levelMenu = nullptr;
    QWidget* m_hintPanel = nullptr;  // while the hint panel is open
    QPlainTextEdit* m_hintText = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QList<QAction*> m_editBoxKeys;
    // Qt reports focus changes while the widgets go, after the members.
    QMetaObject::Connection m_focusWatch;

    struct Actions {
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* copy = nullptr;
        QAction* paste = nullptr;
        QAction* check = nullptr;
        QAction* showSolution = nullptr;
        QAction* load = nullptr;
        QAction* save = nullptr;
        QAction* clear = nullptr;
        QAction* solve = nullptr;
        QAction* generate = nullptr;
        QAction* help = nullptr;
        QAction* about = nullptr;
        QAction* hint = nullptr;
        QAction* applyHint = nullptr;
        QAction* rate = nullptr;
        QAction* candidates = nullptr;
        QAction* print = nullptr;
        QAction* exportPdf = nullptr;
        QAction* copyImage = nullptr;
        QAction* exit = nullptr;
        QAction* levels[5] = {};
    } m_actions;
};
