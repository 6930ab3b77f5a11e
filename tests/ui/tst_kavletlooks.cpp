// How the board reads and answers on the real dialog: the contrast of every
// kind on every ground (a hint's cells among them) in a light and a dark
// palette, from the colours the cells paint with; the focus ring and the first focus; conflicts as
// digits are typed; the focused cell's houses; tried digits after a solve
// that ended without a solution; the accessible descriptions and names; the
// keys and menu items of the commands; messages that go with the board.
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLabel>
#include <QStyle>
#include <QtTest>
#include <cmath>

#include "DarkPalette.h"
#include "KavletDlgTesting.h"
#include "KavletTestCase.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlg.h"
#include "ui/KavletDlgCell.h"
#include "ui/KavletHelp.h"

using namespace kavlet_testing;

namespace {

// Nine rows of nine, '.' for an empty cell, so character i is the cell at row i / 9, column i % 9.
// Tests below lean on its details: (0, 0) and (8, 8) are empty, (0, 2) is a given 5, and a check
// must find exactly one solution.
const std::string kPuzzle =
    "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";

// Relative luminance as WCAG defines it: 0 for black, 1 for white. The weights add up to 1.
double Luminance(const QColor& colour)
{
    // Undoes the sRGB gamma, since luminance is a sum of linear light. Very dark channels lie on
    // the straight part of the curve, the others on the power part.
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 +
// 0.05).
double Contrast(const QColor& a, const QColor& b)
{
    // The lighter colour goes on top of the fraction, so the order of the arguments makes no
    // difference and a light text on a dark ground is measured like the reverse.
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether the pixel inside the frame that stands out most from the ground
// is near the text colour: the digit is painted in it.
bool InkNear(const QImage& image, const QColor& ground, const QColor& text)
{
    // Sum of the differences in red, green and blue, 0 to 765.
    const auto distance = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // Starting from the ground itself gives distance 0, so the first pixel that differs replaces
    // it. If nothing is painted, ink stays the ground and the test below fails for a text colour
    // far from the ground.
    QColor ink = ground;
    // Three pixels on each side are left out, or the frame could be taken for the digit.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor pixel(image.pixel(x, y));
            if (distance(pixel, ground) > distance(ink, ground))
                ink = pixel;
        }
    }
    // Smoothed thin strokes may never reach the full text colour, so a total of 60 is allowed, for
    // example 20 in each channel.
    return distance(ink, text) <= 60;
}

QString Description(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString("<none>");
}

QString Name(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString("<none>");
}

// Types into one cell and leaves the focus there. The last call of a series therefore also decides
// which houses are highlighted.
void Type(CKavletDlg& dialog, int row, int col, Qt::Key key)
{
    QPushButton* cell = Cell(dialog, row, col);
    cell->setFocus();
    QTest::keyClick(cell, key);
}

// Sends the key to whatever has the focus in the dialog, so the caller must have put the focus
// where the key should be tried. Some keys mean one thing on the board and another in an edit box.
void Press(CKavletDlg& dialog, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(dialog.focusWidget(), key, modifiers);
}

// Reads a flag the cell publishes as a property. A property that does not exist also reads as
// false, so a negative check means something only beside a positive one with the same name.
bool Is(const QWidget* cell, const char* property)
{
    return cell->property(property).toBool();
}

}  // namespace

// Qt Test calls the slots one by one, in the order declared, and runs a slot once per row of the
// _data slot with its name. Each test builds its own dialog, so boards do not carry over, but the
// clipboard is shared: a test that pastes sets it first.
class tst_KavletLooks : public KavletTestCase {
    Q_OBJECT

private Q_SLOTS:
    void contrastOfEveryKindOnEveryGround_data();
    void contrastOfEveryKindOnEveryGround();
    void firstFocusAndItsRing();
    void conflictsShowAsDigitsAreTyped();
    void theFocusedCellsHousesAreHighlighted();
    void triedDigitsAfterASolveWithoutASolution();
    void accessibleDescriptionsAndNames();
    void commandKeysAndMenuItems_data();
    void commandKeysAndMenuItems();
    void editBoxesKeepTheKeysTheyUse();
    void helpListsEveryKey();
    void ownMessagesGoWithTheBoard();
};

