// The Qt adapters of the control surface: texts go straight to the widgets
// between commands; inside a command they are held, reach the widgets once a
// frame has passed (with the paints flushed) and all of them at its end.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <thread>

#include "ui/KavletDlgControls.h"

namespace {

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

}  // namespace

class tst_KavletDlgControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textsGoStraightThroughBetweenCommands();
    void aCommandHoldsItsTextsUntilItEnds();
    void aFrameInsideACommandShowsTheTexts();
    void refreshShowsAHeldText();
};

void tst_KavletDlgControls::textsGoStraightThroughBetweenCommands()
{
    PaintThrottle throttle;
    QPushButton button(" 0");
    QLineEdit edit;
    ButtonControl cell;
    EditControl box;
    cell.Bind(&button, throttle);
    box.Bind(&edit, throttle);

    cell.SetText(" 7");
    box.SetText("Finished");
    QCOMPARE(button.text(), QString(" 7"));
    QCOMPARE(edit.text(), QString("Finished"));
    // What the user typed is what a command reads.
    edit.setText("42");
    QCOMPARE(box.GetText(), std::string("42"));
    QCOMPARE(box.GetText(2), std::string("4"));
}

void tst_KavletDlgControls::aCommandHoldsItsTextsUntilItEnds()
{
    PaintThrottle throttle;
    QPushButton button(" 0");
    QLineEdit edit("50");
    ButtonControl cell;
    EditControl box;
    cell.Bind(&button, throttle);
    box.Bind(&edit, throttle);
    // Set between commands, as a test or the user may.
    button.setText("-3");
    {
        const PaintThrottle::Command command(throttle);
        QCOMPARE(cell.GetText(), std::string("-3"));
        cell.SetText("5");
        box.SetText("Warn.No.4: one cell already exists.");
        QCOMPARE(cell.GetText(), std::string("5"));
        QCOMPARE(box.GetText(), std::string("Warn.No.4: one cell already exists."));
        QCOMPARE(button.text(), QString("-3"));
        cell.SetText("6");
        QCOMPARE(cell.GetText(), std::string("6"));
    }
    QCOMPARE(button.text(), QString("6"));
    QCOMPARE(edit.text(), QString("Warn.No.4: one cell already exists."));
    button.setText("8");
    QCOMPARE(cell.GetText(), std::string("8"));
}

void tst_KavletDlgControls::aFrameInsideACommandShowsTheTexts()
{
    PaintThrottle throttle;
    QPushButton button(" 0");
    ButtonControl cell;
    cell.Bind(&button, throttle);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    PaintCounter counter;
    button.installEventFilter(&counter);

    const PaintThrottle::Command command(throttle);
    cell.SetText("1");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The clock is read only every few texts; a solve writes thousands.
    for (int i = 0; i < 200 && button.text() != "2"; ++i)
        cell.SetText("2");
    QCOMPARE(button.text(), QString("2"));
    QVERIFY(counter.paints > 0);
}

void tst_KavletDlgControls::refreshShowsAHeldText()
{
    PaintThrottle throttle;
    QLineEdit edit("0");
    EditControl box;
    box.Bind(&edit, throttle);
    const PaintThrottle::Command command(throttle);
    box.SetText("81");
    box.Refresh();
    QCOMPARE(edit.text(), QString("81"));
}

QTEST_MAIN(tst_KavletDlgControls)
#include "tst_kavletdlgcontrols.moc"
