// Element: one cell of the board and a number attached to it.
// The common currency of the program: a cell to write, a decision-stack
// entry, a random pick, or (-1, -1, code) for "no cell".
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

    int row = -1;
    int col = -1;
    int value = -1;
};
