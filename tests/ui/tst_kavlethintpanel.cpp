// The hint panel on the real dialog: the first Hint opens it with the first
// stage, the second fills it with the whole step in the board's own names,
// a sentence a line, while the message box keeps a short form; a long hint
// reads in full; consecutive hints never tell one elimination twice; Esc
// and its button close it, and it opens at the next start as it was left.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include "KavletDlgTesting.h"
#include "KavletTestCase.h"
#include "controls/TextControls.h"
#include "formats/BoardLine.h"
#include "logic/Hint.h"
#include "ui/KavletDlg.h"

using namespace kavlet_testing;

namespace {

// Its first hint is a hidden single of 4 at B4.
const std::string kSinglesFirst = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";
// Its first hint needs a hidden pair in row 6 before the single it leads to.
const std::string kPairFirst = "..............1..2..3....4.........1.....2..5.4.36.......4...6.51..7....82.......";

// Walked by hints, it meets a hint of 15 steps (its 19th).
const std::string kLongHintOnTheWay =
    "..6....5..8......43..425.......5....9..76..3....9.4..2.52..94..8..2...6...7....89";

QString Message(const QWidget& dialog)
{
    return Edit(dialog, ControlId::kMessage)->text();
}

// The panel's text area, or nullptr while it is closed.
QPlainTextEdit* Panel(const QWidget& dialog)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return dialog.findChild<QPlainTextEdit*>("hintPanel");
}

bool PanelShown(const QWidget& dialog)
{
    QPlainTextEdit* panel = Panel(dialog);
    return panel && panel->isVisible();
}

void PressHint(QWidget& dialog)
{
    QTest::keyClick(&dialog, Qt::Key_H, Qt::ControlModifier);
}

void PressApplyHint(QWidget& dialog)
{
    QTest::keyClick(&dialog, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
}

Hint HintFor(const std::string& line)
{
    Luach board;
    ParseBoardText(line, board);
    return MakeHint(board, {});
}

// The eliminations a panel's text tells, as "B4<>5".
QSet<QString> Eliminations(const QString& text)
{
    QSet<QString> told;
    static const QRegularExpression pattern("\\b[A-I][0-8]<>[1-9]\\b");
    for (auto match = pattern.globalMatch(text); match.hasNext();)
        told.insert(match.next().captured());
    return told;
}

}  // namespace

