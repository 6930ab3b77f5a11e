// A cell of the grid: a push button whose digit is drawn centred. Cell texts
// keep the leading blank the program writes (" 5"); only the drawing drops it.
#pragma once

#include <QPushButton>

class CCellButton : public QPushButton {
    Q_OBJECT

public:
    explicit CCellButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