void tst_KavletLooks::contrastOfEveryKindOnEveryGround_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void tst_KavletLooks::contrastOfEveryKindOnEveryGround()
{
    QFETCH(bool, dark);
    CKavletDlg dialog;
    // Set before the dialog is shown, so that the cells are measured in the palette under test.
    if (dark)
        dialog.setPalette(DarkPalette());
    ShowActive(dialog);
    // A cell away from the focus, so that only the properties set here count.
    auto* cell = static_cast<CCellButton*>(Cell(dialog, 8, 8));
    const QList<CellKind> kindList = {CellKind::Empty, CellKind::Given, CellKind::Found, CellKind::Tried,
                                      CellKind::Mark};
    // One ground is set at a time. "plain" matches none of the comparisons below, which leaves all
    // flags false and the hint mark at None.
    const QStringList grounds = {"plain", "highlighted", "ambiguous", "conflict", "proof", "target", "placement"};
    QString table = QString("%1 palette:\n%2").arg(dark ? "dark" : "light", QString(8, ' '));
    for (const QString& ground : grounds)
        table += ground.leftJustified(12);
    // Above the highest possible ratio of 21, so the first measurement replaces it.
    double worst = 100;
    QSet<QRgb> groundColours;
    for (const CellKind cellKind : kindList) {
        const QString kind = QString::fromLatin1(KindName(cellKind));
        table += "\n" + kind.leftJustified(8);
        for (const QString& ground : grounds) {
            CellLook look;
            look.kind = cellKind;
            look.highlighted = ground == "highlighted";
            look.ambiguous = ground == "ambiguous";
            look.conflict = ground == "conflict";
            look.hint = ground == "proof"       ? HintMark::Proof
                        : ground == "target"    ? HintMark::Target
                        : ground == "placement" ? HintMark::Placement
                                                : HintMark::None;
            // Changes the look alone; the cell keeps the text it started with, so there is a digit
            // to find in the image for the kind Empty too.
            cell->setLook(look);
            QCOMPARE(cell->property("kind").toString(), kind);
            const QColor text = cell->textColour();
            const QColor back = cell->groundColour();
            groundColours.insert(back.rgb());
            // The colours the cell tells are the ones painted.
            QCoreApplication::processEvents();
            const QImage image = cell->grab().toImage();
            // Column 4 at half height lies inside the frame and left of the digit, so it shows the
            // bare ground.
            QCOMPARE(QColor(image.pixel(4, image.height() / 2)).name(), back.name());
            QVERIFY2(InkNear(image, back, text), qPrintable(QString("%1 on %2: no ink of %3").arg(kind, ground, text.name())));
            const double contrast = Contrast(text, back);
            worst = std::min(worst, contrast);
            table += QString::number(contrast, 'f', 2).leftJustified(12);
            // 4.5:1 is the WCAG level AA minimum for text of normal size.
            QVERIFY2(contrast >= 4.5, qPrintable(QString("%1 on %2: %3 on %4, %5:1")
                                                     .arg(kind, ground, text.name(), back.name())
                                                     .arg(contrast, 0, 'f', 2)));
        }
    }
    // Reached when all pairs have passed, since a failed check leaves the function at once. The
    // table then shows how much room is left before a colour is changed.
    qInfo().noquote() << table << QString("\nlowest %1:1").arg(worst, 0, 'f', 2);
    // The 5 kinds on 7 grounds give 35 looks but must give 7 ground colours. Two grounds drawn
    // alike would make it 6, and a ground that shifted with the kind would add an eighth.
    QCOMPARE(groundColours.size(), grounds.size());
}

