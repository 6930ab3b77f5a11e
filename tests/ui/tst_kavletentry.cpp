// Entering and keeping a puzzle on the real dialog: the keys of a focused
// cell, undo and redo around every command, Copy and Paste of the board, the
// one-line board file, the kind of each cell, the names that assistive
// technology reads, and the seed box on a click.
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QtTest>

#include "BruteForce.h"
#include "KavletDlgTesting.h"
#include "KavletTestCase.h"
#include "ui/KavletDlg.h"
#include "ui/MyImages.h"

using namespace kavlet_testing;

namespace {

// One solution, found by deduction and a few guesses.
const std::string kPuzzle =
    "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";

// What undo and redo put back: the cells and the three information boxes.
struct Shown {
    // The texts are held as values, so a snapshot stays as it was while the dialog goes on
    // changing.
    std::vector<std::string> cells;
    QString message, filled, solutions;

    // A new field has to be added here as well, or the tests would miss a difference in it.
    bool operator==(const Shown& other) const
    {
        return cells == other.cells && message == other.message && filled == other.filled
               && solutions == other.solutions;
    }
};

Shown Showing(const QWidget& dialog)
{
    // The order has to follow the fields of Shown: cells, message, filled, solutions. The last
    // three have the same type, so a swap would still compile.
    return {CellTexts(dialog), Edit(dialog, ControlId::kMessage)->text(), Edit(dialog, ControlId::kFilledCells)->text(), Edit(dialog, ControlId::kSolutions)->text()};
}

QString Kind(const QWidget& dialog, int row, int col)
{
    // The kind is a dynamic property of the button. The tests expect "empty", "given", "found" or
    // "mark"; a button without the property would give an empty string, which matches none of
    // them.
    return Cell(dialog, row, col)->property("kind").toString();
}

void Focus(QWidget* widget)
{
    // After a modal dialog closes, the dialog has to be active again first.
    widget->window()->activateWindow();
    // The QVERIFY macros return from the function they stand in without a value, which is why this
    // helper has to return void.
    QVERIFY(QTest::qWaitForWindowActive(widget->window()));
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
}

// Types a board with the digit keys, cell by cell, as a user would.
void TypeBoard(CKavletDlg& dialog, const std::string& board)
{
    for (int i = 0; i < 81; ++i) {
        const char ch = board[static_cast<size_t>(i)];
        // A '.' or any other character that is not 1 to 9 sends no key, so that cell keeps its
        // text and no undo step is spent on it.
        if (ch < '1' || ch > '9')
            continue;
        QPushButton* cell = Cell(dialog, i / 9, i % 9);
        cell->setFocus();
        // Qt numbers its digit keys in sequence, so '7' gives Key_0 + 7, which is Key_7.
        QTest::keyClick(cell, Qt::Key(Qt::Key_0 + (ch - '0')));
    }
}

// A key on the widget that has the focus, so the dialog sees it as it would.
void Press(CKavletDlg& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A widget of the dialog has to have the focus already, so tests call Focus first where it
    // matters. Which widget it is decides the outcome: Ctrl+Z on a cell undoes a command, in an
    // edit box it undoes typing.
    QTest::keyClick(dialog.focusWidget(), key, modifiers);
}

QString AccessibleText(QWidget* widget, QAccessible::Text which)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A missing interface gives a text of its own, so a comparison fails with a readable message
    // instead of using a null pointer.
    return face ? face->text(which) : QString("<no interface>");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    // The file is closed when this object goes out of scope, so its bytes are written before the
    // caller opens the Load dialog.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Most tests here take a Shown snapshot, run a command through keys, clicks or the menu, and
// compare again. Steps meant to be undone go through the real controls; texts put in with setText
// are starting states and are not undo steps.
class tst_KavletEntry : public KavletTestCase {
    Q_OBJECT

private Q_SLOTS:
    void cellKeys_data();
    void cellKeys();
    void arrowsMoveByRowAndColumn_data();
    void arrowsMoveByRowAndColumn();
    void undoAfterTheIterationLimitGivesBackTheTypedPuzzle();
    void undoAndRedoEachCommand_data();
    void undoAndRedoEachCommand();
    void aNewChangeDropsTheRedo();
    void keepsAThousandSteps();
    void editBoxesKeepTheirKeys_data();
    void editBoxesKeepTheirKeys();
    void copyThenPasteRoundTrip();
    void badTextLeavesTheBoard();
    void loadTakesTheOneLineForm();
    void contextMenuShowsTheBoardCommands();
    void kindsAfterEnteringSolvingAndGenerating();
    void accessibleNamesAndTooltips();
    void seedBoxSelectsAllOnFocus_data();
    void seedBoxSelectsAllOnFocus();

private:
    // Chooses path in the Load dialog that the next Load opens.
    void answerLoad(const QString& path);
};

void tst_KavletEntry::answerLoad(const QString& path)
{
    // This has to be called before the click on Load, since the handler answers a dialog that
    // opens later. The path is captured by value because the handler runs after this method has
    // returned.
    WhenOpen<QFileDialog>(this, [path](QFileDialog* files) {
        files->selectFile(path);
        // QFileDialog declares accept() as protected, while QDialog has it public. The call is
        // virtual, so it still runs the file dialog's own version.
        static_cast<QDialog*>(files)->accept();
    });
}

void tst_KavletEntry::cellKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("after");
    // A digit key writes its digit with a leading space, so 4 gives " 4". The digit replaces the 8
    // the cell holds and is not added to it.
    for (int d = 1; d <= 9; ++d)
        QTest::addRow("%d", d) << int(Qt::Key_0 + d) << int(Qt::NoModifier) << QString(" %1").arg(d);
    // The keypad modifier must not keep a digit from being recognised.
    QTest::newRow("keypad 7") << int(Qt::Key_7) << int(Qt::KeypadModifier) << " 7";
    QTest::newRow("0") << int(Qt::Key_0) << int(Qt::NoModifier) << " 0";
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << " 0";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << " 0";
    // Space still steps the cell, from the 8 it shows to 9.
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << " 9";
    // The expected "8" has no leading space, just as the test set it, so even rewriting the same
    // digit as " 8" would fail this row.
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << "8";
}

