// The names of cells and houses in the two notations a step can be told in:
// the usual one of puzzle people (r5c7, b5, counted from 1) and the board's
// own labels (rows 0-8, columns A-I: "G4", "row 4", "column G", "the box of
// rows 3-5, columns D-F").
#pragma once

#include <string>

enum class Notation { RowColumn, Board };

// "r5c7" or "G4" for cell 4 * 9 + 6.
std::string CellName(int cell, Notation notation);
// As a step lists it: "r5", "c7", "b5", or "row 4", "column G", "the box of
// rows 3-5, columns D-F".
std::string HouseName(int house, Notation notation);
// As a sentence says it: "row 5", "column 7", "box 5", or as HouseName says
// it on the board.
std::string HouseWords(int house, Notation notation);

// A text written in the usual notation (a chain: "r1c2=5 - r4c7=5", "r5 has
// no place for 3") with every cell and house name put in notation.
std::string InNotation(const std::string& text, Notation notation);
