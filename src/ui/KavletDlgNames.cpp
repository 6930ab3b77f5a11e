// What assistive technology reads: the names of the cells and the boxes; the
// tooltips of the controls that run no action (the command buttons take
// theirs from their actions); and the seed box that selects its text when a click gives it the
// focus.
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "session/MessageMeanings.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlg.h"
#include "ui/MyImages.h"

namespace {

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

void CKavletDlg::nameControls()
{
    using namespace ControlId;
    const QString cellTip = QStringLiteral(
        "A cell of the board: 1 to 9 enter a digit, 0 or Delete empties it, a click or Space steps it up by one, "
        "the arrow keys move to the next cell");
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            QPushButton* cell = cellButton(9 * r + c);
            cell->setAccessibleName(QStringLiteral("Row %1, column %2").arg(r).arg(QChar('A' + c)));
            cell->setToolTip(cellTip);
        }
    }
    const QList<QPair<int, QString>> tips = {
        {kExit, QStringLiteral("Close Kavlet (Escape)")},
        {kPercent, QStringLiteral("The share of cells Generate keeps in Multiple mode, in %")},
        {kSeed, QStringLiteral("The seed of Generate: a number makes the same puzzle every time; the blank takes "
                               "the clock")},
        {kFilledCells, QStringLiteral("How many cells hold something other than 0, after the last command")},
        {kModeList, QStringLiteral("Multiple: Generate keeps about the % of cells, maybe several solutions; "
                                   "Unique: exactly one solution")},
    };
    for (const auto& [id, tip] : tips)
        control(id)->setToolTip(tip);
    // Read without the blank that leads its caption.
    control(kSolve)->setAccessibleName(QStringLiteral("GO - Solve"));
    const auto name = [this](int id, const QString& text) {
        QWidget* box = control(id);
        box->setAccessibleName(text);
        return box;
    };
    name(kSeed, QStringLiteral("Seed"));
    name(kPercent, QStringLiteral("Percent"));
    name(kMessage, QStringLiteral("Message"));
    name(kFilledCells, QStringLiteral("Number of Filled Cells"));
    name(kSolutions, QStringLiteral("Solutions"))->setToolTip(QString::fromStdString(SolutionsMeaning()));
    name(kModeList, QStringLiteral("Mode"));
    if (QLineEdit* field = m_mode->lineEdit())
        field->setAccessibleName(QStringLiteral("Mode"));
    // The captions above and beside the grid name what they number.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QString caption = label->text().trimmed();
        if (caption.startsWith(QLatin1String("0 ")))
            label->setAccessibleName(QStringLiteral("Column numbers 0 to 8"));
        else if (caption.size() == 1 && caption[0] >= 'A' && caption[0] <= 'I')
            label->setAccessibleName(QStringLiteral("Column %1").arg(caption));
        else if (caption.size() == 1 && caption[0].isDigit())
            label->setAccessibleName(QStringLiteral("Row %1").arg(caption));
    }
    new SelectAllOnClickFocus(static_cast<QLineEdit*>(control(kSeed)));
}
