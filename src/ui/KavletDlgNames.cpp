// What assistive technology reads: the names of the cells and the boxes; the
// tooltips; and the seed box that selects its text when a click gives it the
// focus.
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "session/MessageMeanings.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlg.h"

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
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            cellButton(9 * r + c)->setAccessibleName(QStringLiteral("Row %1, column %2").arg(r).arg(QChar('A' + c)));
        }
    }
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
    new SelectAllOnClickFocus(static_cast<QLineEdit*>(control(kSeed)));
}
