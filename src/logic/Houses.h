// The names of cells and houses in the usual notation (r1c1, b1, counted
// from 1); the houses themselves are model/Houses.h.
#pragma once

#include <string>

#include "model/Houses.h"

// "r5c7" for cell 4 * 9 + 6.
std::string CellName(int cell);
// "r5", "c7", "b5".
std::string HouseName(int house);
// "row 5", "column 7", "box 5".
std::string HouseWords(int house);
