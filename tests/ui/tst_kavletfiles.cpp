// "Load" and "Save" through the real file dialog, answered by the test as a
// user would: its titles, filters and default suffix, several files at once,
// a replaced file, and the alert for a file that cannot be read.
#include <QFileDialog>
#include <QMessageBox>
#include <QtTest>
#include <algorithm>

#include "KavletDlgTesting.h"
#include "KavletTestCase.h"
#include "Puzzles.h"
#include "ui/KavletDlg.h"

using namespace kavlet_testing;

namespace {

// Clicks Load or Save on a shown CKavletDlg and compares the cells, the count of filled cells, the
// message or the bytes on disk with a board string: 81 characters, row by row, '.' for an empty
// cell. BoardFile turns that string into file content, while WriteFile and ReadAll move bytes to
// and from disk. Handlers for the file dialog and for message boxes are registered with WhenOpen
// before the click that opens them, because the checks follow straight after the click. What a
// handler sees goes into locals of the test and is compared once the click has returned.
const std::string kBoard =
    "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";

// The board as Save writes it: nine lines of nine values.
QByteArray BoardFile(const std::string& board)
{
    // The result is 90 bytes, 81 digits and nine line ends. The first row of kBoard, "..5..8.2.",
    // becomes "005008020".
    QByteArray text;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const char ch = board[static_cast<size_t>(9 * r + c)];
            text += ch == '.' ? '0' : ch;
        }
        text += '\n';
    }
    return text;
}

// A failed QVERIFY leaves only this helper: the test is marked as failed, but the caller runs on.
// The QFile closes, and so flushes, when it goes out of scope, before the program is asked to read
// the file.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString Givens(const std::string& board)
{
    // kBoard has 53 dots, so this gives 81 - 53 = "28", as text to match the edit box it is
    // compared with.
    return QString::number(81 - std::count(board.begin(), board.end(), '.'));
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that was never written apart from an empty one; BoardFile cannot
    // produce it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// What the test saw of a file dialog before it answered.
struct Seen {
    QString title;
    QStringList filters;
    QString suffix;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    // These two start at the opposite of what the tests expect, so a handler that never ran fails
    // the check instead of passing on a default.
    bool widgetBased = false;
    bool asksBeforeReplacing = true;
};

Seen Look(QFileDialog* dialog)
{
    Seen seen;
    seen.title = dialog->windowTitle();
    seen.filters = dialog->nameFilters();
    seen.suffix = dialog->defaultSuffix();
    seen.fileMode = dialog->fileMode();
    seen.acceptMode = dialog->acceptMode();
    seen.widgetBased = dialog->testOption(QFileDialog::DontUseNativeDialog);
    // The option says "do not confirm", so it is negated to fit the field.
    seen.asksBeforeReplacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    return seen;
}

}  // namespace

// Qt Test runs the private slots as tests, in the order declared here, and calls
// saveAsksBeforeReplacing once for each row of its _data slot. answerFileDialog is no slot and so
// no test.
class tst_KavletFiles : public KavletTestCase {
    Q_OBJECT

private Q_SLOTS:
    void loadShowsTheBoard();
    void loadTakesSeveralFilesLastShown();
    void loadCancelledChangesNothing();
    void loadAlertsForAFileThatCannotBeOpened();
    void saveWritesTheBoard();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
    void loadTakesEightyOneIntegers();
    void saveOfAMarkedBoardLoadsBack();

private:
    void answerFileDialog(const QString& path);
};

void tst_KavletFiles::loadShowsTheBoard()
{
    WriteFile(Path("board.txt"), BoardFile(kBoard));
    CKavletDlg dialog;
    dialog.show();
    Seen seen;
    WhenOpen<QFileDialog>(this, [&](QFileDialog* files) {
        seen = Look(files);
        files->selectFile(Path("board.txt"));
        // QFileDialog makes accept protected, but it is public in QDialog. The call is virtual, so
        // the file dialog's own accept, with its checks of the chosen names, still runs.
        static_cast<QDialog*>(files)->accept();
    });
    QTest::mouseClick(Button(dialog, ControlId::kLoad), Qt::LeftButton);

    QCOMPARE(seen.title, QString("Image Files"));
    // Qt takes the patterns from the last pair of parentheses; the first pair belongs to the label
    // the user reads.
    QCOMPARE(seen.filters, QStringList({"Text(*.txt;*.TXT) (*.txt *.TXT)", "Raw Files (*.raw;*.RAW) (*.raw *.RAW)"}));
    QCOMPARE(seen.suffix, QString("txt"));
    QCOMPARE(seen.fileMode, QFileDialog::ExistingFiles);
    QCOMPARE(seen.acceptMode, QFileDialog::AcceptOpen);
    QVERIFY(seen.widgetBased);

    QCOMPARE(Board(dialog), kBoard);
    // The program writes loaded cells bare: "0" for an empty one.
    QCOMPARE(Cell(dialog, 0, 0)->text(), QString("0"));
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), Givens(kBoard));
}

