// How the dialog reads: one style sheet that paints each cell by its kind,
// in colours taken from the palette so it stays readable in a dark one; the
// names that assistive technology speaks; and the seed box that selects its
// text when a click gives it the focus.
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "session/MessageMeanings.h"
#include "ui/KavletDlg.h"
#include "ui/MyImages.h"

namespace {

QColor Mix(const QColor& a, const QColor& b, double share)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * share + b.redF() * (1 - share)),
                            static_cast<float>(a.greenF() * share + b.greenF() * (1 - share)),
                            static_cast<float>(a.blueF() * share + b.blueF() * (1 - share)));
}

// A click puts the cursor where it lands, after the focus came; the whole
// text is selected once the click is over, unless the click dragged a
// selection of its own.
class SelectAllOnClickFocus : public QObject {
public:
    explicit SelectAllOnClickFocus(QLineEdit* edit) : QObject(edit), edit_(edit) { edit->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            pending_ = static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason;
        } else if (event->type() == QEvent::MouseButtonRelease && pending_) {
            pending_ = false;
            if (!edit_->hasSelectedText())
                edit_->selectAll();
        } else if (event->type() == QEvent::FocusOut) {
            pending_ = false;
        }
        return false;
    }

private:
    QLineEdit* edit_;
    bool pending_ = false;
};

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
    return QStringLiteral("CCellButton[kind=\"empty\"] { color: %1; }"
                          "CCellButton[kind=\"given\"] { font-weight: bold; }"
                          "CCellButton[kind=\"found\"] { color: %2; }"
                          "CCellButton[kind=\"mark\"] { color: %3; font-weight: bold; }"
                          "CCellButton[ambiguous=\"true\"] { background-color: %4; }")
        .arg(faint.name(), found.name(), mark.name(), ambiguous.name());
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

void CKavletDlg::nameControls()
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            cellButton(9 * r + c)->setAccessibleName(QStringLiteral("Row %1, column %2").arg(r).arg(QChar('A' + c)));
        }
    }
    const auto name = [this](int id, const QString& text) {
        auto* box = findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
        box->setAccessibleName(text);
        return box;
    };
    name(1100, QStringLiteral("Seed"));
    name(1095, QStringLiteral("Percent"));
    name(1097, QStringLiteral("Message"));
    name(1098, QStringLiteral("Number of Filled Cells"));
    name(1101, QStringLiteral("Solutions"))->setToolTip(QString::fromStdString(SolutionsMeaning()));
    name(1105, QStringLiteral("Mode"));
    new SelectAllOnClickFocus(findChild<QLineEdit*>(QStringLiteral("1100"), Qt::FindDirectChildrenOnly));
}
