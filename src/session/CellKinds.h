// How each cell reads at a glance: an empty cell, a given digit, a digit the
// last solve found, a digit a solve tried on a board it did not complete, or
// a mark such as -3. Painting follows the kind; the
// cell texts never change for it.
#pragma once

#include <string>

enum class CellKind { Empty, Given, Found, Mark, Tried };

// What a command did to the board, as far as the kinds care.
enum class BoardChange {
    Edit,     // some cells changed (a click, a key, Clear, the grid check)
    Replace,  // a new puzzle stands on the board (Load, Paste, Generate)
    Solve,    // GO - Solve ran
    Hint,     // Apply hint placed a digit
};

// "empty", "given", "found", "mark" or "tried": the value of the cell's kind
// property.
const char* KindName(CellKind kind);

// The kinds of the 81 cells after a command, from the texts before and after
// it and the kinds before it. A 0 is empty and anything but 0 to 9 a mark,
// whatever the command. A digit the solve placed (it was not on the board
// when the solve began) is found when the solve left a complete board that
// keeps the rules, and tried otherwise; a digit a hint placed is found; after an edit or a
// hint a found or tried digit that did not change keeps its kind; every other digit is given. A Replace that changed
// no text counts as an edit.
void UpdateKinds(CellKind kinds[81], const std::string before[81], const std::string after[81], BoardChange change);

// The accessible description of a cell: its digit and kind ("5, given",
// "4, tried"), "empty", or its mark ("-3, repeated digit"), then ", ambiguous"
// where two solutions differ and ", conflict" where the digit repeats.
std::string CellDescription(const std::string& text, CellKind kind, bool ambiguous = false, bool conflict = false);
