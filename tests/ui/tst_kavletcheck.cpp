// Check puzzle and Show solution on the real dialog: the message, the
// solutions box and the cells where two solutions differ for a unique, an
// ambiguous, a colliding and a marked board, with the cell texts left as
// they were; the menu items and keys; the painting of ambiguous cells until
// the board changes; Show solution on a puzzle GO - Solve cannot finish,
// and its undo.
#include <QContextMenuEvent>
#include <QtTest>

#include "BruteForce.h"
#include "KavletDlgTesting.h"
#include "KavletTestCase.h"
#include "ui/KavletDlg.h"

using namespace kavlet_testing;

namespace {

const std::string kSolved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// One solution.
const std::string kPuzzle =
    "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";

// A solved grid with the four cells of a deadly rectangle cleared (two rows
// and two columns across two boxes holding a b / b a): exactly two
// solutions, which differ in those cells. cleared receives them.
std::string TwoWayBoard(QList<int>* cleared)
{
    const auto at = [](int r, int c) { return kSolved[static_cast<size_t>(9 * r + c)]; };
    for (int r1 = 0; r1 < 9; ++r1) {
        for (int r2 = r1 + 1; r2 < 9; ++r2) {
            for (int c1 = 0; c1 < 9; ++c1) {
                for (int c2 = c1 + 1; c2 < 9; ++c2) {
                    const bool twoBoxes = (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3);
                    if (!twoBoxes || at(r1, c1) != at(r2, c2) || at(r1, c2) != at(r2, c1))
                        continue;
                    std::string board = kSolved;
                    *cleared = {9 * r1 + c1, 9 * r1 + c2, 9 * r2 + c1, 9 * r2 + c2};
                    for (const int cell : *cleared)
                        board[static_cast<size_t>(cell)] = '.';
                    return board;
                }
            }
        }
    }
    return kSolved;
}

QList<int> AmbiguousCells(const QWidget& dialog)
{
    QList<int> cells;
    for (int i = 0; i < 81; ++i) {
        if (Cell(dialog, i / 9, i % 9)->property("ambiguous").toBool())
            cells.append(i);
    }
    return cells;
}

QString Kind(const QWidget& dialog, int i)
{
    return Cell(dialog, i / 9, i % 9)->property("kind").toString();
}

// Presses a key on a cell, as a user with the focus on the board would.
void PressOnCell(CKavletDlg& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QPushButton* cell = Cell(dialog, 8, 8);
    cell->setFocus();
    QTest::keyClick(cell, key, modifiers);
}

}  // namespace

class tst_KavletCheck : public KavletTestCase {
    Q_OBJECT

private Q_SLOTS:
    void checkShowsTheCount_data();
    void checkShowsTheCount();
    void menuItemsRunTheCommands_data();
    void menuItemsRunTheCommands();
    void ambiguousCellsArePaintedUntilTheBoardChanges();
    void showSolutionFinishesWhatGoSolveCannot();

};

void tst_KavletCheck::checkShowsTheCount_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("mark");  // a text put into cell (4, 4), if any
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("solutions");
    QTest::addColumn<QList<int>>("ambiguous");

    QList<int> rectangle;
    const std::string twoWay = TwoWayBoard(&rectangle);
    std::string collision = kPuzzle;
    collision[1] = '5';  // the 5 of (0, 2) once more in row 0
    QTest::newRow("unique") << QString::fromStdString(kPuzzle) << QString() << "Check: one solution."
                            << "1" << QList<int>();
    QTest::newRow("ambiguous") << QString::fromStdString(twoWay) << QString() << "Check: 2 solutions."
                               << "2" << rectangle;
    QTest::newRow("colliding") << QString::fromStdString(collision) << QString() << "Check: no solution."
                               << "0" << QList<int>();
    QTest::newRow("marked") << QString::fromStdString(kPuzzle) << "-3" << "Err.No.10: Bad Soduco"
                            << "solutions before" << QList<int>();
}

void tst_KavletCheck::checkShowsTheCount()
{
    QFETCH(QString, board);
    QFETCH(QString, mark);
    QFETCH(QString, message);
    QFETCH(QString, solutions);
    QFETCH(QList<int>, ambiguous);
    if (mark.isEmpty())
        QCOMPARE(QString::number(BruteForceCount(board.toStdString(), 3)), solutions);
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, board.toStdString());
    if (!mark.isEmpty())
        Cell(dialog, 4, 4)->setText(mark);
    Edit(dialog, ControlId::kSolutions)->setText("solutions before");
    Edit(dialog, ControlId::kFilledCells)->setText("filled before");
    const std::vector<std::string> before = CellTexts(dialog);

    PressOnCell(dialog, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), message);
    QCOMPARE(Edit(dialog, ControlId::kSolutions)->text(), solutions);
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString("filled before"));
    QCOMPARE(AmbiguousCells(dialog), ambiguous);
    QVERIFY2(CellTexts(dialog) == before, "Check changes no cell");
}

