#include "ui/MyImages.h"

CMyImages::CMyImages(QWidget* parent) : QComboBox(parent)
{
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
