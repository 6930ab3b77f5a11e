// The dialog put together: its controls bound to the control surface, the
// command table, the start texts, the alert, and the keys that move between
// cells or close the dialog.
#include "ui/KavletDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "board/Grid.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlgCell.h"
#include "ui/KavletIcon.h"
#include "ui/MyImages.h"

// The order of the calls matters. buildControls() makes the widgets that bindControls() finds by
// ID, and connectCommands(), the tooltips set in createActions() and the texts written by
// initDialog() all need those controls in place. drawLooks() comes after the start grid is in the
// cells and the palette's colours are applied.
CKavletDlg::CKavletDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_icon(KavletIcon()),
      m_files(this, m_throttle)
{
    setWindowTitle(QStringLiteral("Sudoku"));
    buildControls();
    bindControls();
    connectCommands();
    createActions();
    initDialog();
    nameControls();
    restoreHintPanel();
    applyCellStyle();
    m_session.FollowBoard();
    drawLooks();
    // The connection is kept because its sender is qApp, which outlives the dialog; the destructor
    // needs it to end the watch by hand.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });
    // The first keys typed enter digits, from the top left cell.
    cellButton(0)->setFocus(Qt::OtherFocusReason);
    // Notices go to stderr rather than through Alert(), so no modal box holds up the start.
    m_session.OpenHistory(KavletStateFolder(), [](const std::string& notice) {
        std::fprintf(stderr, "kavlet: %s\n", notice.c_str());
    });
    // createActions() already set undo and redo once, but before the history was opened, so they
    // are set again from what the session can do now.
    updateActions();
}

CKavletDlg::~CKavletDlg()
{
    // This runs while the members still exist. The child widgets are deleted later, by the base
    // class, and a focus change then would call followFocus() on a half-destroyed dialog.
    disconnect(m_focusWatch);
}

ListControl& CKavletDlg::Mode()
{
    return *m_mode;
}

// Finds a control by its objectName, the ID in decimal. Only direct children are searched, so a
// control has to be parented to the dialog itself.
QWidget* CKavletDlg::control(int id) const
{
    auto* widget = findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(widget, "KavletDlg", "a control is missing");
    return widget;
}

QPushButton* CKavletDlg::commandButton(int id) const
{
    auto* button = qobject_cast<QPushButton*>(control(id));
    Q_ASSERT_X(button, "KavletDlg", "a command button is missing");
    return button;
}

void CKavletDlg::bindControls()
{
    using namespace ControlId;
    const auto edit = [this](int id) {
        auto* box = qobject_cast<QLineEdit*>(control(id));
        Q_ASSERT_X(box, "KavletDlg", "an edit box is missing");
        return box;
    };
    m_filledCells.Bind(edit(kFilledCells), m_throttle);
    m_solutions.Bind(edit(kSolutions), m_throttle);
    m_percent.Bind(edit(kPercent), m_throttle);
    m_seed.Bind(edit(kSeed), m_throttle);
    m_message.Bind(edit(kMessage), m_throttle);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Cells are numbered row by row: row 4, column 7 is 9 * 4 + 7 = 43. cellButton() reads
            // this array, so it is usable only from here on.
            m_cellWidgets[9 * r + c] = commandButton(Cell(r, c));
            m_cells[r][c].Bind(m_cellWidgets[9 * r + c], m_throttle);
            m_cellButtons.Bind(r, c, m_cells[r][c]);
        }
    }
    m_mode = qobject_cast<CMyImages*>(control(kModeList));
    Q_ASSERT_X(m_mode, "KavletDlg", "the mode list is missing");
}

// The command table: every control ID with the command it runs.
void CKavletDlg::connectCommands()
{
    using namespace ControlId;
    connect(commandButton(kClear), &QPushButton::clicked, this, &CKavletDlg::clearGrid);
    connect(commandButton(kGenerate), &QPushButton::clicked, this, &CKavletDlg::generate);
    connect(commandButton(kSave), &QPushButton::clicked, this, &CKavletDlg::saveBoard);
    connect(commandButton(kLoad), &QPushButton::clicked, this, &CKavletDlg::loadBoards);
    connect(commandButton(kSolve), &QPushButton::clicked, this, &CKavletDlg::solve);
    // The cell IDs are consecutive. Each lambda copies its id, so one handler serves all the
    // cells.
    for (int id = kFirstCell; id <= kLastCell; ++id) {
        auto* cell = qobject_cast<CCellButton*>(commandButton(id));
        Q_ASSERT_X(cell, "KavletDlg", "a cell is not a cell button");
        connect(cell, &QPushButton::clicked, this, [this, id] { stepCell(id); });
        connect(cell, &CCellButton::valueTyped, this, [this, id](int value) { typeCellValue(id, value); });
        connect(cell, &CCellButton::moveRequested, this, [this, id](int rows, int cols) { moveCellFocus(id, rows, cols); });
    }
    connect(commandButton(kExit), &QPushButton::clicked, this, &QDialog::reject);
}

void CKavletDlg::initDialog()
{
    m_percent.SetText("50");
    m_seed.SetText(" ");
    m_filledCells.SetText("0");
    m_solutions.SetText("0");
    WriteGrid(Luach(), m_cellButtons, CellForm::Padded);
    m_mode->SetSelection(0);
    setWindowIcon(m_icon);
}

void CKavletDlg::Alert(const std::string& text)
{
    // Held texts go out first, because exec() does not return until the box is closed.
    m_throttle.PushTexts();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kavlet"), QString::fromStdString(text),
                    QMessageBox::Ok, this);
    box.exec();
}

void CKavletDlg::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the hint panel first, and only then the dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && hintPanelOpen()) {
        closeHintPanel();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that flag is masked out. Enter with another
    // modifier, and Esc with no panel open, go to QDialog, which rejects on Esc.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        accept();
}

void CKavletDlg::moveCellFocus(int id, int rows, int cols)
{
    const int r = ControlId::CellIndex(id) / 9 + rows;
    const int c = ControlId::CellIndex(id) % 9 + cols;
    // Row and column are checked separately so that a move stops at the edge: from cell 44 (row 4,
    // column 8) a step right gives column 9, which would otherwise become 45, the start of the
    // next row.
    if (r < 0 || r > 8 || c < 0 || c > 8)
        return;
    cellButton(9 * r + c)->setFocus(Qt::OtherFocusReason);
}