void tst_KavletEntry::cellKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, after);
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    // Both 5s in row 0: only a grid check would mark them.
    Cell(dialog, 0, 0)->setText("5");
    // kPuzzle leaves this cell empty, so it gets a digit here: an erasing key then has something
    // to remove and Space has something to step.
    Cell(dialog, 3, 5)->setText("8");
    // A text no command writes makes it visible if the key clears or replaces the message.
    Edit(dialog, ControlId::kMessage)->setText("earlier");
    const Shown before = Showing(dialog);
    QPushButton* cell = Cell(dialog, 3, 5);
    Focus(cell);
    QTest::keyClick(cell, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(cell->text(), after);
    Shown expected = before;
    // The expected state is the old one with a single text exchanged at 9 * 3 + 5 = 32, so a
    // change in one of the other cells or in the three boxes fails the comparison.
    expected.cells[9 * 3 + 5] = after.toStdString();
    QVERIFY2(Showing(dialog) == expected, "no grid check, no other control changes");
    QVERIFY(cell->hasFocus());
}

void tst_KavletEntry::arrowsMoveByRowAndColumn_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toRow");
    QTest::addColumn<int>("toCol");
    // Down from row 0, column 1 has to reach row 1, column 1. Following the tab order instead
    // would go to row 0, column 2.
    QTest::newRow("Down goes a row down") << 0 << 1 << int(Qt::Key_Down) << 1 << 1;
    QTest::newRow("Up goes a row up") << 4 << 4 << int(Qt::Key_Up) << 3 << 4;
    QTest::newRow("Right goes a column on") << 4 << 4 << int(Qt::Key_Right) << 4 << 5;
    QTest::newRow("Left goes a column back") << 4 << 4 << int(Qt::Key_Left) << 4 << 3;
    // There is no wrapping at the edges: Right from row 2, column 8 stays there and does not go on
    // to row 3, column 0.
    QTest::newRow("Right at the end of a row stays") << 2 << 8 << int(Qt::Key_Right) << 2 << 8;
    QTest::newRow("Up at the top stays") << 0 << 4 << int(Qt::Key_Up) << 0 << 4;
    QTest::newRow("Down at the bottom stays") << 8 << 4 << int(Qt::Key_Down) << 8 << 4;
    QTest::newRow("Left at the start of a row stays") << 5 << 0 << int(Qt::Key_Left) << 5 << 0;
    QTest::newRow("Up in the top left corner stays") << 0 << 0 << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("Right in the bottom right corner stays") << 8 << 8 << int(Qt::Key_Right) << 8 << 8;
}

