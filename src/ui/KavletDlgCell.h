// A cell of the grid: a push button whose digit is drawn centred. Cell texts
// keep the leading blank the program writes (" 5"); only the drawing drops it.
// A focused cell takes the digit keys, Delete and Backspace as a value and the
// arrow keys as a move to its neighbour; the dialog acts on both.
#pragma once

#include <QPushButton>

class CCellButton : public QPushButton {
    Q_OBJECT

public:
    explicit CCellButton(QWidget* parent = nullptr);

Q_SIGNALS:
    // 1-9 for a digit key, 0 for 0, Delete or Backspace.
    void valueTyped(int value);
    // One row or column on: -1, 0 or 1 each.
    void moveRequested(int rows, int cols);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