void tst_KavletLooks::firstFocusAndItsRing()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    QPushButton* first = Cell(dialog, 0, 0);
    // The focus may arrive only with later events, so this waits for it. The cast gives both sides
    // the same pointer type, which the comparison needs.
    QTRY_COMPARE(dialog.focusWidget(), static_cast<QWidget*>(first));
    // The focused cell looks unlike the same cell without the focus.
    const QImage focused = first->grab().toImage();
    Cell(dialog, 8, 8)->setFocus();
    QTRY_VERIFY(!first->hasFocus());
    QVERIFY2(first->grab().toImage() != focused, "the focus ring shows");
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    // The first keys typed enter digits, and Enter steps the cell rather
    // than closing the dialog.
    QTest::keyClick(first, Qt::Key_4);
    QCOMPARE(first->text(), QString(" 4"));
    QTest::keyClick(first, Qt::Key_Return);
    QCOMPARE(first->text(), QString(" 5"));
    QVERIFY(dialog.isVisible());
}

void tst_KavletLooks::conflictsShowAsDigitsAreTyped()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    // Three 5s that clash through (0, 0): it shares a box with (1, 1) and a row with (0, 8), while
    // those two share no house with each other. Taking (0, 0) away must therefore free both.
    Type(dialog, 0, 0, Qt::Key_5);
    Type(dialog, 1, 1, Qt::Key_5);  // same box
    Type(dialog, 0, 8, Qt::Key_5);  // same row as (0, 0)
    Type(dialog, 4, 4, Qt::Key_5);  // alone
    QVERIFY(Is(Cell(dialog, 0, 0), "conflict"));
    QVERIFY(Is(Cell(dialog, 1, 1), "conflict"));
    QVERIFY(Is(Cell(dialog, 0, 8), "conflict"));
    QVERIFY(!Is(Cell(dialog, 4, 4), "conflict"));
    // A look only: no -3, no count, no message.
    QCOMPARE(Cell(dialog, 1, 1)->text(), QString(" 5"));
    // Typed digits are not counted here: four are on the board and the box still says 0.
    QCOMPARE(Edit(dialog, ControlId::kFilledCells)->text(), QString("0"));
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString(""));
    QVERIFY(Description(Cell(dialog, 1, 1)).endsWith(", conflict"));
    // Taking one 5 away ends the conflicts it made.
    Type(dialog, 0, 0, Qt::Key_Delete);
    QVERIFY(!Is(Cell(dialog, 1, 1), "conflict"));
    QVERIFY(!Is(Cell(dialog, 0, 8), "conflict"));
    // Undo brings the conflict back with the digit.
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(Is(Cell(dialog, 0, 8), "conflict"));
}

void tst_KavletLooks::theFocusedCellsHousesAreHighlighted()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    // Leaves an empty board, so that the two 7s typed next are its only digits and the number of
    // lit cells can be worked out exactly.
    QTest::mouseClick(Button(dialog, ControlId::kClear), Qt::LeftButton);
    Type(dialog, 8, 0, Qt::Key_7);
    // Typed last, so the focus stays on the middle cell.
    Type(dialog, 4, 4, Qt::Key_7);
    QList<int> lit;
    for (int i = 0; i < 81; ++i) {
        if (Is(Cell(dialog, i / 9, i % 9), "highlighted"))
            lit << i;
    }
    // Row 4, column E, the middle box, and the other 7 at (8, 0).
    QCOMPARE(lit.size(), 8 + 8 + 4 + 1);
    // Row * 9 + column: 36 is (4, 0) in the row, 4 is (0, 4) in the column, 30 is (3, 3) in the
    // box and 72 is the other 7. The focused cell itself, 40, is not lit. The box adds 4 to the
    // sum above because its other 4 neighbours already count in the row and column.
    QVERIFY(lit.contains(36) && lit.contains(4) && lit.contains(30) && lit.contains(72));
    QVERIFY(!lit.contains(40) && !lit.contains(0));
    Cell(dialog, 0, 0)->setFocus();
    QTRY_VERIFY(!Is(Cell(dialog, 3, 3), "highlighted"));
    QVERIFY(Is(Cell(dialog, 0, 8), "highlighted"));
}