void tst_KavletEntry::arrowsMoveByRowAndColumn()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(int, key);
    QFETCH(int, toRow);
    QFETCH(int, toCol);
    CKavletDlg dialog;
    ShowActive(dialog);
    Focus(Cell(dialog, row, col));
    Press(dialog, Qt::Key(key));
    // QCOMPARE needs both sides to have the same type, hence the cast from the button pointer to
    // QWidget*.
    QTRY_COMPARE(dialog.focusWidget(), static_cast<QWidget*>(Cell(dialog, toRow, toCol)));
    // Moving about must leave the digits alone, including at the edges where the key has nowhere
    // to go.
    for (const std::string& text : CellTexts(dialog))
        QCOMPARE(text, std::string(" 0"));
}

void tst_KavletEntry::undoAfterTheIterationLimitGivesBackTheTypedPuzzle()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    // Typing makes an undo step for each digit. A single undo after the solve must therefore take
    // back the whole solve and stop at the last digit typed.
    TypeBoard(dialog, kLimitPuzzle);
    const Shown typed = Showing(dialog);
    QCOMPARE(Board(dialog), kLimitPuzzle);

    QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    const QString outcome = Edit(dialog, ControlId::kMessage)->text();
    QCOMPARE(outcome, QString("Err.No.5: Too many trials.>10"));
    // The solve that hit the limit has to leave the board changed, or the undo below would have
    // nothing to prove.
    QVERIFY(Board(dialog) != kLimitPuzzle);

    // The click on Solve may leave the focus away from the cells, so it is put on one before the
    // undo key is sent.
    Focus(Cell(dialog, 4, 4));
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Showing(dialog) == typed);

    // The guesses follow the clock, so the count found before the limit may
    // differ from one second to the next; the outcome may not.
    QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), outcome);

    // Redo after undoing the second solve shows its outcome again.
    Focus(Cell(dialog, 4, 4));
    // Redo is compared with this second outcome and not with the first, whose solution count may
    // differ.
    const Shown second = Showing(dialog);
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Showing(dialog) == typed);
    Press(dialog, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Showing(dialog) == second);
}

void tst_KavletEntry::undoAndRedoEachCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("redoKey");
    // Seven commands with two redo keys each make 14 rows. "key" is handled by the last else
    // branch of the test, so a new name needs a branch of its own there.
    for (const char* command : {"load", "paste", "generate", "clear", "solve", "click", "key"}) {
        QTest::addRow("%s, redo with Ctrl+Y", command) << command << int(Qt::Key_Y);
        QTest::addRow("%s, redo with Ctrl+Shift+Z", command) << command << int(Qt::Key_Z);
    }
}

