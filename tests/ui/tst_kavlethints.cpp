// The logical solver on the real dialog: the hint's two stages and the cells
// they light, Apply hint as one undo step with a found digit, the hint of a
// board without solution, Rate puzzle on its three outcomes, the candidates
// drawn and described, and Generate by level with its symmetry.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QtTest>

#include "KavletDlgTesting.h"
#include "KavletTestCase.h"
#include "commands/GenerateByLevel.h"
#include "controls/TextControls.h"
#include "generator/Symmetry.h"
#include "model/Texts.h"
#include "solver/SolutionCounter.h"
#include "ui/KavletDlg.h"

using namespace kavlet_testing;

namespace {

const std::string kPuzzle = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";

// Reads the message box afresh at each call, so two calls around a key press can differ.
QString Message(const QWidget& dialog)
{
    return Edit(dialog, ControlId::kMessage)->text();
}

// Gives an empty string when the dialog has no panel, so a check such as contains('=') then fails
// as a normal test failure and not on a null pointer.
QString PanelText(const QWidget& dialog)
{
    const auto* panel = dialog.findChild<QPlainTextEdit*>("hintPanel");
    return panel ? panel->toPlainText() : QString();
}

// Indexes run row by row: 37 is row 37 / 9 = 4, column 37 % 9 = 1, the cell B4. The result is in
// ascending order, so it can be compared with a literal list. A cell without the property reads as
// an empty string and matches no named value.
QList<int> CellsWith(const QWidget& dialog, const char* property, const QString& value)
{
    QList<int> cells;
    for (int i = 0; i < 81; ++i) {
        if (Cell(dialog, i / 9, i % 9)->property(property).toString() == value)
            cells.append(i);
    }
    return cells;
}

void Press(QWidget& dialog, QKeySequence key)
{
    // Only the first chord of the sequence is sent; a shortcut of several chords would be cut
    // short here.
    const QKeyCombination combination = key[0];
    QTest::keyClick(&dialog, combination.key(), combination.keyboardModifiers());
}

// Looks only at actions added to the dialog itself and compares the whole text, so an access key's
// '&' must be part of the text passed in. Gives nullptr when none matches.
QAction* ActionNamed(const QWidget& dialog, const QString& text)
{
    for (QAction* action : dialog.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QMenu* LevelMenu(const QWidget& dialog)
{
    // The search goes down through all descendants, so the menu is found however deep it is
    // nested. The title must match exactly, '&' included.
    for (QMenu* menu : dialog.findChildren<QMenu*>()) {
        if (menu->title() == QString::fromUtf8(text::kMenuGenerateByLevel))
            return menu;
    }
    return nullptr;
}

// The item whose text, access key aside, is text's.
QAction* MenuItem(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        // remove() edits its string in place, so both sides are copied first and neither the
        // action's text nor the argument changes.
        if (QString(action->text()).remove('&') == QString(text).remove('&'))
            return action;
    }
    return nullptr;
}

// Gives nullptr both when no item has the title and when the item that has it opens no menu.
QMenu* SubMenu(const QMenu& menu, const QString& title)
{
    QAction* item = MenuItem(menu, title);
    return item ? item->menu() : nullptr;
}

}  // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Each test builds its own dialog, so boards and undo steps don't carry
// over.
class TestKavletHints : public KavletTestCase {
    Q_OBJECT

private Q_SLOTS:
    void hintNamesTheTechniqueThenLightsTheStep()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        EnterBoard(dialog, kPuzzle);
        Cell(dialog, 0, 0)->setFocus();
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_H));
        QVERIFY2(Message(dialog).startsWith("Hint: look for "), qPrintable(Message(dialog)));
        // The first stage must not give the answer away: no cell is marked as the one that gets
        // the digit yet.
        QVERIFY(CellsWith(dialog, "hint", "placement").isEmpty());
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_H));
        // The equals sign tells the stages apart: the full step ends in a placement such as B4=4,
        // while the first stage's sentence has none.
        QVERIFY(PanelText(dialog).contains('='));  // the whole step in the panel
        QVERIFY2(Message(dialog).startsWith("Hint: ") && !Message(dialog).contains("look for"),
                 qPrintable(Message(dialog)));
        // A hidden single: the cell that gets the digit, the digits that prove it.
        QCOMPARE(CellsWith(dialog, "hint", "placement").size(), 1);
        QVERIFY(!CellsWith(dialog, "hint", "proof").isEmpty());
        QCOMPARE(Board(dialog), kPuzzle);  // a hint changes no cell
    }

    void applyHintPlacesAFoundDigitAsOneUndoStep()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        EnterBoard(dialog, kPuzzle);
        Cell(dialog, 0, 0)->setFocus();
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_H));
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_H));
        Press(dialog, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
        const std::string after = Board(dialog);
        // One changed cell leaves its index here, 37 for B4. No change leaves -1, and a second
        // change turns it into 99, where it stays. The range check below thus proves that exactly
        // one cell changed, and keeps the index valid for Cell().
        int placed = -1;
        for (int i = 0; i < 81; ++i) {
            if (after[static_cast<size_t>(i)] != kPuzzle[static_cast<size_t>(i)])
                placed = placed < 0 ? i : 99;
        }
        QVERIFY(placed >= 0 && placed < 81);
        QCOMPARE(Cell(dialog, placed / 9, placed % 9)->property("kind").toString(), QString("found"));
        QVERIFY(CellsWith(dialog, "hint", "target").isEmpty());  // the board changed: the hint is gone
        // A single undo must bring back the entered puzzle: it takes off the digit and leaves the
        // board's entry standing.
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Board(dialog), kPuzzle);
    }

    void aBoardWithoutSolutionPointsAtTheTypedDigit()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        // A0 of the puzzle is 9 in its solution; an 8 there repeats nothing
        // in row 0, column A or their box and leaves no solution.
        EnterBoard(dialog, kPuzzle);
        Cell(dialog, 0, 0)->setFocus();
        QTest::keyClick(Cell(dialog, 0, 0), Qt::Key_8);
        // Confirms that the key reached the cell before any hint is asked for, so a later failure
        // concerns the hint and not the typing.
        QCOMPARE(Board(dialog)[0], '8');
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_H));
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_H));
        QVERIFY2(Message(dialog).contains("no solution") && Message(dialog).contains("in A0 "),
                 qPrintable(Message(dialog)));
        // The list must hold index 0, A0, and nothing else: another cell marked as target fails
        // the test too.
        QCOMPARE(CellsWith(dialog, "hint", "target"), QList<int>{0});
    }

    void rateSaysTheLevelOrWhyNot_data()
    {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("pattern");
        // Every rating in the pattern has one digit before the point and one after, so 3.4 fits
        // and 10.0 would not. The level has to be a single capitalised word.
        QTest::newRow("rated") << QString::fromStdString(kPuzzle) << "Rate: [A-Z][a-z]+, [1-9]\\.[0-9] \\(.+\\), [0-9]+ steps; ER [1-9]\\.[0-9]/[1-9]\\.[0-9]/[1-9]\\.[0-9]\\.";
        // The fixed texts are escaped because the test uses each pattern as a regular expression,
        // where a full stop or bracket would otherwise have a meaning of its own.
        QTest::newRow("not unique") << QString(81, '.') << QRegularExpression::escape(text::kRateNotUnique);
        // Two 1s side by side in row 0 contradict each other at once; 79 dots fill the line up to
        // 81 cells.
        QTest::newRow("no solution") << QString("11") + QString(79, '.') << QRegularExpression::escape(text::kRateNoSolution);
    }

    void rateSaysTheLevelOrWhyNot()
    {
        QFETCH(QString, board);
        QFETCH(QString, pattern);
        CKavletDlg dialog;
        ShowActive(dialog);
        EnterBoard(dialog, board.toStdString());
        Cell(dialog, 4, 4)->setFocus();
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_R));
        // The anchors make the pattern cover the whole message, so extra text before or after it
        // fails.
        QVERIFY2(QRegularExpression("^" + pattern + "$").match(Message(dialog)).hasMatch(), qPrintable(Message(dialog)));
        // Rating must leave the board as entered. Zeros become dots first, since Board() writes
        // empty cells as dots.
        QCOMPARE(Board(dialog), board.replace('0', '.').toStdString());
    }

    void candidatesAreDrawnAndDescribed()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        EnterBoard(dialog, kPuzzle);
        Cell(dialog, 0, 0)->setFocus();
        QAction* candidates = ActionNamed(dialog, QString::fromUtf8(text::kMenuShowCandidates));
        QVERIFY(candidates && candidates->isCheckable());
        // Kept from before the switch, to show at the end that turning candidates off restores the
        // description exactly.
        const QString before = Cell(dialog, 0, 0)->accessibleDescription();
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_M));
        // The shortcut and the checkable action must share one state, so the key press has to show
        // up as the action's check mark.
        QVERIFY(candidates->isChecked());
        // Row 1 holds 5 8 2, column 1 holds 7 1 4 6, box 1 holds 5 7 6: r1c1 may hold 3 or 9.
        QVERIFY2(Cell(dialog, 0, 0)->accessibleDescription().endsWith("candidates 3 9"),
                 qPrintable(Cell(dialog, 0, 0)->accessibleDescription()));
        QCOMPARE(Cell(dialog, 0, 0)->text().trimmed(), QString("0"));  // the text stays
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_M));
        QCOMPARE(Cell(dialog, 0, 0)->accessibleDescription(), before);
    }

    // The level travels as an int and is cast back in the test. An empty symmetry means that the
    // menu's choice is left untouched.
    void generateByLevelMakesTheCommandsPuzzle_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("symmetry");
        QTest::newRow("Easy") << static_cast<int>(Level::Easy) << QString();
        QTest::newRow("Medium") << static_cast<int>(Level::Medium) << QString();
        QTest::newRow("Hard, mirror") << static_cast<int>(Level::Hard) << QString::fromUtf8(text::kMenuMirror);
        QTest::newRow("Fiendish") << static_cast<int>(Level::Fiendish) << QString();
        QTest::newRow("Diabolical, none") << static_cast<int>(Level::Diabolical)
                                          << QString::fromUtf8(text::kMenuNoSymmetry);
    }

    // The hint ladder on a puzzle of each level: the first stage names a
    // technique, the second says the step, and Apply hint places the
    // solution's digit; undo takes the generated puzzle back off.
    void generateByLevelMakesTheCommandsPuzzle()
    {
        // Generates the same puzzle twice, once through the dialog's menu and once by calling
        // OnGenerateByLevel on a TextDialog, then compares board and message. Both sides need the
        // same seed, level and symmetry, or the puzzles could differ for no fault of the menu.
        QFETCH(int, level);
        QFETCH(QString, symmetry);
        CKavletDlg dialog;
        ShowActive(dialog);
        Edit(dialog, ControlId::kSeed)->setText("42");
        QMenu* levels = LevelMenu(dialog);
        QVERIFY(levels);
        // What the dialog has to use when no item is picked, so the rows without a symmetry also
        // check its default.
        Symmetry chosen = Symmetry::Rotate180;
        if (!symmetry.isEmpty()) {
            QAction* item = MenuItem(*SubMenu(*levels, QString::fromUtf8(text::kMenuSymmetry)), symmetry);
            QVERIFY(item && item->isCheckable());
            item->trigger();
            QVERIFY(item->isChecked());
            chosen = symmetry == QString::fromUtf8(text::kMenuMirror) ? Symmetry::Mirror : Symmetry::None;
        }
        const Level wanted = static_cast<Level>(level);
        // Triggered only after the seed and symmetry are set, because the puzzle is made from
        // both.
        MenuItem(*levels, QString::fromUtf8(LevelName(wanted)))->trigger();

        TextDialog expected;
        expected.seed.SetText("42");
        const GradedPuzzle made = OnGenerateByLevel(expected, wanted, chosen);
        QVERIFY(made.found);
        QCOMPARE(made.rating.level, wanted);
        QCOMPARE(Board(dialog), DigitLine(expected));
        QCOMPARE(Message(dialog).toStdString(), expected.message.Text());
        QVERIFY(Message(dialog).startsWith(QString("Generated: ") + LevelName(wanted) + ", "));
        QVERIFY(KeepsSymmetry(made.puzzle, chosen));
        for (int i = 0; i < 81; ++i) {
            const QString kind = Cell(dialog, i / 9, i % 9)->property("kind").toString();
            QCOMPARE(kind, made.puzzle.cells[i] == 0 ? QString("empty") : QString("given"));
        }

        Cell(dialog, 4, 4)->setFocus();
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_H));
        // Either opening is accepted here, as a generated puzzle may need a step for which the
        // first stage has no technique to name.
        QVERIFY2(Message(dialog).startsWith("Hint: look for ") || Message(dialog).startsWith("Hint: no technique"),
                 qPrintable(Message(dialog)));
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_H));
        QVERIFY(PanelText(dialog).contains('='));  // the whole step in the panel
        QVERIFY2(Message(dialog).startsWith("Hint: ") && !Message(dialog).contains("look for"),
                 qPrintable(Message(dialog)));
        // Taken after both hint stages and before the hint is applied, so the comparison below
        // sees only what applying it changed.
        const std::string puzzle = Board(dialog);
        const SolutionCount solution = CountSolutions(made.puzzle, 2);
        // With exactly one solution, solution.first is the only grid the hinted digit can be
        // checked against.
        QCOMPARE(solution.count, 1);
        Press(dialog, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
        const std::string after = Board(dialog);
        int changed = 0;
        for (int i = 0; i < 81; ++i) {
            if (after[static_cast<size_t>(i)] != puzzle[static_cast<size_t>(i)]) {
                ++changed;
                // Turns the character into its number, '7' into 7. A cell that had been emptied
                // would give '.' - '0' = -2, which equals no digit, so it fails as well.
                QCOMPARE(after[static_cast<size_t>(i)] - '0', solution.first.cells[i]);
            }
        }
        QCOMPARE(changed, 1);
        // The first undo takes back the hinted digit, the second the generated puzzle. Two are
        // enough only because showing the hint added no undo step of its own.
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_Z));
        Press(dialog, QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Board(dialog), std::string(81, '.'));
    }
};

// Creates the QApplication before the test object, which the dialogs need. The moc file is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestKavletHints)
#include "tst_kavlethints.moc"
