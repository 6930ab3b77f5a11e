#include "ui/KavletHelp.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/KavletDlgUnits.h"

namespace {

struct KeyLine {
    const char* keys;
    const char* what;
};

constexpr KeyLine kKeys[] = {
    {"1 to 9", "enter the digit in the focused cell"},
    {"0, Delete, Backspace", "empty the focused cell"},
    {"Space, Enter, a click", "step the focused cell's digit up by one"},
    {"Arrow keys", "move to the neighbouring cell"},
    {"Tab, Shift+Tab", "move between the controls"},
    {"F5", "GO - Solve: solve the board, showing the search"},
    {"Ctrl+G", "Generate a puzzle from the seed, the mode and the %"},
    {"Ctrl+N", "Clear the board"},
    {"Ctrl+O", "Load a board from a file"},
    {"Ctrl+S", "Save the board to a file"},
    {"Ctrl+K", "Check puzzle: count its solutions exactly"},
    {"Ctrl+Shift+K", "Show solution: fill in the first solution"},
    {"Ctrl+H", "Hint: the technique to look for; again, the whole step with its cells"},
    {"Ctrl+Shift+H", "Apply hint: place the digit the next step leads to"},
    {"Ctrl+R", "Rate puzzle: its level, score and hardest technique"},
    {"Ctrl+M", "Show candidates in the empty cells, or hide them"},
    {"Ctrl+Z", "Undo the last change of the board; at start, bring back the last board"},
    {"Ctrl+Shift+Z, Ctrl+Y", "Redo"},
    {"Ctrl+C, Ctrl+V", "Copy and paste the board as one line of text"},
    {"Ctrl+Shift+C", "Copy board as image: its picture and its line of text together"},
    {"Ctrl+P", "Print: a preview of the board's page, then the system's print dialog"},
    {"Ctrl+Shift+P", "Export PDF: the same page written to a PDF file"},
    {"F1", "this help"},
    {"Escape, Exit", "close Kavlet; Enter in an edit box does too"},
};

}  // namespace

CHelpDlg::CHelpDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Kavlet keys and commands"));
    setFont(KavletDialogFont());
    QString rows;
    for (const KeyLine& line : kKeys) {
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
                    .arg(QString::fromUtf8(line.keys).toHtmlEscaped(), QString::fromUtf8(line.what).toHtmlEscaped());
    }
    auto* table = new QLabel(QStringLiteral("<table>%1</table>"
                                            "<p>While an edit box has the focus, the keys it uses are its own.</p>")
                                 .arg(rows),
                             this);
    table->setTextFormat(Qt::RichText);
    table->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
}