void tst_KavletEntry::undoAndRedoEachCommand()
{
    QFETCH(QString, command);
    QFETCH(int, redoKey);
    // 9 characters, 71 dots and the final 9 make 81: a 1 in the top left cell, a 9 in the bottom
    // right one and nothing between them.
    const std::string other = "1........" + std::string(71, '.') + "9";
    WriteFile(Path("other.txt"), QByteArray::fromStdString(other + "\n"));
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    Cell(dialog, 1, 1)->setText(" 3");
    Edit(dialog, ControlId::kMessage)->setText("Warn.No.4: one cell already exists.");
    // kPuzzle has 28 digits and the 3 makes 29, so 31 is a count no grid check would produce here.
    // Undo can pass by putting the old text back, but not by counting again.
    Edit(dialog, ControlId::kFilledCells)->setText("31");
    const Shown before = Showing(dialog);

    if (command == "load") {
        // The answer is set up before the click that opens the file dialog.
        answerLoad(Path("other.txt"));
        QTest::mouseClick(Button(dialog, ControlId::kLoad), Qt::LeftButton);
    } else if (command == "paste") {
        QGuiApplication::clipboard()->setText(QString::fromStdString(other));
        Focus(Cell(dialog, 0, 0));
        Press(dialog, Qt::Key_V, Qt::ControlModifier);
    } else if (command == "generate") {
        // setText replaces the space the seed box starts with, so the seed is exactly 42.
        Edit(dialog, ControlId::kSeed)->setText("42");
        QTest::mouseClick(Button(dialog, ControlId::kGenerate), Qt::LeftButton);
    } else if (command == "clear") {
        QTest::mouseClick(Button(dialog, ControlId::kClear), Qt::LeftButton);
    } else if (command == "solve") {
        QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    } else if (command == "click") {
        // kPuzzle leaves the bottom right cell empty, so the click here and the 6 key below both
        // change it.
        QTest::mouseClick(Cell(dialog, 8, 8), Qt::LeftButton);
    } else {
        Focus(Cell(dialog, 8, 8));
        Press(dialog, Qt::Key_6);
    }
    const Shown after = Showing(dialog);
    // Without a visible change the undo check below would pass even if undo did nothing.
    QVERIFY2(!(after == before), "the command changed the board or the boxes");

    // The keys are sent from a button that is not a cell, which shows that undo and redo do not
    // depend on a cell having the focus.
    Focus(Button(dialog, ControlId::kClear));
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Showing(dialog) == before);
    // The starting state was put in directly, so the command is the one step in the history and a
    // second undo must change nothing.
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(Showing(dialog) == before, "nothing more to undo");
    // Ctrl+Z needs Shift to mean redo; Ctrl+Y does not.
    Press(dialog, Qt::Key(redoKey), redoKey == Qt::Key_Z ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QVERIFY(Showing(dialog) == after);
    // One step was undone and redone, so another redo has nothing left. Ctrl+Y is used here for
    // both kinds of row.
    Press(dialog, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY2(Showing(dialog) == after, "nothing more to redo");
}

void tst_KavletEntry::aNewChangeDropsTheRedo()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    QTest::mouseClick(Cell(dialog, 0, 0), Qt::LeftButton);
    QTest::mouseClick(Cell(dialog, 0, 1), Qt::LeftButton);
    Focus(Cell(dialog, 0, 0));
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(dialog, 0, 1)->text(), QString(" 0"));
    // The click in column 1 has just been undone and could be redone. This new click has to
    // discard it, otherwise redo would bring back a step that belongs to a different board.
    QTest::mouseClick(Cell(dialog, 0, 2), Qt::LeftButton);
    const Shown now = Showing(dialog);
    Press(dialog, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Showing(dialog) == now);
    QCOMPARE(Cell(dialog, 0, 1)->text(), QString(" 0"));
    // Two steps are left, the clicks in columns 2 and 0, and undoing both leads back to the empty
    // board.
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    for (const std::string& text : CellTexts(dialog))
        QCOMPARE(text, std::string(" 0"));
}

void tst_KavletEntry::keepsAThousandSteps()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    QPushButton* cell = Cell(dialog, 2, 3);
    Focus(cell);
    // Each step changes the cell: 1 to 9 and back to 0, a hundred times over.
    for (int i = 0; i < 1000; ++i)
        QTest::keyClick(cell, Qt::Key_Space);
    QCOMPARE(cell->text(), QString(" 0"));
    // 999 undos leave just the first step in place, which is " 1". The next undo tells whether the
    // thousandth step was kept: a shorter history would stay where it is instead of reaching " 0".
    for (int i = 0; i < 999; ++i)
        Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell->text(), QString(" 1"));
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cell->text(), QString(" 0"));
    // 999 redos from 0 are 99 full rounds and 9 more steps, so the cell shows " 9".
    for (int i = 0; i < 999; ++i)
        Press(dialog, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(cell->text(), QString(" 9"));
}

void tst_KavletEntry::editBoxesKeepTheirKeys_data()
{
    QTest::addColumn<int>("id");
    using namespace ControlId;
    for (int id : {kMessage, kFilledCells, kSolutions, kPercent, kSeed, kModeList})
        QTest::addRow("%d", id) << id;
}

