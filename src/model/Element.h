// Element: one cell of the board and a number attached to it.
// The common currency of the program: a cell to write, a decision-stack
// entry, a random pick, a box coordinate, or (-1, -1, code) for "no cell".
// The box arithmetic of the board is written here once: BoxOf, LinearIndex
// and BoxOfCell, which composes the two.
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

    // The box coordinate of this cell, boxes of rowsPerBox by colsPerBox
    // cells: (row / rowsPerBox, col / colsPerBox, -1). The divisions
    // truncate toward zero, so a row of -1 lies in box row 0.
    Element BoxOf(int rowsPerBox, int colsPerBox) const
    {
        return Element(BoxLine(row, rowsPerBox), BoxLine(col, colsPerBox), -1);
    }
    // stride * row + col: the number of a box coordinate, counted row-major
    // with stride boxes a row. height is taken and does not matter.
    int LinearIndex(int stride, int /*height*/) const { return RowMajor(row, col, stride); }

    // The two rules of BoxOf and LinearIndex, for BoxOfCell and the tables
    // built at compile time.
    static constexpr int BoxLine(int line, int cellsPerBox) { return line / cellsPerBox; }
    static constexpr int RowMajor(int row, int col, int stride) { return stride * row + col; }

    int row = -1;
    int col = -1;
    int value = -1;
};

// The box of cell (row, col), both 0..8, numbered 0..8 row-major: what
// BoxOf(3, 3) then LinearIndex(3, 3) give for the cell.
constexpr int BoxOfCell(int row, int col)
{
    return Element::RowMajor(Element::BoxLine(row, 3), Element::BoxLine(col, 3), 3);
}
