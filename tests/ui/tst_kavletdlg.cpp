// The main dialog on real widgets: start texts, layout, the command table
// through button clicks, the keys that close the dialog or click a button,
// and the About box behind the context menu.
#include <QContextMenuEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>
#include <functional>

#include "BruteForce.h"
#include "KavletDlgTesting.h"
#include "KavletTestCase.h"
#include "ui/KavletAbout.h"
#include "ui/KavletDlg.h"
#include "ui/MyImages.h"

using namespace kavlet_testing;

namespace {

// One solution; deduction and a few guesses solve it well within the
// iteration limit.
const std::string kPuzzle =
    "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";

// The tab stops in the order Tab visits them.
QStringList TabStopIds()
{
    using namespace ControlId;
    // Exit and Solve come first, ahead of the 81 cells, and the loop counts up from kFirstCell to
    // kLastCell inclusive, so the cell ids have to be consecutive and in tab order.
    QList<int> order = {kExit, kSolve};
    for (int id = kFirstCell; id <= kLastCell; ++id)
        order << id;
    order << kSave << kClear << kLoad << kMessage << kFilledCells << kSolutions << kGenerate << kPercent << kSeed
          << kModeList;
    QStringList ids;
    for (const int id : order)
        ids << QString::number(id);
    return ids;
}

// Counts the paints of a widget that happen while when() holds.
class PaintCounter : public QObject {
public:
    // The condition is stored and asked again at each paint, so whatever it refers to has to live
    // as long as the filter is installed.
    explicit PaintCounter(std::function<bool()> when) : when_(std::move(when)) {}
    int paints = 0;

protected:
    // Returning false passes the event on, so the watched widget still paints as usual. The type
    // is tested first, so when_() runs for paint events and no others.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && when_())
            ++paints;
        return false;
    }

private:
    std::function<bool()> when_;
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot with a matching _data slot once per row.
// Each test builds its own CKavletDlg, so no board or box text carries over from one test to the
// next.
class tst_KavletDlg : public KavletTestCase {
    Q_OBJECT

private Q_SLOTS:
    void startTexts();
    void tabStopsInOrderWithTheirIds();
    void captionsFitAndControlsStayApart();
    void cellClickSteps_data();
    void cellClickSteps();
    void solveShowsTheSolution();
    void solveRepaintsTheGridWhileItRuns();
    void generateRepeatsForASeed_data();
    void generateRepeatsForASeed();
    void clearEmptiesTheBoard();
    void closing_data();
    void closing();
    void enterClicksTheFocusedButtonOnly_data();
    void enterClicksTheFocusedButtonOnly();
    void modeListSelection_data();
    void modeListSelection();
    void aboutBoxFromContextMenu();

};

void tst_KavletDlg::startTexts()
{
    // The dialog is not shown here: the texts below have to be in place once the constructor
    // returns.
    CKavletDlg dialog;
    QCOMPARE(dialog.windowTitle(), QString("Sudoku"));
    QVERIFY(!dialog.windowIcon().isNull());
    QCOMPARE(Edit(dialog, ControlId::kPercent)->text(), QString("50"));
    QCOMPARE(Edit(dialog, ControlId::kSeed)->text(), QString(" "));
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString("0"));
    QCOMPARE(Edit(dialog, ControlId::kSolutions)->text(), QString("0"));
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString(""));
    // A fresh cell reads " 0" with a leading space, while Clear writes "0" without it. Comparing
    // the exact text tells an untouched cell from a cleared one.
    for (const std::string& text : CellTexts(dialog))
        QCOMPARE(text, std::string(" 0"));
    auto* modes = ModeList(dialog);
    QVERIFY(modes);
    QCOMPARE(modes->count(), 2);
    QCOMPARE(modes->itemText(0), QString("Multiple"));
    QCOMPARE(modes->itemText(1), QString("Unique"));
    QCOMPARE(modes->currentText(), QString("Multiple"));
    // The index seen through Mode() has to agree with the list widget: 0 is Multiple and 1 is
    // Unique, the same numbers generateRepeatsForASeed takes as its mode.
    QCOMPARE(dialog.Mode().GetSelection(), 0);
    QCOMPARE(Button(dialog, ControlId::kSolve)->text(), QString(" GO - Solve"));
}