void tst_KavletEntry::editBoxesKeepTheirKeys()
{
    QFETCH(int, id);
    CKavletDlg dialog;
    ShowActive(dialog);
    // This gives the board a step to undo. If Ctrl+Z in an edit box reached the dialog, the cell
    // would lose its " 1".
    QTest::mouseClick(Cell(dialog, 0, 0), Qt::LeftButton);
    QWidget* box = Widget(dialog, id);
    auto* combo = qobject_cast<QComboBox*>(box);
    // The mode list is a combo box, so its text is read and selected through the line edit inside
    // it.
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(box);
    Focus(box);
    // With the old text selected, the typing replaces it and the box reads exactly "77".
    edit->selectAll();
    QTest::keyClicks(dialog.focusWidget(), "77");
    const std::vector<std::string> cells = CellTexts(dialog);
    // The clipboard holds a valid board, so a Ctrl+V that reached the dialog would change the
    // cells and be noticed.
    QGuiApplication::clipboard()->setText(QString::fromStdString(kPuzzle));

    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(edit->text() != "77", "the edit box undid its typing");
    QCOMPARE(CellTexts(dialog), cells);
    Press(dialog, Qt::Key_V, Qt::ControlModifier);
    // The pasted text is looked for within the box and not compared whole, because the text
    // brought back by the undo may still stand beside it.
    QVERIFY2(edit->text().contains(QString::fromStdString(kPuzzle)), qPrintable(edit->text()));
    // Both redo keys and Copy follow while the box still has the focus, and the cells are compared
    // after the three of them.
    Press(dialog, Qt::Key_Y, Qt::ControlModifier);
    Press(dialog, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    Press(dialog, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(CellTexts(dialog), cells);
    QCOMPARE(Cell(dialog, 0, 0)->text(), QString(" 1"));
    // Check puzzle and Show solution would write their count.
    Press(dialog, Qt::Key_K, Qt::ControlModifier);
    Press(dialog, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!Edit(dialog, ControlId::kMessage)->text().startsWith("Check:"));
    QCOMPARE(CellTexts(dialog), cells);

    // Back on the board, the click is still there to undo.
    Focus(Cell(dialog, 5, 5));
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(dialog, 0, 0)->text(), QString(" 0"));
}

void tst_KavletEntry::copyThenPasteRoundTrip()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    Cell(dialog, 0, 0)->setText(" 3");
    // A mark is not a digit, so Copy has to write it as '.'. The expected line differs from
    // kPuzzle in its first character alone.
    Cell(dialog, 0, 1)->setText("-3");
    std::string expected = kPuzzle;
    expected[0] = '3';
    Focus(Cell(dialog, 4, 4));
    Press(dialog, Qt::Key_C, Qt::ControlModifier);
    // The clipboard gets the 81 characters followed by a newline, the same form the one-line board
    // file has.
    QCOMPARE(QGuiApplication::clipboard()->text().toStdString(), expected + "\n");
    // Copy reads the board without tidying it: the mark stays on the cell.
    QCOMPARE(Cell(dialog, 0, 1)->text(), QString("-3"));

    // The board is emptied first, so what stands there afterwards can come from the paste alone.
    QTest::mouseClick(Button(dialog, ControlId::kClear), Qt::LeftButton);
    Focus(Cell(dialog, 4, 4));
    Press(dialog, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Board(dialog), expected);
    // Shown as Load shows a file, then checked.
    QCOMPARE(Cell(dialog, 0, 0)->text(), QString("3"));
    // The mark went out as '.', so it comes back as an empty cell.
    QCOMPARE(Cell(dialog, 0, 1)->text(), QString("0"));
    // 81 less the number of dots: kPuzzle has 28 digits and the added 3 makes 29.
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString::number(81 - std::count(expected.begin(), expected.end(), '.')));
    QCOMPARE(Edit(dialog, ControlId::kSolutions)->text(), QString(" 0"));
}

void tst_KavletEntry::badTextLeavesTheBoard()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    // The puzzle has 28 digits, so a grid check would replace this 30 and the comparison would
    // show it.
    Edit(dialog, ControlId::kFilledCells)->setText("30");
    const Shown before = Showing(dialog);
    QGuiApplication::clipboard()->setText("the puzzle of the day");
    Focus(Cell(dialog, 0, 0));
    Press(dialog, Qt::Key_V, Qt::ControlModifier);
    Shown expected = before;
    // The message is the one thing a rejected paste may change.
    expected.message = "Err.No.15: Bad board text.";
    QVERIFY(Showing(dialog) == expected);
    // The rejected paste is undone like a command that worked, which brings the earlier message
    // back.
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Showing(dialog) == before);
}