void tst_KavletLooks::triedDigitsAfterASolveWithoutASolution()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kLimitPuzzle);
    QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    // The guesses follow the clock's second; in about one second of eight
    // the search meets a solution before its limit and ends on it, found.
    for (int again = 0; again < 20 && Edit(dialog, ControlId::kSolutions)->text() != "0"; ++again) {
        Press(dialog, Qt::Key_Z, Qt::ControlModifier);
        // Takes the clock into another second, and so to other guesses; solving again at once
        // could repeat the same search.
        QTest::qWait(1000);
        QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    }
    QCOMPARE(Edit(dialog, ControlId::kSolutions)->text(), QString("0"));
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Err.No.5: Too many trials.>10"));
    QVERIFY2(Edit(dialog, ControlId::kMessage)->toolTip().contains("Ctrl+Shift+K"),
             qPrintable(Edit(dialog, ControlId::kMessage)->toolTip()));
    int tried = 0;
    QColor triedColour;
    for (int i = 0; i < 81; ++i) {
        QPushButton* cell = Cell(dialog, i / 9, i % 9);
        const QString kind = cell->property("kind").toString();
        QVERIFY2(kind != "found", "no solution stands, so nothing is found");
        // The puzzle text tells which cells were given. A blank cell may be tried or not, as the
        // search can stop before it reaches it.
        if (kLimitPuzzle[i] != '.') {
            QCOMPARE(kind, QString("given"));
        } else if (kind == "tried") {
            ++tried;
            triedColour = static_cast<CCellButton*>(cell)->textColour();
            QVERIFY(Description(cell).endsWith(", tried"));
        }
    }
    // Without one tried cell the checks in the loop would have passed unseen, and triedColour
    // would be no real colour to compare with.
    QVERIFY(tried > 0);
    // Show solution then finds the digits, drawn unlike the tried ones.
    Cell(dialog, 0, 0)->setFocus();
    // Undo takes the failed solve back first, so the solution is sought from the givens and not
    // from the tried digits.
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    Press(dialog, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
    QPushButton* found = nullptr;
    for (int i = 0; i < 81 && !found; ++i) {
        if (Cell(dialog, i / 9, i % 9)->property("kind").toString() == "found")
            found = Cell(dialog, i / 9, i % 9);
    }
    QVERIFY(found);
    QVERIFY(static_cast<CCellButton*>(found)->textColour() != triedColour);
}

void tst_KavletLooks::accessibleDescriptionsAndNames()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    QTest::mouseClick(Button(dialog, ControlId::kSolve), Qt::LeftButton);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Finished"));
    const QString solved = QString::fromStdString(Board(dialog));
    QCOMPARE(Description(Cell(dialog, 0, 2)), QString("5, given"));
    QCOMPARE(Description(Cell(dialog, 0, 0)), QString("%1, found").arg(solved[0]));
    // 81 characters with a 5 at columns 0 and 4 of the top row. The paste keeps the first and
    // marks the second, at (0, 4), as -3.
    QGuiApplication::clipboard()->setText("5...5" + QString(76, '.'));
    // With the focus in an edit box, Ctrl+V could paste into that box instead of the board.
    Cell(dialog, 4, 4)->setFocus();
    Press(dialog, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Cell(dialog, 0, 4)->text(), QString("-3"));
    QCOMPARE(Description(Cell(dialog, 0, 4)), QString("-3, repeated digit"));
    QCOMPARE(Description(Cell(dialog, 0, 1)), QString("empty"));

    QCOMPARE(Name(Button(dialog, ControlId::kSolve)), QString("GO - Solve"));
    QCOMPARE(Name(ModeList(dialog)->lineEdit()), QString("Mode"));
    QStringList labels;
    for (QLabel* label : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        labels << Name(label);
    QVERIFY(labels.contains("Column numbers 0 to 8"));
    QVERIFY(labels.contains("Column A") && labels.contains("Column I"));
    // Controls that Tab can reach must each explain themselves in a tooltip. Nested parts, such as
    // the line edit inside the mode list, are not direct children and are left out.
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->focusPolicy() & Qt::TabFocus)
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
    }
    QVERIFY(Button(dialog, ControlId::kLoad)->toolTip().contains("Ctrl+O"));
    QVERIFY(Button(dialog, ControlId::kSolve)->toolTip().contains("F5"));
}