void tst_KavletDlg::tabStopsInOrderWithTheirIds()
{
    CKavletDlg dialog;
    QStringList visited;
    QWidget* first = Button(dialog, ControlId::kExit);
    QVERIFY(first);
    QWidget* widget = first;
    // The focus chain is a ring, so the walk ends when it comes back to Exit, and starting there
    // fixes the first entry of the list. The parent test leaves out nested widgets, such as the
    // line edit inside the mode list, which are not tab stops of the dialog itself.
    do {
        if (widget->focusPolicy() & Qt::TabFocus && widget->parentWidget() == &dialog)
            visited << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != first);
    QCOMPARE(visited, TabStopIds());
    // Qt makes push buttons in a dialog autoDefault unless told otherwise, and Enter in an edit
    // box would then click one of them. The Enter rows of closing() need Enter to accept the
    // dialog instead.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
}

void tst_KavletDlg::captionsFitAndControlsStayApart()
{
    CKavletDlg dialog;
    dialog.show();
    // The geometry is read after the window is exposed, when the layout has its final sizes.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect inside = dialog.rect();
    QList<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue;  // a menu the dialog owns
        QVERIFY2(inside.contains(child->geometry()), qPrintable(child->objectName()));
        // A group box has to lie inside the dialog too, but it stays out of the overlap test
        // because it may frame controls that are its siblings.
        if (!qobject_cast<QGroupBox*>(child))
            controls << child;
    }
    // Controls that touch in dialog units may share a rounded pixel row.
    const auto name = [](const QWidget* widget) {
        // Labels are named by their text in a failure message, other controls by their object
        // name.
        const auto* label = qobject_cast<const QLabel*>(widget);
        return label ? label->text() : widget->objectName();
    };
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            // Taking one pixel off the right and bottom edges permits one shared row or column. A
            // control at y 0 with height 20 covers rows 0 to 19 and shrinks to 0 to 18, so a
            // neighbour starting at row 19 passes and one starting at row 18 fails.
            const QRect a = controls[i]->geometry().adjusted(0, 0, -1, -1);
            QVERIFY2(!a.intersects(controls[j]->geometry().adjusted(0, 0, -1, -1)),
                     qPrintable(name(controls[i]) + " / " + name(controls[j])));
        }
    }
    for (QLabel* label : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), qPrintable(label->text()));
    // Cells are checked with a two-character marker, the widest they show.
    Cell(dialog, 0, 0)->setText("-3");
    // A caption needs a little room on each side to clear the button's frame.
    for (QPushButton* button : dialog.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
        const QFontMetrics metrics = button->fontMetrics();
        // The 4 extra pixels leave 2 on each side of a centred caption: text 30 pixels wide needs
        // a button at least 34 wide. The height is held to the same margin.
        QVERIFY2(metrics.horizontalAdvance(button->text()) + 4 <= button->width(), qPrintable(button->text()));
        QVERIFY2(metrics.height() + 4 <= button->height(), qPrintable(button->text()));
    }
}

void tst_KavletDlg::cellClickSteps_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty") << " 0" << " 1";
    QTest::newRow("written by the program") << "0" << " 1";
    QTest::newRow("digit") << " 4" << " 5";
    QTest::newRow("nine wraps") << " 9" << " 0";
    QTest::newRow("bare nine wraps") << "9" << " 0";
    // The text is read as a signed number and raised by one, so a marker steps from -3 to -2
    // rather than starting again at 0.
    QTest::newRow("collision marker") << "-3" << "-2";
    // Of "123" the first two characters count, which gives 12. That is past 9, so the click wraps
    // to " 0"; reading just the "1" would have given " 2".
    QTest::newRow("first two characters count") << "123" << " 0";
}

