/*
 * Turns the sections it is handed into one HTML page while the dialog is constructed, and shows
 * that page as selectable text in a scroll area above an OK button.
 */
#include "ui/KavletHelp.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/KavletDlgUnits.h"

CHelpDlg::CHelpDlg(const QList<HelpSection>& sections, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Kavlet keys and commands"));
    // Set before the scroll area is sized, because font() below measures its dialog units.
    setFont(KavletDialogFont());
    QString page;
    for (const HelpSection& section : sections) {
        page += QStringLiteral("<h4>%1</h4><table>").arg(section.title.toHtmlEscaped());
        for (const HelpLine& line : section.lines) {
            // One arg() call with three texts fills the places in a single pass, so a "%2" inside
            // a key or command text is not taken for a place.
            page += QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td><td>&nbsp;&nbsp;%3</td></tr>")
                        .arg(line.keys.toHtmlEscaped(), line.command.toHtmlEscaped(), line.what.toHtmlEscaped());
        }
        page += QStringLiteral("</table>");
        if (!section.note.isEmpty())
            page += QStringLiteral("<p>%1</p>").arg(section.note.toHtmlEscaped());
    }
    auto* text = new QLabel(page);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setContentsMargins(8, 0, 8, 8);
    // Taller than most screens: the page scrolls.
    auto* scroll = new QScrollArea(this);
    // The scroll area takes ownership of the label, which was made without a parent.
    scroll->setWidget(text);
    // The label follows the area's width, so its lines wrap to the window.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    const DialogUnits units(font());
    scroll->setMinimumSize(units.Size(330, 300));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
}