void tst_KavletLooks::commandKeysAndMenuItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("byMenu");
    const struct {
        const char* item;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } commands[] = {
        {"&GO - Solve", Qt::Key_F5, Qt::NoModifier},     {"Ge&nerate", Qt::Key_G, Qt::ControlModifier},
        {"Cl&ear", Qt::Key_N, Qt::ControlModifier},      {"&Load...", Qt::Key_O, Qt::ControlModifier},
        {"Sa&ve...", Qt::Key_S, Qt::ControlModifier},
    };
    // Two rows per command, ten in all: once by its key, once by its context menu item. Key and
    // modifiers travel as int and are cast back in the test.
    for (const auto& c : commands) {
        QTest::addRow("%s key", c.item) << c.item << int(c.key) << int(c.modifiers) << false;
        QTest::addRow("%s item", c.item) << c.item << int(c.key) << int(c.modifiers) << true;
    }
}

void tst_KavletLooks::commandKeysAndMenuItems()
{
    QFETCH(QString, item);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, byMenu);
    const QString board = Path("board.txt");
    {
        // The block closes the file, so its bytes are on disk before the dialog loads it.
        QFile file(board);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("1........" + QByteArray(72, '.') + "\n");
    }
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    Edit(dialog, ControlId::kSeed)->setText("42");
    QString title;
    // Armed only for the commands that open one: an answer left waiting
    // would outlive the test.
    if (item == "&Load..." || item == "Sa&ve...") {
        const QString chosen = item == "&Load..." ? board : Path("saved.txt");
        // Must be armed before the command runs, because a modal file dialog does not return until
        // it is answered. The title is captured by reference to bring it out; the path is copied.
        WhenOpen<QFileDialog>(this, [&title, chosen](QFileDialog* files) {
            title = files->windowTitle();
            files->selectFile(chosen);
            // QFileDialog declares accept() protected while QDialog has it public. The call
            // through the base is virtual and still runs the file dialog's own version.
            static_cast<QDialog*>(files)->accept();
        });
    }
    if (byMenu) {
        WhenOpen<QMenu>(this, [item](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->text() == item)
                    action->trigger();
            }
            menu->close();
        });
        // A point in the lower left corner, 4 pixels in from both edges, so the menu is asked of
        // the dialog and not of a control.
        const QPoint at(4, dialog.height() - 4);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, dialog.mapToGlobal(at));
        QApplication::sendEvent(&dialog, &event);
    } else {
        Cell(dialog, 4, 4)->setFocus();
        Press(dialog, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    const QString message = Edit(dialog, ControlId::kMessage)->text();
    const std::string shown = Board(dialog);
    if (item == "&GO - Solve") {
        QCOMPARE(message, QString("Finished"));
    } else if (item == "Ge&nerate") {
        // A new board with gaps: neither the old puzzle left standing nor a filled solution.
        QVERIFY(shown != kPuzzle && shown.find('.') != std::string::npos);
    } else if (item == "Cl&ear") {
        QCOMPARE(shown, std::string(81, '.'));
    } else if (item == "&Load...") {
        QCOMPARE(title, QString("Image Files"));
        QCOMPARE(shown, "1" + std::string(80, '.'));
    } else {
        QCOMPARE(title, QString("Save Image Files"));
        // Nine rows of nine characters, each with a one-byte line end: 9 * 10 = 90.
        QCOMPARE(QFile(Path("saved.txt")).size(), qint64(90));
    }
}

void tst_KavletLooks::editBoxesKeepTheKeysTheyUse()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    QLineEdit* seed = Edit(dialog, ControlId::kSeed);
    seed->setFocus();
    QTRY_VERIFY(seed->hasFocus());
    // setText() also clears the box's undo history, so the one step Ctrl+Z can take back below is
    // the typed 7, from "427" to "42".
    seed->setText("42");
    // Keys the box has no use for still run their commands...
    QTest::keyClick(seed, Qt::Key_F5);
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Finished"));
    // ...the board's own keys stay the box's: Ctrl+Z undoes its typing,
    // not the solve.
    QTest::keyClicks(seed, "7");
    QTest::keyClick(seed, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(seed->text(), QString("42"));
    QCOMPARE(Edit(dialog, ControlId::kMessage)->text(), QString("Finished"));
}

void tst_KavletLooks::helpListsEveryKey()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    QString text;
    // Armed before F1 for the same reason as a file dialog: the help window must be read and
    // closed while the key press is still being handled. Had it not opened, text would stay empty
    // and the first key looked for would fail.
    WhenOpen<CHelpDlg>(this, [&text](CHelpDlg* help) {
        for (QLabel* label : help->findChildren<QLabel*>())
            text += label->text();
        help->accept();
    });
    Press(dialog, Qt::Key_F1);
    for (const char* key : {"F5", "Ctrl+G", "Ctrl+N", "Ctrl+O", "Ctrl+S", "Ctrl+K", "Ctrl+Shift+K", "Ctrl+Z",
                            "Ctrl+Y", "Ctrl+C", "Ctrl+V", "F1", "Escape", "Arrow keys"})
        QVERIFY2(text.contains(key), key);
    QVERIFY(dialog.isVisible());
}

