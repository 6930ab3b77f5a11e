// How the board reads: one style sheet that paints each cell by the dynamic
// properties of its look, in colours taken from the palette so it stays
// readable in a dark one; the looks drawn onto the cells, only where they
// changed; the message box's tooltip.
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "session/MessageMeanings.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlg.h"
#include "ui/KavletDlgCell.h"

namespace {

const char* HintMarkName(HintMark mark)
{
    switch (mark) {
    case HintMark::Proof:
        return "proof";
    case HintMark::Target:
        return "target";
    case HintMark::None:
        break;
    }
    return "";
}

}  // namespace

QString CKavletDlg::cellStyleSheet() const
{
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::ButtonText);
    const QColor face = colours.color(QPalette::Button);
    const bool dark = text.lightness() > face.lightness();
    // Each text colour keeps a contrast of at least 4.5:1 on each ground, in
    // the light and the dark palette (tests/ui/tst_kavletlooks.cpp).
    const QColor faint(dark ? "#b4b4b4" : "#595959");
    const QColor found(dark ? "#8fc6ff" : "#0a4a94");
    const QColor tried(dark ? "#e2b0ff" : "#6b2f8a");
    const QColor mark(dark ? "#ffa39c" : "#a0101a");
    const QColor frame = colours.color(QPalette::Mid);
    // The grounds, from the weakest: the focused cell's houses and digit,
    // where two solutions differ (amber), a digit that repeats (red, with a
    // red frame so that it does not rest on colour alone).
    const QColor highlighted(dark ? "#28384c" : "#dbe6f3");
    const QColor ambiguous(dark ? "#4a3500" : "#ffdb70");
    const QColor conflict(dark ? "#5a1c1c" : "#ffd3d3");
    // A hint's cells: green grounds, the target the stronger one.
    const QColor proof(dark ? "#1a3320" : "#dcf2df");
    const QColor target(dark ? "#2a4a30" : "#b8e6bf");
    const QColor ring(dark ? "#78aeed" : "#1c71d8");
    return QStringLiteral("CCellButton { background-color: %1; border: 1px solid %2; border-radius: 2px; }"
                          "CCellButton:pressed { background-color: %3; }"
                          "CCellButton[kind=\"empty\"] { color: %4; }"
                          "CCellButton[kind=\"given\"] { color: %5; font-weight: bold; }"
                          "CCellButton[kind=\"found\"] { color: %6; }"
                          "CCellButton[kind=\"tried\"] { color: %7; font-style: italic; }"
                          "CCellButton[kind=\"mark\"] { color: %8; font-weight: bold; }"
                          "CCellButton[highlighted=\"true\"] { background-color: %3; }"
                          "CCellButton[ambiguous=\"true\"] { background-color: %9; }"
                          "CCellButton[conflict=\"true\"] { background-color: %10; border: 1px solid %8; }"
                          "CCellButton[hint=\"proof\"] { background-color: %12; }"
                          "CCellButton[hint=\"target\"] { background-color: %13; }"
                          "CCellButton:focus { border: 2px solid %11; }")
        .arg(face.name(), frame.name(), highlighted.name(), faint.name(), text.name(), found.name(), tried.name(),
             mark.name(), ambiguous.name(), conflict.name(), ring.name(), proof.name(), target.name());
}

void CKavletDlg::applyCellStyle()
{
    const QString sheet = cellStyleSheet();
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void CKavletDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        applyCellStyle();
    QDialog::changeEvent(event);
}

void CKavletDlg::showBoardLooks()
{
    std::string texts[81];
    for (int i = 0; i < 81; ++i)
        texts[i] = cellButton(i)->text().toStdString();
    showBoardLooks(texts);
}

void CKavletDlg::showBoardLooks(const std::string texts[81])
{
    m_looks.Follow(texts);
    drawLooks();
}

void CKavletDlg::followFocus(QWidget* focused)
{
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
        const bool restyle = !drawn || drawn->kind != look.kind || drawn->ambiguous != look.ambiguous
                             || drawn->conflict != look.conflict || drawn->highlighted != look.highlighted
                             || drawn->hint != look.hint;
        if (!drawn || drawn->candidates != look.candidates || drawn->struck != look.struck)
            static_cast<CCellButton*>(cell)->setCandidates(look.candidates, look.struck);
        if (restyle) {
            cell->setProperty("kind", QByteArray(KindName(look.kind)));
            cell->setProperty("ambiguous", look.ambiguous);
            cell->setProperty("hint", QByteArray(HintMarkName(look.hint)));
            cell->setProperty("conflict", look.conflict);
            cell->setProperty("highlighted", look.highlighted);
            // A style sheet reads a dynamic property only when the widget
            // is polished again.
            cell->style()->polish(cell);
            cell->update();
        }
        if (!drawn || drawn->description != look.description)
            cell->setAccessibleDescription(QString::fromStdString(look.description));
    });
    auto* message = static_cast<QLineEdit*>(control(ControlId::kMessage));
    message->setToolTip(QString::fromStdString(MessageMeaning(message->text().toStdString())));
}

void CKavletDlg::showAmbiguous(const bool ambiguous[81])
{
    m_looks.SetAmbiguous(ambiguous);
    showBoardLooks();
}