void tst_KavletEntry::loadTakesTheOneLineForm()
{
    WriteFile(Path("line.txt"), QByteArray::fromStdString(kPuzzle + "\n"));
    CKavletDlg dialog;
    ShowActive(dialog);
    answerLoad(Path("line.txt"));
    QTest::mouseClick(Button(dialog, ControlId::kLoad), Qt::LeftButton);
    QCOMPARE(Board(dialog), kPuzzle);
    // Load writes digits without the leading space a key or a click would give, so an empty cell
    // reads "0" and the third one "5".
    QCOMPARE(Cell(dialog, 0, 0)->text(), QString("0"));
    QCOMPARE(Cell(dialog, 0, 2)->text(), QString("5"));
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString::number(81 - std::count(kPuzzle.begin(), kPuzzle.end(), '.')));
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString(""));
}

void tst_KavletEntry::contextMenuShowsTheBoardCommands()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    struct Item {
        QString text;
        QString keys;
        bool enabled;
    };
    // Opens the context menu, notes its entries, runs the chosen one and returns the notes. The
    // enabled flags are read before the command runs, so they describe the state it started from,
    // while the cells checked afterwards show its result.
    const auto open = [&](const QString& choose) {
        QList<Item> items;
        WhenOpen<QMenu>(this, [&items, choose](QMenu* menu) {
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                // A separator is noted as "-" so that its place in the menu is checked along with
                // the commands.
                items.append({action->isSeparator() ? QString("-") : action->text(),
                              action->shortcut().toString(QKeySequence::PortableText), action->isEnabled()});
                if (action->text() == choose)
                    chosen = action;
            }
            if (chosen)
                chosen->trigger();
            // Triggering an action does not close the menu, so it has to be closed here.
            menu->close();
        });
        // The menu is asked for above the middle cell. The event needs the point twice, in dialog
        // coordinates and in screen coordinates.
        const QPoint at = Cell(dialog, 4, 4)->geometry().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, dialog.mapToGlobal(at));
        QApplication::sendEvent(&dialog, &event);
        return items;
    };

    QList<Item> items = open(QString());
    const QStringList texts = {"&Undo", "&Redo", "-", "&Copy board", "Copy board as i&mage", "&Paste board", "-",
                               "Chec&k puzzle", "Show &solution", "-", "&Load...", "Sa&ve...", "Cl&ear",
                               "&GO - Solve", "Ge&nerate", "-", "Pr&int...", "E&xport PDF...", "-", "&Hint", "Appl&y hint", "Ra&te puzzle",
                               "Sho&w candidates", "Generate &by level", "-", "Keys and comman&ds...", "&About Kavlet..."};
    // This list runs parallel to texts, entry by entry. Separators, "Generate by level" and "About
    // Kavlet..." have no shortcut and hold an empty string.
    const QStringList keys = {"Ctrl+Z", "Ctrl+Shift+Z", "", "Ctrl+C", "Ctrl+Shift+C", "Ctrl+V", "", "Ctrl+K",
                              "Ctrl+Shift+K", "", "Ctrl+O", "Ctrl+S", "Ctrl+N", "F5", "Ctrl+G", "", "Ctrl+P",
                              "Ctrl+Shift+P", "", "Ctrl+H", "Ctrl+Shift+H", "Ctrl+R",
                              "Ctrl+M", "", "", "F1", ""};
    // The sizes are compared first, because the loop uses one index for all three lists.
    QCOMPARE(items.size(), texts.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i].text, texts[i]);
        QCOMPARE(items[i].keys, keys[i]);
    }
    // Nothing has been done on a fresh dialog, so there is nothing to undo or redo, while Copy and
    // Paste are available.
    QVERIFY(!items[0].enabled);
    QVERIFY(!items[1].enabled);
    QVERIFY(items[3].enabled && items[4].enabled && items[5].enabled);

    QTest::mouseClick(Cell(dialog, 0, 0), Qt::LeftButton);
    items = open("&Undo");
    // These flags date from before the undo was triggered: the click could be undone and nothing
    // redone. The next opening shows them the other way round.
    QVERIFY(items[0].enabled);
    QVERIFY(!items[1].enabled);
    QCOMPARE(Cell(dialog, 0, 0)->text(), QString(" 0"));
    items = open("&Redo");
    QVERIFY(!items[0].enabled);
    QVERIFY(items[1].enabled);
    QCOMPARE(Cell(dialog, 0, 0)->text(), QString(" 1"));

    // Emptying the clipboard first makes sure the text checked next was written by this Copy.
    QGuiApplication::clipboard()->clear();
    open("&Copy board");
    // The redone click left a 1 in the first cell, so the line is that digit, 80 dots and a
    // newline.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("1") + QString(80, '.') + "\n");
    QGuiApplication::clipboard()->setText(QString::fromStdString(kPuzzle));
    open("&Paste board");
    QCOMPARE(Board(dialog), kPuzzle);
}