void tst_KavletLooks::ownMessagesGoWithTheBoard()
{
    CKavletDlg dialog;
    ShowActive(dialog);
    EnterBoard(dialog, kPuzzle);
    // The same box is read through this pointer for the whole test, as the messages come and go.
    QLineEdit* message = Edit(dialog, ControlId::kMessage);
    Press(dialog, Qt::Key_K, Qt::ControlModifier);
    QCOMPARE(message->text(), QString("Check: one solution."));
    // Generate: a new board, so the count of the old one goes.
    Edit(dialog, ControlId::kSeed)->setText("42");
    Cell(dialog, 0, 0)->setFocus();
    Press(dialog, Qt::Key_G, Qt::ControlModifier);
    QCOMPARE(message->text(), QString(""));
    // A bad paste says so; a good one after it clears that.
    QGuiApplication::clipboard()->setText("no board here");
    Press(dialog, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(message->text(), QString("Err.No.15: Bad board text."));
    QGuiApplication::clipboard()->setText(QString::fromStdString(kPuzzle));
    Press(dialog, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(message->text(), QString(""));
    // A paste after a check clears the check, and undo brings it back.
    Press(dialog, Qt::Key_K, Qt::ControlModifier);
    // (0, 0) is empty in the puzzle, so this is a real change of the board. Undoing it restores
    // the message along with the digits.
    Type(dialog, 0, 0, Qt::Key_1);
    QCOMPARE(message->text(), QString(""));
    Press(dialog, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(message->text(), QString("Check: one solution."));
    // Any other message stays with a change of the board, as ever.
    Edit(dialog, ControlId::kMessage)->setText("Warn.No.4: one cell already exists.");
    Type(dialog, 8, 8, Qt::Key_3);
    QCOMPARE(message->text(), QString("Warn.No.4: one cell already exists."));
}

// Creates the application object and runs the slots. The class is declared in a .cpp file, so its
// moc output has to be included below, after the declaration.
QTEST_MAIN(tst_KavletLooks)
#include "tst_kavletlooks.moc"
