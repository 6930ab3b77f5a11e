// A cell of the grid: a push button that paints itself, its digit centred
// in the colours of its look. Cell texts keep the leading blank the program
// writes (" 5"); only the drawing drops it. The look is the cell's dynamic
// properties "kind" (empty, given, found, tried, mark), "highlighted",
// "ambiguous", "conflict" and "hint" (proof, target), read as they change.
// A focused cell takes the digit keys, Delete and Backspace as a value and the
// arrow keys as a move to its neighbour; the dialog acts on both.
#pragma once

#include <QPushButton>
#include <optional>

#include "session/CellKinds.h"
#include "session/CellLooks.h"
#include "ui/CellColours.h"

class QPainter;

class CCellButton : public QPushButton {
    Q_OBJECT

public:
    explicit CCellButton(QWidget* parent = nullptr);

    // The candidates drawn small in an empty cell (bit d for digit d; 0 for
    // none), those in struck drawn struck out. A look only: the text stays.
    void setCandidates(quint16 candidates, quint16 struck);
    // The colours to paint with (the dialog's, which outlive the cell).
    void setColours(const CellColours* colours);
    // The look at once, its properties set to match.
    void setLook(CellKind kind, bool highlighted, bool ambiguous, bool conflict, HintMark hint);

    // What the cell paints now: its ground and its digit's colour.
    QColor groundColour() const;
    QColor textColour() const;

Q_SIGNALS:
    // 1-9 for a digit key, 0 for 0, Delete or Backspace.
    void valueTyped(int value);
    // One row or column on: -1, 0 or 1 each.
    void moveRequested(int rows, int cols);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readLook();
    const CellColours& colours() const;
    void drawCandidates(QPainter& painter) const;

    quint16 m_candidates = 0;
    quint16 m_struck = 0;
    const CellColours* m_colours = nullptr;
    // The look, mirroring the properties: setLook sets both, and a property
    // set from outside is read back.
    std::optional<CellKind> m_kind;  // none until a kind is set: plain text
    HintMark m_hint = HintMark::None;
    bool m_highlighted = false;
    bool m_ambiguous = false;
    bool m_conflict = false;
    bool m_settingLook = false;  // setLook sets the properties it already holds
};
