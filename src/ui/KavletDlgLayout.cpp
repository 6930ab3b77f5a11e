// The main dialog's controls, created in tab order at their places in dialog
// units, control by control, irregular gaps included: the layout users of
// Kavlet know.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "commands/GenerateModes.h"
#include "ui/ControlIds.h"
#include "ui/KavletDlg.h"
#include "ui/KavletDlgCell.h"
#include "ui/KavletDlgUnits.h"
#include "ui/MyImages.h"

namespace {

struct Place {
    int x, y, width, height;
};

constexpr int kCellX[9] = {33, 56, 77, 105, 127, 149, 181, 203, 226};
constexpr int kCellY[9] = {52, 72, 93, 116, 136, 156, 180, 200, 219};
constexpr int kRowLabelY[9] = {55, 76, 97, 119, 138, 158, 186, 204, 222};
constexpr int kColumnLabelX[9] = {42, 63, 85, 111, 135, 155, 187, 211, 231};

Place CellPlace(int r, int c)
{
    Place place{kCellX[c], kCellY[r], 21, 18};
    if (r == 0 && (c == 0 || c == 4 || c == 6 || c == 8))
        place.y = 53;
    if (r == 6 && c == 8)
        place.y = 181;
    if (r == 2 && c == 2)
        place.width = 22;
    if (r == 3 && c == 8)
        place.height = 17;
    if (r == 4 && c == 2)
        place.height = 19;
    return place;
}

// Builds the controls of one dialog and remembers the tab stops in order.
class Builder {
public:
    explicit Builder(QWidget* dialog) : dialog_(dialog), units_(dialog->font()) {}

    QPushButton* Button(int id, const QString& caption, Place place)
    {
        return Stop(Placed(new QPushButton(caption, dialog_), id, place));
    }

    QPushButton* Cell(int id, Place place)
    {
        return Stop(Placed(new CCellButton(dialog_), id, place));
    }

    QLineEdit* Edit(int id, Place place)
    {
        return Stop(Placed(new QLineEdit(dialog_), id, place));
    }

    CMyImages* ModeList(int id, Place place)
    {
        auto* list = Placed(new CMyImages(dialog_), id, place);
        // The place's height is that of the dropped-down list; the field
        // itself is as high as the style draws it.
        list->resize(list->width(), list->sizeHint().height());
        return Stop(list);
    }

    void Text(const QString& caption, Place place, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop)
    {
        auto* label = new QLabel(caption, dialog_);
        label->setAlignment(alignment);
        QRect rect = units_.Rect(place.x, place.y, place.width, place.height);
        // This font runs a pixel or two wider than the one the places were
        // made for; a caption grows to the right rather than lose its end.
        rect.setWidth(qMax(rect.width(), label->sizeHint().width()));
        label->setGeometry(rect);
    }

    void Group(const QString& title, Place place)
    {
        auto* group = new QGroupBox(title, dialog_);
        group->setGeometry(units_.Rect(place.x, place.y, place.width, place.height));
        // The frame line runs through the middle of the title, where the
        // places expect it; Qt's own group box would draw it a line lower,
        // behind the controls at the top of the group.
        const int half = group->fontMetrics().height() / 2;
        group->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 2px;"
                                            " margin-top: %1px; }"
                                            "QGroupBox::title { subcontrol-origin: margin; left: %2px;"
                                            " padding: 0 2px; }")
                                 .arg(half)
                                 .arg(units_.X(4)));
        // A frame only: the controls inside stay on top and take the clicks.
        group->lower();
    }

    void SetTabOrder() const
    {
        for (size_t i = 1; i < stops_.size(); ++i)
            QWidget::setTabOrder(stops_[i - 1], stops_[i]);
    }

private:
    template <typename W>
    W* Placed(W* widget, int id, Place place)
    {
        widget->setObjectName(QString::number(id));
        widget->setGeometry(units_.Rect(place.x, place.y, place.width, place.height));
        return widget;
    }

    template <typename W>
    W* Stop(W* widget)
    {
        if constexpr (std::is_base_of_v<QPushButton, W>) {
            // Otherwise Qt makes the first button the default, and Enter in
            // an edit box would click it.
            widget->setAutoDefault(false);
        }
        widget->setFocusPolicy(Qt::StrongFocus);
        stops_.push_back(widget);
        return widget;
    }

    QWidget* dialog_;
    DialogUnits units_;
    std::vector<QWidget*> stops_;
};

}  // namespace

void CKavletDlg::buildControls()
{
    using namespace ControlId;
    setFont(KavletDialogFont());
    Builder add(this);
    setFixedSize(DialogUnits(font()).Size(320, 355));

    add.Button(kExit, QStringLiteral("Exit"), {261, 265, 32, 14});
    add.Text(QStringLiteral("Number of Filled Cells:"), {22, 305, 82, 8});
    add.Button(kSolve, QStringLiteral(" GO - Solve"), {21, 263, 61, 14});
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            QPushButton* cell = add.Cell(Cell(r, c), CellPlace(r, c));
            cell->setText(QString::number(9 * r + c + 1));
        }
    }
    add.Button(kSave, QStringLiteral("Save"), {215, 265, 35, 14});
    add.Button(kClear, QStringLiteral("Clear"), {89, 263, 29, 14});
    add.Button(kLoad, QStringLiteral("Load"), {19, 1, 50, 14});
    add.Edit(kMessage, {129, 301, 168, 15});
    add.Text(QStringLiteral("Message:"), {127, 292, 37, 8});
    add.Edit(kFilledCells, {30, 318, 40, 14});
    add.Text(QStringLiteral("Sudoku"), {136, 1, 41, 16}, Qt::AlignCenter);
    add.Edit(kSolutions, {130, 319, 37, 12});
    add.Text(QStringLiteral("Solutions."), {175, 321, 31, 10});
    for (int r = 0; r < 9; ++r)
        add.Text(QString::number(r), {19, kRowLabelY[r], 8, 8});
    for (int c = 0; c < 9; ++c) {
        add.Text(QString(QChar('A' + c)), {kColumnLabelX[c], c == 8 ? 28 : 27, 8, c == 0 ? 12 : 8});
    }
    add.Button(kGenerate, QStringLiteral("Generate"), {214, 246, 36, 14});
    add.Edit(kPercent, {261, 246, 18, 12});
    add.Text(QStringLiteral("%"), {283, 248, 9, 9});
    add.Edit(kSeed, {88, 246, 29, 12});
    add.Text(QStringLiteral("Seed:"), {55, 247, 22, 9});
    add.Group(QStringLiteral("Operation"), {14, 240, 290, 43});
    add.Group(QStringLiteral("Information"), {16, 285, 286, 53});
    add.Group(QStringLiteral("Board"), {14, 21, 239, 218});
    add.Text(QStringLiteral("  0         1         2           3          4        5              6          7        8"),
             {37, 39, 208, 10});
    CMyImages* modes = add.ModeList(kModeList, {145, 247, 48, 46});
    for (const GenerateMode& mode : kGenerateModes)
        modes->addSortedItem(QString::fromUtf8(mode.item));
    add.SetTabOrder();
}
