// Luach: a 9x9 grid of ints in row-major order; cell (a, b) is cells[9a + b].
// What a grid holds belongs to its owner (digits, the box mirror, cursors).
#pragma once

#include "model/Element.h"
#include "model/Stack.h"

class Luach {
public:
    static constexpr int kCells = 81;

    // A fresh grid holds zeros, so nothing ever reads an unset cell.
    Luach() = default;
    Luach(const Luach&) = default;
    Luach& operator=(const Luach&) = default;
    virtual ~Luach() = default;

    bool operator==(const Luach& other) const;
    bool operator!=(const Luach& other) const { return !(*this == other); }

    int& At(int a, int b) { return cells[9 * a + b]; }
    int At(int a, int b) const { return cells[9 * a + b]; }

    // Whether every cell holds 0 (empty) to 9: a board of digits, which the
    // counter, the rating and the hint take; a mark such as -3 is not.
    bool HoldsOnlyDigits() const;

    // The non-zero cells (negative markers included) in row-major order.
    Stack FilledCells() const;
    // One of the non-zero cells, drawn with RandomInRange. The grid must hold
    // at least one; on a grid without any the result is (-1, -1, -1).
    Element RandomFilledCell() const;

    int cells[kCells] = {};
};