void tst_KavletEntry::kindsAfterEnteringSolvingAndGenerating()
{
    // The puzzle needs a solution for the solve below to fill every '.' cell and turn its kind to
    // "found".
    QCOMPARE(BruteForceCount(kPuzzle, 2), 1);
    CKavletDlg dialog;
    ShowActive(dialog);
    for (int i = 0; i < 81; ++i)
        QCOMPARE(Kind(dialog, i / 9, i % 9), QString("empty"));

    TypeBoard(dialog, kPuzzle);
    for (int i = 0; i < 81; ++i)
        QCOMPARE(Kind(dialog, i / 9, i % 9), QString(kPuzzle[static_cast<size_t>(i)] == '.' ? "empty" : "given"));

    QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Finished"));
    // Solving fills the gaps as "found" and must not relabel the typed digits, which stay "given".
    for (int i = 0; i < 81; ++i)
        QCOMPARE(Kind(dialog, i / 9, i % 9), QString(kPuzzle[static_cast<size_t>(i)] == '.' ? "found" : "given"));

    // A digit typed over a found one is the user's; the other found stay.
    Focus(Cell(dialog, 0, 0));
    // The first cell is a '.' in kPuzzle, so the digit deleted here is one the solver found.
    Press(dialog, Qt::Key_Delete);
    QCOMPARE(Kind(dialog, 0, 0), QString("empty"));
    QCOMPARE(Kind(dialog, 0, 1), QString("found"));
    // Undo restores the kind with the text. A digit put back as "given" would count the solver's
    // work as the user's.
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Kind(dialog, 0, 0), QString("found"));

    // Marks: a pasted board that repeats a digit.
    QGuiApplication::clipboard()->setText("5...5" + QString(76, '.'));
    Press(dialog, Qt::Key_V, Qt::ControlModifier);
    // The two 5s are in columns 0 and 4 of the top row. The later one is replaced by the mark and
    // the first stays a given digit.
    QCOMPARE(Cell(dialog, 0, 4)->text(), QString("-3"));
    QCOMPARE(Kind(dialog, 0, 4), QString("mark"));
    QCOMPARE(Kind(dialog, 0, 0), QString("given"));
    QCOMPARE(Kind(dialog, 0, 1), QString("empty"));

    Edit(dialog, ControlId::kSeed)->setText("42");
    QTest::mouseClick(Button(dialog, ControlId::kGenerate), Qt::LeftButton);
    const std::string generated = Board(dialog);
    // At least one cell has to be empty, or the "empty" side of the loop below would not be
    // tested.
    QVERIFY(generated.find('.') != std::string::npos);
    // Digits from Generate are the puzzle itself, so they are "given" although the program wrote
    // them.
    for (int i = 0; i < 81; ++i)
        QCOMPARE(Kind(dialog, i / 9, i % 9), QString(generated[static_cast<size_t>(i)] == '.' ? "empty" : "given"));
}