void tst_KavletFiles::loadTakesSeveralFilesLastShown()
{
    // Nine rows of nine join into one string with two digits. Both lie where kBoard is empty, so a
    // count of 28 would mean the first file stayed, 30 that the boards were merged, and 2 that the
    // second replaced it.
    const std::string second =
        "1........" "........." "........." "........." "........." "........." "........." "........." "........9";
    WriteFile(Path("a.txt"), BoardFile(kBoard));
    WriteFile(Path("b.txt"), BoardFile(second));
    CKavletDlg dialog;
    dialog.show();
    WhenOpen<QFileDialog>(this, [&](QFileDialog* files) {
        // The names selected next carry no path, so the directory has to be set first. Quoted
        // names in one string are how Qt's dialog takes several files.
        files->setDirectory(QString::fromStdString(WorkDir().Run()));
        files->selectFile("\"a.txt\" \"b.txt\"");
        static_cast<QDialog*>(files)->accept();
    });
    QTest::mouseClick(Button(dialog, ControlId::kLoad), Qt::LeftButton);
    QCOMPARE(Board(dialog), second);
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString("2"));
}

void tst_KavletFiles::loadCancelledChangesNothing()
{
    WriteFile(Path("board.txt"), BoardFile(kBoard));
    CKavletDlg dialog;
    dialog.show();
    WhenOpen<QFileDialog>(this, [&](QFileDialog* files) {
        // A file is chosen before the reject, so a load that ignored the dialog's result would
        // show up.
        files->selectFile(Path("board.txt"));
        files->reject();
    });
    QTest::mouseClick(Button(dialog, ControlId::kLoad), Qt::LeftButton);
    // The leading blank matters: an untouched cell reads " 0", a loaded empty one "0".
    for (const std::string& text : CellTexts(dialog))
        QCOMPARE(text, std::string(" 0"));
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString("0"));
}

void tst_KavletFiles::loadAlertsForAFileThatCannotBeOpened()
{
    // The file dialog accepts only files that exist; this one goes away
    // between the choice and the reading.
    const QString path = Path("gone.txt");
    WriteFile(path, BoardFile(kBoard));
    CKavletDlg dialog;
    dialog.show();
    WhenOpen<QFileDialog>(this, [&](QFileDialog* files) {
        // The signal is sent while accept runs, after the dialog has found the file to exist and
        // before the program gets its answer, so the removal falls between the two.
        connect(files, &QFileDialog::filesSelected, files, [path] { QFile::remove(path); });
        files->selectFile(path);
        static_cast<QDialog*>(files)->accept();
    });
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Registered before the click as well, since both dialogs open, one after the other, within
    // that single click.
    WhenOpen<QMessageBox>(this, [&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(Button(dialog, ControlId::kLoad), Qt::LeftButton);

    QCOMPARE(title, QString("Kavlet"));
    QCOMPARE(text, QString("Image already open"));
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY(dialog.isVisible());
    for (const std::string& cell : CellTexts(dialog))
        QCOMPARE(cell, std::string(" 0"));
}

void tst_KavletFiles::saveWritesTheBoard()
{
    CKavletDlg dialog;
    dialog.show();
    EnterBoard(dialog, kBoard);
    // Cells the user stepped keep their leading blank, which is not saved.
    Cell(dialog, 8, 8)->setText(" 7");
    // Row 8, column 8 is index 9 * 8 + 8 = 80, empty in kBoard, so the expected count rises from
    // 28 to 29.
    std::string expected = kBoard;
    expected[80] = '7';
    // An old message is put there so that the empty text checked below proves that saving cleared
    // it.
    Edit(dialog, ControlId::kMessage)->setText("Err.No.3: Numbers-Collision.");
    Seen seen;
    WhenOpen<QFileDialog>(this, [&](QFileDialog* files) {
        seen = Look(files);
        files->selectFile(Path("saved"));
        static_cast<QDialog*>(files)->accept();
    });
    QTest::mouseClick(Button(dialog, ControlId::kSave), Qt::LeftButton);

    QCOMPARE(seen.title, QString("Save Image Files"));
    QCOMPARE(seen.filters, QStringList({"Text(*.txt;*.txt) (*.txt)"}));
    QCOMPARE(seen.suffix, QString("txt"));
    QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
    QVERIFY(seen.widgetBased);
    // Qt's own question is switched off here; saveAsksBeforeReplacing checks that a message box
    // asks all the same.
    QVERIFY(!seen.asksBeforeReplacing);
    // The default suffix completes a name typed without one.
    QCOMPARE(ReadAll(Path("saved.txt")), BoardFile(expected));
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString(""));
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), Givens(expected));
}

