// How the board reads: the cells' colours made from the palette, so that
// they stay readable in a dark one; the looks drawn onto the cells, only
// where they changed; the message box's tooltip.
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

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

void CKavletDlg::followFocus(QWidget* focused)
{
    int cell = -1;
    for (int i = 0; i < 81 && cell < 0; ++i) {
        if (cellButton(i) == focused)
            cell = i;
    }
    m_session.SetFocusCell(cell);
    drawLooks();
}

void CKavletDlg::drawLooks()
{
    m_session.Looks().DrawChanged([this](int i, const CellLook& look, const CellLook* drawn) {
        auto* cell = static_cast<CCellButton*>(cellButton(i));
        cell->setLook(look);
        if (!drawn || drawn->description != look.description)
            cell->setAccessibleDescription(QString::fromStdString(look.description));
    });
    control(ControlId::kMessage)->setToolTip(QString::fromStdString(m_session.MessageTip()));
}
