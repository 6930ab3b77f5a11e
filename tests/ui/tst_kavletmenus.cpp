// The menus on the real dialog: the menu bar holds every item of the context
// menu as the same action (so with the same keys), every item of every menu
// has an access key of its own within that menu, the levels have keys, and
// the help window lists every menu, key, level, symmetry and the context
// menu from the actions themselves.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QtTest>

#include "KavletDlgTesting.h"
#include "KavletTestCase.h"
#include "ui/KavletDlg.h"
#include "ui/KavletHelp.h"

using namespace kavlet_testing;

namespace {

// The items of the context menu, separators left out.
QList<QAction*> ContextItems(KavletTestCase* test, CKavletDlg& dialog)
{
    QList<QAction*> items;
    WhenOpen<QMenu>(test, [&items](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            if (!action->isSeparator())
                items << action;
        }
        menu->close();
    });
    const QPoint at(4, dialog.height() - 4);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, dialog.mapToGlobal(at));
    QApplication::sendEvent(&dialog, &event);
    return items;
}

// Every item of a menu and of its submenus.
void Collect(const QMenu& menu, QList<QAction*>& items)
{
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        items << action;
        if (action->menu())
            Collect(*action->menu(), items);
    }
}

// The letter after the one '&' of a text, lower case; 0 for none.
QChar AccessKey(const QString& text)
{
    const int at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
}

// Every item's access key is there and used once in its menu; a message for
// each fault.
QStringList AccessKeyFaults(const QString& where, const QList<QAction*>& items)
{
    QStringList faults;
    QSet<QChar> seen;
    for (const QAction* action : items) {
        if (action->isSeparator())
            continue;
        const QChar key = AccessKey(action->text());
        if (key.isNull())
            faults << where + ": no access key in " + action->text();
        else if (seen.contains(key))
            faults << where + ": " + key + " again in " + action->text();
        seen.insert(key);
        if (action->menu())
            faults << AccessKeyFaults(action->text(), action->menu()->actions());
    }
    return faults;
}

QString HelpText(KavletTestCase* test, CKavletDlg& dialog)
{
    QString text;
    WhenOpen<CHelpDlg>(test, [&text](CHelpDlg* help) {
        for (QLabel* label : help->findChildren<QLabel*>())
            text += label->text();
        help->accept();
    });
    // F1 is the active window's shortcut, and a closed menu does not always
    // hand the activation back by itself.
    dialog.activateWindow();
    QTest::qWaitForWindowActive(&dialog);
    QTest::keyClick(&dialog, Qt::Key_F1);
    return text;
}

}  // namespace

