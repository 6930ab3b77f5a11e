// A cell of the grid: a push button whose digit is drawn centred. Cell texts
// keep the leading blank the program writes (" 5"); only the drawing drops it.
// A focused cell takes the digit keys, Delete and Backspace as a value and the
// arrow keys as a move to its neighbour; the dialog acts on both.
#pragma once

#include <QPushButton>

class QPainter;

class CCellButton : public QPushButton {
    Q_OBJECT

public:
    explicit CCellButton(QWidget* parent = nullptr);

    // The candidates drawn small in an empty cell (bit d for digit d; 0 for
    // none), those in struck drawn struck out. A look only: the text stays.
    void setCandidates(quint16 candidates, quint16 struck);

Q_SIGNALS:
    // 1-9 for a digit key, 0 for 0, Delete or Backspace.
    void valueTyped(int value);
    // One row or column on: -1, 0 or 1 each.
    void moveRequested(int rows, int cols);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void drawCandidates(QPainter& painter) const;

    quint16 m_candidates = 0;
    quint16 m_struck = 0;
};