void tst_KavletDlg::cellClickSteps()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    CKavletDlg dialog;
    ShowActive(dialog);
    QPushButton* cell = Cell(dialog, 3, 5);
    cell->setText(before);
    // The snapshot is taken after the start text is set and before the click, so the click is the
    // one thing that can make the two lists differ.
    const std::vector<std::string> others = CellTexts(dialog);
    QTest::mouseClick(cell, Qt::LeftButton);
    QCOMPARE(cell->text(), after);
    std::vector<std::string> now = CellTexts(dialog);
    // Cells are stored row by row, so row 3, column 5 is index 9 * 3 + 5 = 32. Its new text was
    // checked above; putting the old one back lets a single comparison cover the other 80 cells.
    now[9 * 3 + 5] = others[9 * 3 + 5];
    QVERIFY(now == others);
}

void tst_KavletDlg::solveShowsTheSolution()
{
    // The count comes from the brute-force helper, not from the dialog's own solver, so the "1"
    // expected in the Solutions box rests on an independent result.
    QCOMPARE(BruteForceCount(kPuzzle, 2), 1);
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Finished"));
    QCOMPARE(Edit(dialog, ControlId::kSolutions)->text(), QString("1"));
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString("81"));
    QVERIFY2(IsSolutionOf(Board(dialog), kPuzzle), Board(dialog).c_str());
    // Solving also has to leave a dump file at the path the work directory gives.
    QVERIFY(QFile::exists(QString::fromStdString(WorkDir().DumpPath())));
}

void tst_KavletDlg::solveRepaintsTheGridWhileItRuns()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kLimitPuzzle);
    // The filled-cells box changes only in the grid check after the search,
    // so a paint while it still shows "0" is one from inside the search.
    QLineEdit* filled = Edit(dialog, ControlId::kFilledCells);
    // Entering the board has to leave the filled-cells box at its start text "0", or the condition
    // would be false from the beginning and no paint would count.
    PaintCounter counter([filled] { return filled->text() == "0"; });
    for (int i = 0; i < 81; ++i)
        Cell(dialog, i / 9, i % 9)->installEventFilter(&counter);
    // Entering the board leaves paints pending, and those would count as well, since the box still
    // shows "0". They are flushed first and the counter is reset afterwards; the other order would
    // let them in.
    QCoreApplication::processEvents();
    counter.paints = 0;
    QElapsedTimer clock;
    clock.start();
    // The click returns after the whole solve has run, so the elapsed time read next covers the
    // search.
    QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    // A frame is 16 ms; the clock is read every few dozen texts.
    if (clock.elapsed() < 24)
        QSKIP("the solve ended within a frame");
    QVERIFY(counter.paints > 0);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Err.No.5: Too many trials.>10"));
    // The box has to change in the end. This confirms that the grid check ran and that the
    // counter's condition did turn false.
    QVERIFY(filled->text() != "0");
}

void tst_KavletDlg::generateRepeatsForASeed_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("Multiple") << 0;
    QTest::newRow("Unique") << 1;
}

void tst_KavletDlg::generateRepeatsForASeed()
{
    QFETCH(int, mode);
    CKavletDlg dialog;
    ShowActive(dialog);
    ModeList(dialog)->setCurrentIndex(mode);
    QLineEdit* seed = Edit(dialog, ControlId::kSeed);
    // The box starts with a single space, and typed keys would be added to it, so it is emptied
    // before the seed is typed.
    seed->clear();
    QTest::keyClicks(seed, "42");
    QTest::mouseClick(Button(dialog, ControlId::kGenerate), Qt::LeftButton);
    // Two views of the same board are kept: the string, with '.' for an empty cell, for the digit
    // checks below, and the raw texts for an exact comparison with the second run.
    const std::string first = Board(dialog);
    const std::vector<std::string> firstTexts = CellTexts(dialog);
    // Something else on the board first, so the second run must rebuild it.
    QTest::mouseClick(Button(dialog, ControlId::kClear), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, ControlId::kGenerate), Qt::LeftButton);
    // The seed is not typed again, so this also relies on Clear and the first Generate leaving a
    // seed in the box that gives the same board.
    QVERIFY(CellTexts(dialog) == firstTexts);

    const int filled = static_cast<int>(std::count_if(first.begin(), first.end(), [](char ch) { return ch != '.'; }));
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString::number(filled));
    QVERIFY(filled > 0 && filled < 81);
    QVERIFY(HasNoCollision(first));
    // One solution is required in Unique mode; a board from Multiple may have more, so it is
    // checked for collisions and fill count alone.
    if (mode == 1)
        QCOMPARE(BruteForceCount(first, 2), 1);
}