void tst_KavletCheck::menuItemsRunTheCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("fills");
    QTest::newRow("Check puzzle") << "Chec&k puzzle" << false;
    QTest::newRow("Show solution") << "Show &solution" << true;
}

void tst_KavletCheck::menuItemsRunTheCommands()
{
    QFETCH(QString, item);
    QFETCH(bool, fills);
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    bool triggered = false;
    WhenOpen<QMenu>(this, [&triggered, item](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (action->text() == item) {
                action->trigger();
                triggered = true;
            }
        }
        menu->close();
    });
    const QPoint at = Cell(dialog, 4, 4)->geometry().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, dialog.mapToGlobal(at));
    QApplication::sendEvent(&dialog, &event);
    QVERIFY(triggered);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Check: one solution."));
    QCOMPARE(Board(dialog) != kPuzzle, fills);
    if (fills) {
        QVERIFY(IsSolutionOf(Board(dialog), kPuzzle));
    }
}

// The ambiguous cells look different from the same cells afterwards; a cell
// key, an undo and Show solution's own next change each clear them.
void tst_KavletCheck::ambiguousCellsArePaintedUntilTheBoardChanges()
{
    QList<int> rectangle;
    const std::string twoWay = TwoWayBoard(&rectangle);
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, twoWay);
    QPushButton* marked = Cell(dialog, rectangle[0] / 9, rectangle[0] % 9);
    // The focus where the keys below press, since it highlights its houses.
    Cell(dialog, 8, 8)->setFocus();
    const QImage plain = marked->grab().toImage();

    PressOnCell(dialog, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(AmbiguousCells(dialog), rectangle);
    QVERIFY2(marked->grab().toImage() != plain, "an ambiguous cell is painted apart");
    // A step that changes no cell keeps them.
    PressOnCell(dialog, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(AmbiguousCells(dialog), rectangle);

    // A digit typed on another cell is a change of the board.
    QPushButton* other = Cell(dialog, 8, 8);
    other->setFocus();
    QTest::keyClick(other, Qt::Key_0);
    QCOMPARE(AmbiguousCells(dialog), QList<int>());
    QCOMPARE(marked->grab().toImage(), plain);

    // Undo brings the board of the check back, but not its marks.
    PressOnCell(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Board(dialog), twoWay);
    QCOMPARE(AmbiguousCells(dialog), QList<int>());

    // Show solution marks them too, on its filled board, until a click.
    PressOnCell(dialog, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Check: 2 solutions."));
    QVERIFY(IsSolutionOf(Board(dialog), twoWay));
    QCOMPARE(AmbiguousCells(dialog), rectangle);
    QTest::mouseClick(Cell(dialog, 0, 8), Qt::LeftButton);
    QCOMPARE(AmbiguousCells(dialog), QList<int>());
}

void tst_KavletCheck::showSolutionFinishesWhatGoSolveCannot()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kLimitPuzzle);
    QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Err.No.5: Too many trials.>10"));
    PressOnCell(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Board(dialog), kLimitPuzzle);
    const std::vector<std::string> typed = CellTexts(dialog);
    const QString message = Edit(dialog, ControlId::kMessage)->text();
    const QString filled = Edit(dialog, ControlId::kFilledCells)->text();
    const QString solutions = Edit(dialog, ControlId::kSolutions)->text();
    QList<QString> kinds;
    for (int i = 0; i < 81; ++i)
        kinds.append(Kind(dialog, i));

    PressOnCell(dialog, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Check: one solution."));
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString("81"));
    QCOMPARE(Edit(dialog, ControlId::kSolutions)->text(), QString("1"));
    QVERIFY(IsSolutionOf(Board(dialog), kLimitPuzzle));
    for (int i = 0; i < 81; ++i) {
        const bool given = kLimitPuzzle[static_cast<size_t>(i)] != '.';
        QCOMPARE(Kind(dialog, i), given ? QString("given") : QString("found"));
        if (!given) {
            // Written as GO - Solve writes a digit: "%d".
            QCOMPARE(Cell(dialog, i / 9, i % 9)->text().size(), 1);
        }
    }
    QCOMPARE(AmbiguousCells(dialog), QList<int>());

    // One undo step gives back the puzzle, its boxes and its kinds.
    PressOnCell(dialog, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(CellTexts(dialog) == typed);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), message);
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), filled);
    QCOMPARE(Edit(dialog, ControlId::kSolutions)->text(), solutions);
    for (int i = 0; i < 81; ++i)
        QCOMPARE(Kind(dialog, i), kinds[i]);
}

QTEST_MAIN(tst_KavletCheck)
#include "tst_kavletcheck.moc"