void tst_KavletEntry::accessibleNamesAndTooltips()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            // Rows are counted from 0 and columns lettered from A: row 2, column 7 reads "Row 2,
            // column H".
            QCOMPARE(AccessibleText(Cell(dialog, r, c), QAccessible::Name),
                     QString("Row %1, column %2").arg(r).arg(QChar('A' + c)));
            QCOMPARE(AccessibleText(Cell(dialog, r, c), QAccessible::Description), QString("empty"));
        }
    }
    const QList<QPair<int, QString>> boxes = {
        {ControlId::kSeed, "Seed"},
        {ControlId::kPercent, "Percent"},
        {ControlId::kMessage, "Message"},
        {ControlId::kFilledCells, "Number of Filled Cells"},
        {ControlId::kSolutions, "Solutions"},
        {ControlId::kModeList, "Mode"},
    };
    for (const auto& [id, name] : boxes)
        QCOMPARE(AccessibleText(Widget(dialog, id), QAccessible::Name), name);
    // The name of the list says what it is for; the chosen mode is read out as its value.
    QCOMPARE(AccessibleText(Widget(dialog, ControlId::kModeList), QAccessible::Value), QString("Multiple"));

    Focus(Cell(dialog, 2, 7));
    Press(dialog, Qt::Key_4);
    // The description is the digit without its leading space, followed by the kind.
    QCOMPARE(AccessibleText(Cell(dialog, 2, 7), QAccessible::Description), QString("4, given"));
    // Undo and redo bring the description back with the text, and with it
    // the kind the cell had.
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(AccessibleText(Cell(dialog, 2, 7), QAccessible::Description), QString("empty"));
    QCOMPARE(Kind(dialog, 2, 7), QString("empty"));
    Press(dialog, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(AccessibleText(Cell(dialog, 2, 7), QAccessible::Description), QString("4, given"));
    QCOMPARE(Kind(dialog, 2, 7), QString("given"));

    QVERIFY(Edit(dialog, ControlId::kSolutions)->toolTip().contains("1008"));
    // The tooltip for an empty message is kept to compare with the one shown after the undo.
    const QString idle = Edit(dialog, ControlId::kMessage)->toolTip();
    QVERIFY(!idle.isEmpty());
    EnterBoard(dialog, kLimitPuzzle);
    QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Err.No.5: Too many trials.>10"));
    QVERIFY2(Edit(dialog, ControlId::kMessage)->toolTip().contains("20003"), qPrintable(Edit(dialog, ControlId::kMessage)->toolTip()));
    Focus(Cell(dialog, 0, 0));
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    // The tooltip belongs to the message shown, so when undo takes the error text away its tooltip
    // has to go too.
    QCOMPARE(Edit(dialog, ControlId::kMessage)->toolTip(), idle);
}

void tst_KavletEntry::seedBoxSelectsAllOnFocus_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("click") << true;
    QTest::newRow("Tab") << false;
}

void tst_KavletEntry::seedBoxSelectsAllOnFocus()
{
    QFETCH(bool, byClick);
    CKavletDlg dialog;
    ShowActive(dialog);
    QLineEdit* seed = Edit(dialog, ControlId::kSeed);
    if (byClick) {
        Focus(Button(dialog, ControlId::kGenerate));
        // The focus is elsewhere first, so this click is what brings it in. It lands 3 pixels from
        // the right edge, past the single space, where a plain click would just place the cursor
        // and select nothing.
        QTest::mouseClick(seed, Qt::LeftButton, Qt::NoModifier, QPoint(seed->width() - 3, seed->height() / 2));
    } else {
        // Percent comes directly before Seed in the tab order, so one Tab arrives in the seed box.
        Focus(Edit(dialog, ControlId::kPercent));
        QTest::keyClick(Edit(dialog, ControlId::kPercent), Qt::Key_Tab);
    }
    QTRY_VERIFY(seed->hasFocus());
    // The whole start text, one space, is selected. The typing below therefore replaces it and
    // gives "42", not " 42".
    QCOMPARE(seed->selectedText(), QString(" "));
    QTest::keyClicks(seed, "42");
    QCOMPARE(seed->text(), QString("42"));
    // A second click inside the box places the cursor as usual.
    QTest::mouseClick(seed, Qt::LeftButton, Qt::NoModifier, QPoint(seed->width() - 3, seed->height() / 2));
    // The box already has the focus at this click, so selecting everything is tied to the focus
    // arriving and not to the click itself.
    QVERIFY(!seed->hasSelectedText());
}

QTEST_MAIN(tst_KavletEntry)
#include "tst_kavletentry.moc"