void tst_KavletDlg::clearEmptiesTheBoard()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    // Both boxes get texts that differ from their start values "" and "0". Without this, a Clear
    // that ignored them would still pass.
    Edit(dialog, ControlId::kMessage)->setText("Warn.No.4: one cell already exists.");
    Edit(dialog, ControlId::kFilledCells)->setText("27");
    QTest::mouseClick(Button(dialog, ControlId::kClear), Qt::LeftButton);
    for (const std::string& text : CellTexts(dialog))
        QCOMPARE(text, std::string("0"));
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString("0"));
    // Clear writes " 0" with a space where the start text is "0", so this shows that the box was
    // written and not just left alone.
    QCOMPARE(Edit(dialog, ControlId::kSolutions)->text(), QString(" 0"));
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString(""));
}

void tst_KavletDlg::closing_data()
{
    // The box column matters in the "enter" rows, where it names the control that gets the key.
    // The other rows carry 0, which closing() does not read.
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("result");
    QTest::newRow("Escape") << "escape" << 0 << int(QDialog::Rejected);
    QTest::newRow("Exit") << "exit" << 0 << int(QDialog::Rejected);
    QTest::newRow("close box") << "close" << 0 << int(QDialog::Rejected);
    QTest::newRow("Enter in the percent box") << "enter" << ControlId::kPercent << int(QDialog::Accepted);
    QTest::newRow("Enter in the seed box") << "enter" << ControlId::kSeed << int(QDialog::Accepted);
    QTest::newRow("Enter in the message box") << "enter" << ControlId::kMessage << int(QDialog::Accepted);
    QTest::newRow("Enter in the mode list") << "enter" << ControlId::kModeList << int(QDialog::Accepted);
}

void tst_KavletDlg::closing()
{
    QFETCH(QString, how);
    QFETCH(int, box);
    QFETCH(int, result);
    CKavletDlg dialog;
    ShowActive(dialog);
    if (how == "escape") {
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
    } else if (how == "exit") {
        QTest::mouseClick(Button(dialog, ControlId::kExit), Qt::LeftButton);
    } else if (how == "close") {
        QVERIFY(dialog.close());
    } else {
        QWidget* focused = Widget(dialog, box);
        focused->setFocus();
        // The key is sent once the box really has the focus, because what Enter does depends on
        // the focused control.
        QTRY_COMPARE(dialog.focusWidget(), focused);
        QTest::keyClick(focused, Qt::Key_Return);
    }
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), result);
    // Closing must not touch the board on the way out: an Enter that also clicked a cell would
    // leave " 1" there.
    for (const std::string& text : CellTexts(dialog))
        QCOMPARE(text, std::string(" 0"));
}

void tst_KavletDlg::enterClicksTheFocusedButtonOnly_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void tst_KavletDlg::enterClicksTheFocusedButtonOnly()
{
    QFETCH(int, key);
    CKavletDlg dialog;
    ShowActive(dialog);
    QPushButton* cell = Cell(dialog, 4, 4);
    cell->setFocus();
    QTRY_COMPARE(dialog.focusWidget(), static_cast<QWidget*>(cell));
    // Qt reports the Enter key of the numeric pad with the keypad modifier, so that row sends it
    // the same way.
    QTest::keyClick(cell, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QVERIFY(dialog.isVisible());
    // One step at index 9 * 4 + 4 = 40 and nothing else. A key that clicked twice would show " 2",
    // and one that reached another button would change a different text.
    std::vector<std::string> expected(81, " 0");
    expected[9 * 4 + 4] = " 1";
    QVERIFY(CellTexts(dialog) == expected);
}

void tst_KavletDlg::modeListSelection_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("selection");
    QTest::newRow("an item's text") << "Unique" << 1;
    // The start of an item's text is not a match: "Uniq" has to give -1, not the index of
    // "Unique".
    QTest::newRow("no item's text") << "Uniq" << -1;
    QTest::newRow("empty") << "" << -1;
}