void tst_KavletFiles::saveAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced") << true;
    QTest::newRow("kept") << false;
}

void tst_KavletFiles::saveAsksBeforeReplacing()
{
    QFETCH(bool, replace);
    const QString path = Path("old.txt");
    // Nine lines of zeros, so the old content differs from kBoard's and the two outcomes cannot be
    // confused.
    const QByteArray old = BoardFile(std::string(81, '.'));
    WriteFile(path, old);
    CKavletDlg dialog;
    dialog.show();
    EnterBoard(dialog, kBoard);
    WhenOpen<QFileDialog>(this, [&](QFileDialog* files) {
        files->selectFile(path);
        static_cast<QDialog*>(files)->accept();
    });
    // Stays empty if no box opens, and then the check for the file name fails, in the "kept" row
    // too.
    QString question;
    WhenOpen<QMessageBox>(this, [&](QMessageBox* box) {
        question = box->text();
        QTest::mouseClick(box->button(replace ? QMessageBox::Yes : QMessageBox::No), Qt::LeftButton);
    });
    QTest::mouseClick(Button(dialog, ControlId::kSave), Qt::LeftButton);

    QVERIFY2(question.contains("old.txt"), qPrintable(question));
    QCOMPARE(ReadAll(path), replace ? BoardFile(kBoard) : old);
}

// Has to be called before the click that opens the dialog. The lambda copies the path because it
// runs after this method has returned, when a temporary passed by the caller no longer exists.
void tst_KavletFiles::answerFileDialog(const QString& path)
{
    WhenOpen<QFileDialog>(this, [path](QFileDialog* files) {
        files->selectFile(path);
        static_cast<QDialog*>(files)->accept();
    });
}

void tst_KavletFiles::loadTakesEightyOneIntegers()
{
    // Nine lines of nine integers, as a user types a puzzle in an editor.
    QByteArray spaced;
    for (int r = 0; r < 9; ++r) {
        QStringList row;
        for (int c = 0; c < 9; ++c) {
            const char ch = kBoard[static_cast<size_t>(9 * r + c)];
            row << QString(ch == '.' ? '0' : ch);
        }
        // The first line is "0 0 5 0 0 8 0 2 0", 17 characters where BoardFile writes nine. The
        // same board must come out, so the blanks may not count as cells.
        spaced += row.join(' ').toLatin1() + "\n";
    }
    WriteFile(Path("spaced.txt"), spaced);
    CKavletDlg dialog;
    ShowActive(dialog);
    answerFileDialog(Path("spaced.txt"));
    QTest::mouseClick(Button(dialog, ControlId::kLoad), Qt::LeftButton);
    QCOMPARE(Board(dialog), kBoard);
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), Givens(kBoard));
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString(""));
}

void tst_KavletFiles::saveOfAMarkedBoardLoadsBack()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kBoard);
    // A mark takes two characters where the file has one per cell. This cell is empty in kBoard,
    // so the file expected below is simply that of kBoard.
    Cell(dialog, 0, 0)->setText("-3");
    answerFileDialog(Path("marked.txt"));
    QTest::mouseClick(Button(dialog, ControlId::kSave), Qt::LeftButton);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Save: marked cells written as 0."));
    // The mark is left out of the file only; the board on screen keeps it.
    QCOMPARE(Cell(dialog, 0, 0)->text(), QString("-3"));
    QCOMPARE(ReadAll(Path("marked.txt")), BoardFile(kBoard));

    // Loaded back: the board shown, its mark emptied, no row shifted.
    QTest::mouseClick(Button(dialog, ControlId::kClear), Qt::LeftButton);
    answerFileDialog(Path("marked.txt"));
    QTest::mouseClick(Button(dialog, ControlId::kLoad), Qt::LeftButton);
    QCOMPARE(Board(dialog), kBoard);
    QCOMPARE(Cell(dialog, 0, 0)->text(), QString("0"));

    // Without marks, the message box is emptied as ever.
    answerFileDialog(Path("plain.txt"));
    // The load has replaced "-3" by "0", so this second save finds no mark to report.
    QTest::mouseClick(Button(dialog, ControlId::kSave), Qt::LeftButton);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString(""));
    QCOMPARE(ReadAll(Path("plain.txt")), BoardFile(kBoard));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class.
QTEST_MAIN(tst_KavletFiles)
#include "tst_kavletfiles.moc"
