#include "ui/KavletDlg.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "commands/Generate.h"
#include "commands/Solve.h"
#include "commands/LoadSave.h"
#include "board/Clear.h"
#include "board/Grid.h"
#include "ui/KavletAbout.h"
#include "ui/KavletDlgCell.h"
#include "ui/KavletIcon.h"
#include "ui/MyImages.h"

CKavletDlg::CKavletDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_icon(KavletIcon()),
      m_files(this, m_throttle)
{
    std::fill(std::begin(m_shownKinds), std::end(m_shownKinds), -1);
    setWindowTitle(QStringLiteral("Sudoku"));
    buildControls();
    bindControls();
    connectCommands();
    initDialog();
    nameControls();
    applyCellStyle();
    showBoardLooks();
}

ListControl& CKavletDlg::Mode()
{
    return *m_mode;
}

QPushButton* CKavletDlg::commandButton(int id)
{
    auto* button = findChild<QPushButton*>(QString::number(id), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(button, "KavletDlg", "a command button is missing");
    return button;
}

void CKavletDlg::bindControls()
{
    const auto edit = [this](int id) {
        auto* box = findChild<QLineEdit*>(QString::number(id), Qt::FindDirectChildrenOnly);
        Q_ASSERT_X(box, "KavletDlg", "an edit box is missing");
        return box;
    };
    m_filledCells.Bind(edit(1098), m_throttle);
    m_solutions.Bind(edit(1101), m_throttle);
    m_percent.Bind(edit(1095), m_throttle);
    m_seed.Bind(edit(1100), m_throttle);
    m_message.Bind(edit(1097), m_throttle);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            m_cellWidgets[9 * r + c] = commandButton(1006 + 9 * r + c);
            m_cells[r][c].Bind(m_cellWidgets[9 * r + c], m_throttle);
            m_cellButtons.Bind(r, c, m_cells[r][c]);
        }
    }
    m_mode = findChild<CMyImages*>(QStringLiteral("1105"), Qt::FindDirectChildrenOnly);
    Q_ASSERT_X(m_mode, "KavletDlg", "the mode list is missing");
}

// The command table: every control ID with the command it runs.
void CKavletDlg::connectCommands()
{
    connect(commandButton(1093), &QPushButton::clicked, this, &CKavletDlg::clearGrid);
    connect(commandButton(1094), &QPushButton::clicked, this, &CKavletDlg::generate);
    connect(commandButton(1092), &QPushButton::clicked, this, &CKavletDlg::saveBoard);
    connect(commandButton(1091), &QPushButton::clicked, this, &CKavletDlg::loadBoards);
    connect(commandButton(1004), &QPushButton::clicked, this, &CKavletDlg::solve);
    for (int id = 1006; id <= 1086; ++id) {
        auto* cell = qobject_cast<CCellButton*>(commandButton(id));
        Q_ASSERT_X(cell, "KavletDlg", "a cell is not a cell button");
        connect(cell, &QPushButton::clicked, this, [this, id] { stepCell(id); });
        connect(cell, &CCellButton::valueTyped, this, [this, id](int value) { typeCellValue(id, value); });
        connect(cell, &CCellButton::moveRequested, this, [this, id](int rows, int cols) { moveCellFocus(id, rows, cols); });
    }
    connect(commandButton(2), &QPushButton::clicked, this, &QDialog::reject);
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
    m_throttle.PushTexts();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kavlet"), QString::fromStdString(text),
                    QMessageBox::Ok, this);
    box.exec();
}

void CKavletDlg::keyPressEvent(QKeyEvent* event)
{
    if (boardKey(event))
        return;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    else
        accept();
}

// Each command is one undo step, and holds its texts until it ends or a
// frame passes (see PaintThrottle).
void CKavletDlg::stepCell(int id)
{
    runStep(BoardChange::Edit, [this, id] {
        m_lastCell = id - 1006 + 1;
        StepCell(m_lastCell, m_cellButtons);
    });
}

void CKavletDlg::solve()
{
    runStep(BoardChange::Solve, [this] { Solve(*this); });
}

void CKavletDlg::clearGrid()
{
    runStep(BoardChange::Edit, [this] { OnClear(*this); });
}

void CKavletDlg::generate()
{
    runStep(BoardChange::Replace, [this] { OnGenerate(*this); });
}

void CKavletDlg::loadBoards()
{
    runStep(BoardChange::Replace, [this] { OnLoad(*this, m_files); });
}

// Save changes no cell but may mark a collision and refreshes the boxes.
void CKavletDlg::saveBoard()
{
    runStep(BoardChange::Edit, [this] { OnSave(*this, m_files); });
}

void CKavletDlg::showAbout()
{
    CAboutDlg about(this);
    about.exec();
}
