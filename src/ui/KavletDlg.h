// The main dialog: the 81 cell buttons that hold the board between commands,
// the command buttons, the edit boxes and the mode list at their fixed
// places, and the commands wired to them, each one undo step. It is the
// control surface the commands work on; every control's objectName is its
// control ID.
#pragma once

#include <QDialog>
#include <QIcon>
#include <functional>

#include "session/CellKinds.h"
#include "session/UndoHistory.h"
#include "controls/Controls.h"
#include "ui/KavletDlgControls.h"
#include "ui/KavletDlgFiles.h"

class CMyImages;
class QMenu;
class QPushButton;

class CKavletDlg : public QDialog, public DialogControls {
    Q_OBJECT

public:
    explicit CKavletDlg(QWidget* parent = nullptr);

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
    // KavletDlgMenu.cpp: the board commands and the About entry, for want
    // of a way to extend the window menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A new palette brings new colours for the cells.
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void stepCell(int id);
    void solve();
    void clearGrid();
    void generate();
    void loadBoards();
    void saveBoard();
    void showAbout();
    void undo();
    void redo();
    void copyBoard();
    void pasteBoard();
    void checkPuzzle();
    void showSolution();

private:
    // KavletDlgLayout.cpp: the controls in tab order, at their places.
    void buildControls();
    QPushButton* commandButton(int id);
    // The button of cell i (0..80, row by row).
    QPushButton* cellButton(int i) const { return m_cellWidgets[i]; }
    void bindControls();
    void connectCommands();
    void initDialog();

    // KavletDlgMenu.cpp: appends the context menu's items, in order.
    void appendMenuItems(QMenu& menu);

    // KavletDlgSteps.cpp: a command as one undo step; the cells' kinds,
    // descriptions and the message's tooltip after it.
    void runStep(BoardChange change, const std::function<void()>& command);
    void showSnapshot(const BoardSnapshot* snapshot);
    void typeCellValue(int id, int value);
    void moveCellFocus(int id, int rows, int cols);
    void showBoardLooks();
    // Undo, redo, copy and paste keys; false for any other key, and while an
    // edit box has the focus.
    bool boardKey(QKeyEvent* event);

    // KavletDlgCheck.cpp: the cells where two solutions differ, painted
    // until the board changes; the keys of Check and Show solution.
    void showAmbiguous(const bool ambiguous[81]);
    void clearAmbiguous();
    bool checkKey(QKeyEvent* event);

    // KavletDlgLooks.cpp.
    QString cellStyleSheet() const;
    void applyCellStyle();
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
    // The number (1..81) of the cell clicked last; 0 before the first click.
    int m_lastCell = 0;
    QIcon m_icon;
    KavletFileChooser m_files;
    UndoHistory m_history;
    CellKind m_kinds[81] = {};
    // What each cell's looks were last made from, so that a step touches
    // only the cells it changed: the kind its property holds (-1 before the
    // first), the text its description tells, and whether it is marked
    // ambiguous. Nothing else sets these properties.
    int m_shownKinds[81];
    QString m_describedTexts[81];
    bool m_shownAmbiguous[81] = {};
    int m_ambiguousCells = 0;
};
