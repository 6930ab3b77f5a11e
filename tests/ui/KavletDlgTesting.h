// Helpers for the dialog tests: finding controls by their ID, and answering
// the modal dialogs and menus that a command opens, from a timer started
// before the command, since the command only returns once they are closed.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "BoardTexts.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlg.h"
#include "ui/MyImages.h"

namespace kavlet_testing {

// Shows the dialog and waits until it is the active window.
inline void ShowActive(QWidget& dialog)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
}

// The control of an ID (ui/ControlIds.h).
inline QWidget* Widget(const QWidget& dialog, int id)
{
    return dialog.findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

inline QPushButton* Button(const QWidget& dialog, int id)
{
    return qobject_cast<QPushButton*>(Widget(dialog, id));
}

inline QPushButton* Cell(const QWidget& dialog, int row, int col)
{
    return Button(dialog, ControlId::Cell(row, col));
}

inline QLineEdit* Edit(const QWidget& dialog, int id)
{
    return qobject_cast<QLineEdit*>(Widget(dialog, id));
}

inline CMyImages* ModeList(const QWidget& dialog)
{
    return qobject_cast<CMyImages*>(Widget(dialog, ControlId::kModeList));
}

// The 81 cell texts as the buttons show them, row-major.
inline std::vector<std::string> CellTexts(const QWidget& dialog)
{
    std::vector<std::string> texts;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            texts.push_back(Cell(dialog, r, c)->text().toStdString());
    }
    return texts;
}

// The grid as 81 characters, '1'-'9' for digits and '.' for anything else.
inline std::string Board(const QWidget& dialog)
{
    std::string board;
    for (const std::string& text : CellTexts(dialog)) {
        const QString trimmed = QString::fromStdString(text).trimmed();
        board += trimmed.size() == 1 && trimmed[0] >= '1' && trimmed[0] <= '9' ? trimmed[0].toLatin1() : '.';
    }
    return board;
}

// Calls answer once, with the first modal window or pop-up menu of type W
// that becomes active. The timer belongs to owner, so it never outlives the
// test.
template <typename W>
void WhenOpen(QObject* owner, std::function<void(W*)> answer)
{
    auto* timer = new QTimer(owner);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, answer] {
        W* widget = qobject_cast<W*>(QApplication::activePopupWidget());
        if (!widget)
            widget = qobject_cast<W*>(QApplication::activeModalWidget());
        if (!widget || !widget->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        answer(widget);
    });
    timer->start();
}

}  // namespace kavlet_testing
