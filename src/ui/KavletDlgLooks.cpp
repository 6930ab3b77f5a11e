// How the board reads: the cells' colours made from the palette, so that
// they stay readable in a dark one; the looks drawn onto the cells, only
// where they changed; the message box's tooltip.
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "session/MessageMeanings.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlg.h"
#include "ui/KavletDlgCell.h"

// Rebuilds the one colour set in m_cellColours from the current palette and hands its address to
// each cell, so a palette change has to come through here to reach the board.
void CKavletDlg::applyCellStyle()
{
    m_cellColours = CellColours::FromPalette(palette());
    // The font is set while the cells are being made.
    for (int i = 0; i < 81; ++i) {
        // buildControls sets the font before it makes the first cell, and the FontChange event
        // leads here through changeEvent, so a cell can still be null.
        if (auto* cell = static_cast<CCellButton*>(cellButton(i)))
            cell->setColours(&m_cellColours);
    }
}

void CKavletDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        applyCellStyle();
    QDialog::changeEvent(event);
}

void CKavletDlg::showBoardLooks()
{
    // For callers without a snapshot at hand: the texts are read back from the buttons themselves.
    std::string texts[81];
    for (int i = 0; i < 81; ++i)
        texts[i] = cellButton(i)->text().toStdString();
    showBoardLooks(texts);
}

void CKavletDlg::showBoardLooks(const std::string texts[81])
{
    // The looks must take in the new texts before drawLooks compares them with what is drawn.
    m_looks.Follow(texts);
    drawLooks();
}

void CKavletDlg::followFocus(QWidget* focused)
{
    // Stays -1 when the focus is on something other than a cell, which leaves the board without a
    // focus cell.
    int cell = -1;
    for (int i = 0; i < 81 && cell < 0; ++i) {
        if (cellButton(i) == focused)
            cell = i;
    }
    m_looks.SetFocusCell(cell);
    drawLooks();
}

void CKavletDlg::drawLooks()
{
    m_looks.DrawChanged([this](int i, const CellLook& look, const CellLook* drawn) {
        QPushButton* cell = cellButton(i);
        // A null drawn counts as a difference in every part, so the cell is set in full. Otherwise
        // each part is compared by itself: new candidates alone call setCandidates and leave
        // setLook and the description untouched.
        const bool restyle = !drawn || drawn->kind != look.kind || drawn->ambiguous != look.ambiguous
                             || drawn->conflict != look.conflict || drawn->highlighted != look.highlighted
                             || drawn->hint != look.hint;
        if (!drawn || drawn->candidates != look.candidates || drawn->struck != look.struck)
            static_cast<CCellButton*>(cell)->setCandidates(look.candidates, look.struck);
        if (restyle) {
            static_cast<CCellButton*>(cell)->setLook(look.kind, look.highlighted, look.ambiguous, look.conflict,
                                                     look.hint);
        }
        if (!drawn || drawn->description != look.description)
            cell->setAccessibleDescription(QString::fromStdString(look.description));
    });
    // Outside the callback because the message can change while no cell's look does.
    auto* message = static_cast<QLineEdit*>(control(ControlId::kMessage));
    message->setToolTip(QString::fromStdString(MessageMeaning(message->text().toStdString())));
}

void CKavletDlg::showAmbiguous(const bool ambiguous[81])
{
    // The marks last until a step changes a cell's text, or undo or redo puts a snapshot back.
    m_looks.SetAmbiguous(ambiguous);
    showBoardLooks();
}