void tst_KavletDlg::modeListSelection()
{
    QFETCH(QString, typed);
    QFETCH(int, selection);
    CKavletDlg dialog;
    ShowActive(dialog);
    auto* modes = ModeList(dialog);
    modes->setFocus();
    // Select and delete leaves the box empty, so the row that types nothing really tests an empty
    // text.
    modes->lineEdit()->selectAll();
    QTest::keyClick(modes->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(modes->lineEdit(), typed);
    QCOMPARE(dialog.Mode().GetSelection(), selection);
    // The typed text names a mode; it never becomes one.
    QCOMPARE(modes->count(), 2);
    // Setting a selection has to work from -1 as well and to replace the typed text by the item's
    // own.
    dialog.Mode().SetSelection(0);
    QCOMPARE(modes->currentText(), QString("Multiple"));
    QCOMPARE(dialog.Mode().GetSelection(), 0);
}

void tst_KavletDlg::aboutBoxFromContextMenu()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    const std::vector<std::string> board = CellTexts(dialog);

    QStringList entries;
    // Both handlers are set up before the event is sent, since sendEvent delivers it directly and
    // the checks after it expect the lists to be filled.
    WhenOpen<QMenu>(this, [&entries](QMenu* menu) {
        for (QAction* action : menu->actions())
            entries << (action->isSeparator() ? QString("-") : action->text());
        // The About entry is the last one in the menu. Making it active lets Return choose it as a
        // user would from the keyboard.
        menu->setActiveAction(menu->actions().constLast());
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QString title;
    QStringList texts;
    bool hasIcon = false;
    WhenOpen<CAboutDlg>(this, [&](CAboutDlg* about) {
        title = about->windowTitle();
        for (QLabel* label : about->findChildren<QLabel*>()) {
            // A label without a pixmap carries text and has to fit its width; the one with a
            // pixmap is the icon.
            if (label->pixmap().isNull()) {
                texts << label->text();
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(label->text()));
            } else {
                hasIcon = true;
            }
        }
        QPushButton* ok = about->findChild<QPushButton*>();
        QCOMPARE(ok->text(), QString("OK"));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    const QPoint background(4, dialog.height() - 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, background, dialog.mapToGlobal(background));
    QApplication::sendEvent(&dialog, &event);

    QCOMPARE(entries, QStringList({"&Undo", "&Redo", "-", "&Copy board", "Copy board as i&mage", "&Paste board", "-",
                                   "Chec&k puzzle", "Show &solution", "-", "&Load...", "Sa&ve...", "Cl&ear",
                                   "&GO - Solve", "Ge&nerate", "-", "Pr&int...", "E&xport PDF...", "-", "&Hint", "Appl&y hint", "Ra&te puzzle", "Sho&w candidates",
                                   "Generate &by level", "-", "Keys and comman&ds...", "&About Kavlet..."}));
    QCOMPARE(title, QString("About Kavlet"));
    QVERIFY(texts.contains("Kavlet Version 1.0"));
    QCOMPARE(texts.size(), 2);
    QVERIFY(hasIcon);
    // The OK click ends the About box alone: the main dialog stays open with its board unchanged.
    QVERIFY(dialog.isVisible());
    QVERIFY(CellTexts(dialog) == board);
}

// The macro supplies main() with a QApplication. The moc file has to be included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_KavletDlg)
#include "tst_kavletdlg.moc"
