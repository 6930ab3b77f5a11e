// The help window (F1): the keys of the board, every menu with each
// command's keys and what it does, the context menu, on one page, and "OK".
// The dialog hands it the lines, read from its actions.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

struct HelpLine {
    QString keys;     // "Ctrl+Shift+K", or empty
    QString command;  // "Show solution"
    QString what;     // what it does
};

struct HelpSection {
    QString title;
    QList<HelpLine> lines;
    QString note;  // a paragraph after the lines
};

class CHelpDlg : public QDialog {
    Q_OBJECT

public:
    explicit CHelpDlg(const QList<HelpSection>& sections, QWidget* parent = nullptr);
};
