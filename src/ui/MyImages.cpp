#include "ui/MyImages.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Qt names a combo box on Linux by its current text and leaves the name to
// a label's relation; the mode list has no label, so it is named by its own
// accessible name and tells its text as its value.
class ModeListAccessible : public QAccessibleWidget {
public:
    explicit ModeListAccessible(CMyImages* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text which) const override
    {
        auto* list = static_cast<CMyImages*>(widget());
        if (which == QAccessible::Value)
            return list->currentText();
        if (which == QAccessible::Name && !list->accessibleName().isEmpty())
            return list->accessibleName();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* ModeListFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CMyImages") && object && object->isWidgetType())
        return new ModeListAccessible(static_cast<CMyImages*>(object));
    return nullptr;
}

}  // namespace

CMyImages::CMyImages(QWidget* parent) : QComboBox(parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(ModeListFactory);
        return true;
    }();
    (void)factoryInstalled;
    setEditable(true);
    // The field is free text; Enter must not turn it into a new mode.
    setInsertPolicy(QComboBox::NoInsert);
    // The field holds what the user typed, not an item Qt completed it to:
    // "Uniq" names no mode.
    setCompleter(nullptr);
}

void CMyImages::addSortedItem(const QString& text)
{
    int index = 0;
    while (index < count() && QString::compare(itemText(index), text, Qt::CaseInsensitive) <= 0)
        ++index;
    insertItem(index, text);
}

int CMyImages::GetSelection() const
{
    // Typing into the field leaves currentIndex() where it was, so the text
    // itself decides.
    return findText(currentText());
}

void CMyImages::SetSelection(int index)
{
    setCurrentIndex(index);
}