class TestKavletMenus : public KavletTestCase {
    Q_OBJECT

private Q_SLOTS:
    void theMenuBarHoldsEveryContextMenuAction()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        auto* bar = dialog.findChild<QMenuBar*>();
        QVERIFY(bar);
        QStringList titles;
        QList<QAction*> inBar;
        for (QAction* title : bar->actions()) {
            titles << title->text();
            QVERIFY(title->menu());
            Collect(*title->menu(), inBar);
        }
        QCOMPARE(titles, QStringList({"&Puzzle", "&Edit", "&Solve", "&View", "&Help"}));
        const QList<QAction*> context = ContextItems(this, dialog);
        QVERIFY(context.size() > 10);
        for (QAction* item : context) {
            QVERIFY2(inBar.contains(item), qPrintable(item->text() + " is not in the menu bar"));
            // What the dialog acts on is what the bar lists: one action, one key.
            QVERIFY2(dialog.actions().contains(item) || item->menu(), qPrintable(item->text()));
        }
        // The command buttons' commands are in the bar too.
        for (const char* command : {"&Load...", "Sa&ve...", "Cl&ear", "&GO - Solve", "Ge&nerate", "Exi&t"}) {
            bool found = false;
            for (const QAction* action : inBar)
                found = found || action->text() == command;
            QVERIFY2(found, command);
        }
    }

    void accessKeysAreUniqueInEveryMenu()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        QStringList faults = AccessKeyFaults("the menu bar", dialog.findChild<QMenuBar*>()->actions());
        for (QAction* title : dialog.findChild<QMenuBar*>()->actions())
            faults << AccessKeyFaults(title->text(), title->menu()->actions());
        faults << AccessKeyFaults("the context menu", ContextItems(this, dialog));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void theLevelsHaveKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("level");
        const char* levels[] = {"Easy", "Medium", "Hard", "Fiendish", "Diabolical"};
        for (int i = 0; i < 5; ++i)
            QTest::newRow(levels[i]) << int(Qt::Key_1) + i << QString(levels[i]);
    }

    void theLevelsHaveKeys()
    {
        QFETCH(int, key);
        QFETCH(QString, level);
        CKavletDlg dialog;
        ShowActive(dialog);
        Edit(dialog, ControlId::kSeed)->setText("42");
        Cell(dialog, 4, 4)->setFocus();
        QTest::keyClick(Cell(dialog, 4, 4), Qt::Key(key), Qt::ControlModifier);
        const QString message = Edit(dialog, ControlId::kMessage)->text();
        QVERIFY2(message.startsWith("Generated: " + level + ", "), qPrintable(message));
        QVERIFY(Board(dialog) != std::string(81, '.'));
    }

    void theHelpListsEveryMenuKeyLevelAndSymmetry()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        const QString help = HelpText(this, dialog);
        QList<QAction*> inBar;
        for (QAction* title : dialog.findChild<QMenuBar*>()->actions()) {
            const QString menu = QString(title->text()).remove('&');
            QVERIFY2(help.contains("The " + menu + " menu"), qPrintable(menu));
            Collect(*title->menu(), inBar);
        }
        for (const QAction* action : inBar) {
            const QString name = QString(action->text()).remove('&').remove("...");
            QVERIFY2(help.contains(name.toHtmlEscaped()), qPrintable(name));
            for (const QKeySequence& key : action->shortcuts()) {
                const QString keyText = key.toString(QKeySequence::NativeText);
                QVERIFY2(help.contains(keyText), qPrintable(name + ": " + keyText));
            }
            QVERIFY2(!action->statusTip().isEmpty(), qPrintable(name + " says not what it does"));
            QVERIFY2(help.contains(action->statusTip().toHtmlEscaped()), qPrintable(action->statusTip()));
        }
        for (const char* word : {"Diabolical", "Ctrl+5", "Mirror", "90\u00B0 rotation", "The context menu",
                                 "Right-click", "Arrow keys", "Escape"})
            QVERIFY2(help.contains(QString::fromUtf8(word)), word);
    }

    // The hint panel grows the dialog beside the board: the menu bar spans
    // it, and every control stays inside and below the bar.
    void theBoardStaysWholeBesideTheHintPanel()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        QTest::keyClick(&dialog, Qt::Key_H, Qt::ControlModifier);
        auto* panel = dialog.findChild<QWidget*>("hintPanelFrame");
        QVERIFY(panel && panel->isVisible());
        auto* bar = dialog.findChild<QMenuBar*>();
        QCOMPARE(bar->width(), dialog.width());
        for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || child == bar)
                continue;
            QVERIFY2(dialog.rect().contains(child->geometry()), qPrintable(child->objectName()));
            QVERIFY2(child->geometry().top() >= bar->height(), qPrintable(child->objectName()));
        }
    }

    // A key given to an action shows wherever the action is told.
    void theTooltipsAndTheHelpReadTheActionsKeys()
    {
        CKavletDlg dialog;
        ShowActive(dialog);
        QAction* load = nullptr;
        for (QAction* action : dialog.actions()) {
            if (action->text() == "&Load...")
                load = action;
        }
        QVERIFY(load);
        QCOMPARE(Button(dialog, ControlId::kLoad)->toolTip(),
                 load->statusTip() + " (" + load->shortcut().toString(QKeySequence::NativeText) + ")");
        load->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L));
        QVERIFY(HelpText(this, dialog).contains("Ctrl+Alt+L"));
    }
};

QTEST_MAIN(TestKavletMenus)
#include "tst_kavletmenus.moc"