class TestKavletHintPanel : public KavletTestCase {
    Q_OBJECT

private Q_SLOTS:
    void theFirstHintOpensThePanelAndTheSecondTellsTheWholeStep()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        QVERIFY(!PanelShown(dialog));
        const int narrow = dialog.width();
        EnterBoard(dialog, kSinglesFirst);
        PressHint(dialog);
        QVERIFY(PanelShown(dialog));
        QVERIFY(Panel(dialog)->isReadOnly());
        QVERIFY(dialog.width() > narrow);
        // Beside the board, not over it.
        QVERIFY(Panel(dialog)->mapTo(&dialog, QPoint(0, 0)).x() > Cell(dialog, 0, 8)->geometry().right());
        const QString first = "Hint: look for a hidden single in the box of rows 3-5, columns A-C.";
        QCOMPARE(Message(dialog), first);
        QCOMPARE(Panel(dialog)->toPlainText(), first);
        PressHint(dialog);
        QCOMPARE(Panel(dialog)->toPlainText(),
                 QString("Hidden single: 4 in the box of rows 3-5, columns A-C (E3, A7, C2, H5) => B4=4"));
        QCOMPARE(Message(dialog), QString("Hint: hidden single in the box of rows 3-5, columns A-C."));
        QCOMPARE(Board(dialog), kSinglesFirst);
    }

    void aHintOfSeveralStepsTellsOneALineInTheBoardsNames()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        EnterBoard(dialog, kPairFirst);
        PressHint(dialog);
        // The house of the first step the digit needs, not of a pointing the
        // ladder would try first.
        QCOMPARE(Message(dialog), QString("Hint: look for a hidden pair in row 6."));
        PressHint(dialog);
        const Hint hint = HintFor(kPairFirst);
        const QString whole = Panel(dialog)->toPlainText();
        QCOMPARE(whole, QString::fromStdString(HintSteps(hint, Notation::Board)));
        QCOMPARE(whole.split('\n').size(), static_cast<int>(hint.steps.size()));
        QVERIFY2(!whole.contains(QRegularExpression("\\br[1-9]c[1-9]\\b|\\bb[1-9]\\b")), qPrintable(whole));
        QCOMPARE(Message(dialog), QString("Hint: hidden single in row 6, after 1 step."));
        // The cell that gets the digit and the cells that lose a candidate
        // each have their own look.
        QCOMPARE(Cell(dialog, 6, 5)->property("hint").toString(), QString("placement"));
        QCOMPARE(Cell(dialog, 6, 4)->property("hint").toString(), QString("target"));
    }

    void aLongHintReadsInFull()
    {
        // Walked by hints, this puzzle comes to a hint of many steps: the
        // longest of its first 30, each hint starting from the candidates
        // the ones before it told, as the dialog's do.
        Luach board;
        ParseBoardText(kLongHintOnTheWay, board);
        std::vector<CellDigit> known;
        int longestAt = -1;
        Hint longest;
        for (int n = 0; n < 30; ++n) {
            const Hint hint = MakeHint(board, {}, known);
            QCOMPARE(hint.outcome, Hint::Outcome::Step);
            if (hint.steps.size() > longest.steps.size()) {
                longest = hint;
                longestAt = n;
            }
            for (const Step& step : hint.steps)
                known.insert(known.end(), step.eliminations.begin(), step.eliminations.end());
            board.cells[hint.placement.cell] = hint.placement.digit;
        }
        QVERIFY(longest.steps.size() > 10);
        CKavletDlg dialog;
        ShowActive(dialog);
        EnterBoard(dialog, kLongHintOnTheWay);
        for (int n = 0; n < longestAt; ++n)
            PressApplyHint(dialog);
        PressHint(dialog);
        PressHint(dialog);
        QPlainTextEdit* panel = Panel(dialog);
        const QString whole = QString::fromStdString(HintSteps(longest, Notation::Board));
        QVERIFY(whole.size() > 1000);
        QCOMPARE(panel->toPlainText(), whole);
        QCOMPARE(panel->document()->blockCount(), static_cast<int>(longest.steps.size()));
        // Lines wrap at the panel's width, and scrolling brings every line
        // into view, the last one too.
        QCOMPARE(panel->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(panel->horizontalScrollBar()->maximum(), 0);
        panel->verticalScrollBar()->setValue(panel->verticalScrollBar()->maximum());
        QTextCursor end(panel->document());
        end.movePosition(QTextCursor::End);
        QVERIFY(panel->viewport()->rect().contains(panel->cursorRect(end)));
        QCOMPARE(end.block().text(), whole.split('\n').last());
    }

    void consecutiveHintsNeverTellAnEliminationTwice()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        EnterBoard(dialog, kLongHintOnTheWay);
        QSet<QString> told;
        int withEliminations = 0;
        for (int n = 0; n < 30; ++n) {
            PressHint(dialog);
            PressHint(dialog);
            const QSet<QString> now = Eliminations(Panel(dialog)->toPlainText());
            QVERIFY2(!now.intersects(told), qPrintable(Panel(dialog)->toPlainText()));
            withEliminations += now.isEmpty() ? 0 : 1;
            told.unite(now);
            PressApplyHint(dialog);
        }
        QVERIFY(withEliminations >= 2);
    }

    void escAndItsButtonCloseItAndItComesBackAsLeft()
    {
        {
            CKavletDlg dialog;
            ShowActive(dialog);
            EnterBoard(dialog, kSinglesFirst);
            PressHint(dialog);
            QVERIFY(PanelShown(dialog));
            Panel(dialog)->setFocus();
            QTest::keyClick(Panel(dialog), Qt::Key_Escape);
            QVERIFY(!PanelShown(dialog));
            QVERIFY(dialog.isVisible());  // Esc closed the panel, not Kavlet
            PressHint(dialog);
            QVERIFY(PanelShown(dialog));
        }
        {
            CKavletDlg dialog;
            ShowActive(dialog);
            QVERIFY(PanelShown(dialog));  // left open
            QCOMPARE(Panel(dialog)->toPlainText(), QString());
            auto* close = dialog.findChild<QPushButton*>("hintPanelClose");
            QVERIFY(close && close->isVisible());
            QTest::mouseClick(close, Qt::LeftButton);
            QVERIFY(!PanelShown(dialog));
        }
        CKavletDlg dialog;
        ShowActive(dialog);
        QVERIFY(!PanelShown(dialog));  // left closed
    }
};

QTEST_MAIN(TestKavletHintPanel)
#include "tst_kavlethintpanel.moc"
