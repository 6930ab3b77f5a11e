// The help window (F1): every key and command of the dialog on one page,
// and "OK".
#pragma once

#include <QDialog>

class CHelpDlg : public QDialog {
    Q_OBJECT

public:
    explicit CHelpDlg(QWidget* parent = nullptr);
};
