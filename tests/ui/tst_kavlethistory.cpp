// The board history across runs on the real dialog: closed and started
// again, Undo brings back the last board exactly; a Kavlet killed while it
// runs commands restarts readable and at most one command behind; foreign
// and damaged history files are set aside; two dialogs at once leave the
// first one's history whole.
#include <QAction>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>
#include <algorithm>
#include <cstdio>

#include "KavletDlgTesting.h"
#include "KavletTestCase.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlg.h"

using namespace kavlet_testing;

namespace {

const char kChildArgument[] = "--clicking-child";

// The cell the child clicks in its command number n (1, 2, ...). Its first
// click, command 0, sets the top left cell to 1 for good, so that no board
// of the run is the empty start board, which is no step to undo to.
int ClickedCell(int n)
{
    return n == 0 ? 0 : 1 + (n * 13) % 80;
}

// The board after the child's first n commands, as Board() reads it.
std::string BoardAfterClicks(int n)
{
    int clicks[81] = {1};
    for (int k = 1; k <= n; ++k)
        ++clicks[ClickedCell(k)];
    std::string board;
    for (const int count : clicks)
        board += count % 10 == 0 ? '.' : static_cast<char>('0' + count % 10);
    return board;
}

// The child: clicks cells, one command after another, and reports each
// finished command on standard output, until it is killed.
int RunClickingChild()
{
    CKavletDlg dialog;
    dialog.show();
    QCoreApplication::processEvents();
    for (int n = 0; n <= 100000; ++n) {
        const int cell = ClickedCell(n);
        Cell(dialog, cell / 9, cell % 9)->click();
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
    return 0;
}

// What Undo must bring back: cells, kinds and boxes.
struct Shown {
    std::vector<std::string> cells;
    QStringList kinds;
    QString message, filled, solutions;

    bool operator==(const Shown& other) const
    {
        return cells == other.cells && kinds == other.kinds && message == other.message && filled == other.filled
               && solutions == other.solutions;
    }
};

Shown Showing(const QWidget& dialog)
{
    Shown shown{CellTexts(dialog), {}, Edit(dialog, ControlId::kMessage)->text(),
                Edit(dialog, ControlId::kFilledCells)->text(), Edit(dialog, ControlId::kSolutions)->text()};
    for (int i = 0; i < 81; ++i)
        shown.kinds << Cell(dialog, i / 9, i % 9)->property("kind").toString();
    return shown;
}

QAction* ActionNamed(const QWidget& dialog, const QString& text)
{
    for (QAction* action : dialog.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void PressOnBoard(CKavletDlg& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QPushButton* cell = Cell(dialog, 4, 4);
    cell->setFocus();
    QTest::keyClick(cell, key, modifiers);
}

bool AllEmpty(const QWidget& dialog)
{
    for (const std::string& text : CellTexts(dialog)) {
        if (text != " 0")
            return false;
    }
    return true;
}

}  // namespace

class tst_KavletHistory : public KavletTestCase {
    Q_OBJECT

private Q_SLOTS:
    void undoAtStartBringsBackTheLastBoardExactly();
    void aKilledKavletRestartsAtMostOneCommandBehind();
    void foreignAndDamagedFilesAreSetAside_data();
    void foreignAndDamagedFilesAreSetAside();
    void twoDialogsAtOnceLeaveTheFirstOnesHistory();

private:
    QString HistoryPath() const { return StateHome() + "/kavlet/history"; }
};

void tst_KavletHistory::undoAtStartBringsBackTheLastBoardExactly()
{
    Shown typed, solved;
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        const std::string puzzle = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";
        for (int i = 0; i < 81; ++i) {
            if (puzzle[static_cast<size_t>(i)] == '.')
                continue;
            QPushButton* cell = Cell(dialog, i / 9, i % 9);
            cell->setFocus();
            QTest::keyClick(cell, Qt::Key(Qt::Key_0 + (puzzle[static_cast<size_t>(i)] - '0')));
        }
        typed = Showing(dialog);
        QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
        solved = Showing(dialog);
        QCOMPARE(solved.message, QString("Finished"));
        QVERIFY(solved.kinds.contains("found"));
        dialog.close();
    }
    QVERIFY(QFile::exists(HistoryPath()));

    CKavletDlg dialog;
    ShowActive(dialog);
    QVERIFY2(AllEmpty(dialog), "the dialog starts as it always has");
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString(""));
    QVERIFY(ActionNamed(dialog, "&Undo")->isEnabled());
    PressOnBoard(dialog, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(Showing(dialog) == solved, "cells, kinds and boxes as at close");
    PressOnBoard(dialog, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Showing(dialog) == typed);
    // Redo walks forward again, to the empty start board.
    PressOnBoard(dialog, Qt::Key_Y, Qt::ControlModifier);
    PressOnBoard(dialog, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(AllEmpty(dialog));
}

void tst_KavletHistory::aKilledKavletRestartsAtMostOneCommandBehind()
{
    QRandomGenerator random(20261221);
    for (int run = 0; run < 20; ++run) {
        const QString state = StateHome() + QString("/run-%1").arg(run);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_STATE_HOME", state);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {kChildArgument});
        QVERIFY(child.waitForStarted());
        // Once it runs, killed after a random time: wherever it stands then,
        // in a command, in a history write, or in the rewrite of the whole
        // file that comes every 2000 events.
        QVERIFY2(child.waitForReadyRead(10000), "the child never reported");
        QThread::usleep(random.bounded(0, 150000));
        child.kill();
        QVERIFY(child.waitForFinished());
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Every report it wrote before it died is in the pipe.
        const QList<QByteArray> reports = child.readAllStandardOutput().split('\n');
        int reported = 0;
        for (const QByteArray& line : reports) {
            if (!line.isEmpty())
                reported = line.toInt();
        }
        QVERIFY(reported > 0 || reports.first() == "0");

        qputenv("XDG_STATE_HOME", state.toLocal8Bit());
        CKavletDlg dialog;
        ShowActive(dialog);
        PressOnBoard(dialog, Qt::Key_Z, Qt::ControlModifier);
        const std::string restored = Board(dialog);
        const bool upToDate = restored == BoardAfterClicks(reported);
        const bool oneAhead = restored == BoardAfterClicks(reported + 1);
        QVERIFY2(upToDate || oneAhead, qPrintable(QString("run %1, %2 commands reported: %3")
                                                      .arg(run)
                                                      .arg(reported)
                                                      .arg(QString::fromStdString(restored))));
        QVERIFY2(!QFile::exists(state + "/kavlet/history.bad-1"), "the file was read whole");
        // The steps before it are all there too, each board in turn.
        const int last = upToDate ? reported : reported + 1;
        for (int k = last - 1; k >= std::max(0, last - 120); --k) {
            PressOnBoard(dialog, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(Board(dialog) == BoardAfterClicks(k), qPrintable(QString("run %1, step %2").arg(run).arg(k)));
        }
        dialog.close();
    }
    qputenv("XDG_STATE_HOME", StateHome().toLocal8Bit());
}

void tst_KavletHistory::foreignAndDamagedFilesAreSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("a board file") << QByteArray("003020600\n900305001\n001806400\n");
    QTest::newRow("a damaged history") << QByteArray("kavlet-history 1\n0badf00d S\tnot a step\n");
    QTest::newRow("binary") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0", 10);
}

void tst_KavletHistory::foreignAndDamagedFilesAreSetAside()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(QDir().mkpath(StateHome() + "/kavlet"));
    QFile file(HistoryPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    {
        CKavletDlg dialog;
        ShowActive(dialog);
        QVERIFY(AllEmpty(dialog));
        QVERIFY(!ActionNamed(dialog, "&Undo")->isEnabled());
        QFile aside(HistoryPath() + ".bad-1");
        QVERIFY(aside.open(QIODevice::ReadOnly));
        QCOMPARE(aside.readAll(), bytes);
        // A new history begins at once and works.
        QTest::mouseClick(Cell(dialog, 0, 0), Qt::LeftButton);
        PressOnBoard(dialog, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(AllEmpty(dialog));
        PressOnBoard(dialog, Qt::Key_Y, Qt::ControlModifier);
        dialog.close();
    }
    CKavletDlg next;
    ShowActive(next);
    PressOnBoard(next, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Cell(next, 0, 0)->text(), QString(" 1"));
    QVERIFY(!QFile::exists(HistoryPath() + ".bad-2"));
}

void tst_KavletHistory::twoDialogsAtOnceLeaveTheFirstOnesHistory()
{
    {
        CKavletDlg first;
        CKavletDlg second;
        ShowActive(first);
        QTest::mouseClick(Cell(first, 0, 0), Qt::LeftButton);
        ShowActive(second);
        for (int i = 0; i < 5; ++i)
            QTest::mouseClick(Cell(second, 8, i), Qt::LeftButton);
        PressOnBoard(second, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cell(second, 8, 4)->text(), QString(" 0"));
        second.close();
        first.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        QTest::mouseClick(Cell(first, 0, 1), Qt::LeftButton);
        first.close();
    }
    CKavletDlg next;
    ShowActive(next);
    PressOnBoard(next, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Board(next), "11" + std::string(79, '.'));
    PressOnBoard(next, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Board(next), "1" + std::string(80, '.'));
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == kChildArgument)
        return RunClickingChild();
    tst_KavletHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kavlethistory.moc"
