// A cell of the grid: a push button that paints itself, its digit centred
// in the colours of its look. Cell texts keep the leading blank the program
// writes (" 5"); only the drawing drops it. The look is the session's
// CellLook, kept here once; the read-only properties "kind" (empty, given,
// found, tried, mark), "highlighted", "ambiguous", "conflict" and "hint"
// (proof, target, or empty) tell it.
// A focused cell takes the digit keys, Delete and Backspace as a value and the
// arrow keys as a move to its neighbour; the dialog acts on both.
#pragma once

#include <QPushButton>

#include "session/CellKinds.h"
#include "session/CellLooks.h"
#include "ui/CellColours.h"

class QPainter;

class CCellButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString kind READ kindName)
    Q_PROPERTY(bool highlighted READ highlighted)
    Q_PROPERTY(bool ambiguous READ ambiguous)
    Q_PROPERTY(bool conflict READ conflict)
    Q_PROPERTY(QString hint READ hintName)

public:
    explicit CCellButton(QWidget* parent = nullptr);

    // The colours to paint with (the dialog's, which outlive the cell).
    void setColours(const CellColours* colours);
    // The look to paint: kind, grounds, and the candidates drawn small in
    // an empty cell (those struck drawn struck out). A look only: the text
    // stays. Repaints only when it changed.
    void setLook(const CellLook& look);
    const CellLook& look() const { return m_look; }

    QString kindName() const { return QString::fromLatin1(KindName(m_look.kind)); }
    bool highlighted() const { return m_look.highlighted; }
    bool ambiguous() const { return m_look.ambiguous; }
    bool conflict() const { return m_look.conflict; }
    QString hintName() const { return QString::fromLatin1(HintMarkName(m_look.hint)); }

    // What the cell paints now: its ground and its digit's colour.
    QColor groundColour() const;
    QColor textColour() const;

Q_SIGNALS:
    // 1-9 for a digit key, 0 for 0, Delete or Backspace.
    void valueTyped(int value);
    // One row or column on: -1, 0 or 1 each.
    void moveRequested(int rows, int cols);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const CellColours& colours() const;
    void drawCandidates(QPainter& painter) const;
    void drawHintMark(QPainter& painter, const QRect& inside) const;

    const CellColours* m_colours = nullptr;
    CellLook m_look;
};
