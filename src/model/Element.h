// Element: one cell of the board and a number attached to it.
// The common currency of the program: a cell to write, a decision-stack
// entry, a random pick, a box coordinate, or (-1, -1, code) for "no cell".
#pragma once

class Element {
public:
    // A default element names no cell; its value is -1 ("none").
    Element() = default;
    Element(int row, int col, int value) : row(row), col(col), value(value) {}
    Element(const Element&) = default;
    Element& operator=(const Element&) = default;
    virtual ~Element() = default;

    void Set(int newRow, int newCol, int newValue)
    {
        row = newRow;
        col = newCol;
        value = newValue;
    }

    bool operator==(const Element& other) const
    {
        return row == other.row && col == other.col && value == other.value;
    }
    bool operator!=(const Element& other) const { return !(*this == other); }

    // The box coordinate of this cell: (row / rowsPerBox, col / colsPerBox, -1),
    // both divisions truncating toward zero.
    Element BoxOf(int rowsPerBox, int colsPerBox) const
    {
        return Element(row / rowsPerBox, col / colsPerBox, -1);
    }

    // stride * row + col; applied to box coordinates it gives the box number.
    // height is accepted for symmetry with BoxOf and not used.
    int LinearIndex(int stride, int /*height*/) const { return stride * row + col; }

    int row = -1;
    int col = -1;
    int value = -1;
};
