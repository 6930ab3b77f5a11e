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

QColor Mix(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                            static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                            static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

}  // namespace

QString CKavletDlg::cellStyleSheet() const
{
    const QPalette& colours = palette();
    const QColor text = colours.color(QPalette::ButtonText);
    const QColor face = colours.color(QPalette::Button);
    const bool dark = text.lightness() > face.lightness();
    const QColor faint = Mix(text, face, 0.4);
    const QColor found = dark ? QColor(0x78, 0xb8, 0xff) : QColor(0x1a, 0x5f, 0xb4);
    const QColor mark = dark ? QColor(0xff, 0x7b, 0x72) : QColor(0xc0, 0x1c, 0x28);
    // Where two solutions differ: an amber ground behind whatever the cell
    // shows, its text colour kept.
    const QColor ambiguous = dark ? QColor(0x6b, 0x4e, 0x00) : QColor(0xff, 0xd8, 0x6b);
    // A hint's cells: green grounds, the target the stronger one.
    const QColor proof = dark ? QColor(0x1f, 0x4d, 0x2b) : QColor(0xd4, 0xf0, 0xd8);
    const QColor target = dark ? QColor(0x2e, 0x6b, 0x3c) : QColor(0x9f, 0xe0, 0xa9);
    return QStringLiteral("CCellButton[kind=\"empty\"] { color: %1; }"
                          "CCellButton[kind=\"given\"] { font-weight: bold; }"
                          "CCellButton[kind=\"found\"] { color: %2; }"
                          "CCellButton[kind=\"mark\"] { color: %3; font-weight: bold; }"
                          "CCellButton[ambiguous=\"true\"] { background-color: %4; }"
                          "CCellButton[hint=\"proof\"] { background-color: %5; }"
                          "CCellButton[hint=\"target\"] { background-color: %6; }")
        .arg(faint.name(), found.name(), mark.name(), ambiguous.name(), proof.name(), target.name());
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
            // A style sheet reads a dynamic property only when the widget
            // is polished again.
            cell->style()->unpolish(cell);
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
