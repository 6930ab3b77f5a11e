// The mode list: a drop-down list with an editable field whose items stay
// sorted. Its selection is the item whose text the field shows, or -1 when
// the user has typed a text that names no item.
#pragma once

#include <QComboBox>

#include "controls/Controls.h"

class CMyImages : public QComboBox, public ListControl {
    Q_OBJECT

public:
    explicit CMyImages(QWidget* parent = nullptr);

    // Inserts the item at its place in the sorted order.
    void addSortedItem(const QString& text);

    int GetSelection() const override;
    void SetSelection(int index) override;
};
