// The two notations of cells and houses.
#include "logic/Notation.h"

#include <cctype>

#include "logic/Houses.h"

namespace {

char ColumnLetter(int column) { return static_cast<char>('A' + column); }
char RowDigit(int row) { return static_cast<char>('0' + row); }

// The box's top row and left column come first: box 5 gives row 3 and column 6, hence "rows 3-5,
// columns G-I".
std::string BoxWords(int box)
{
    const int row = box / 3 * 3, column = box % 3 * 3;
    return std::string("the box of rows ") + RowDigit(row) + '-' + RowDigit(row + 2) + ", columns " +
           ColumnLetter(column) + '-' + ColumnLetter(column + 2);
}

// Relies on houses being numbered rows, then columns, then boxes, nine of each: house 13 has index
// 4 and becomes "column E".
std::string BoardHouse(int house)
{
    const int index = house % 9;
    if (house < kColumnHouse)
        return std::string("row ") + RowDigit(index);
    if (house < kBoxHouse)
        return std::string("column ") + ColumnLetter(index);
    return BoxWords(index);
}

bool IsNameDigit(char c) { return c >= '1' && c <= '9'; }

}  // namespace

std::string CellName(int cell, Notation notation)
{
    if (notation == Notation::RowColumn)
        return CellName(cell);
    return std::string{ColumnLetter(ColumnOf(cell)), RowDigit(RowOf(cell))};
}

std::string HouseName(int house, Notation notation)
{
    return notation == Notation::RowColumn ? HouseName(house) : BoardHouse(house);
}

std::string HouseWords(int house, Notation notation)
{
    return notation == Notation::RowColumn ? HouseWords(house) : BoardHouse(house);
}

// Scans left to right, replacing names and copying other characters as they are: "r1c2=5" becomes
// "B0=5", since r1c2 is cell 1.
std::string InNotation(const std::string& text, Notation notation)
{
    if (notation == Notation::RowColumn)
        return text;
    std::string out;
    out.reserve(text.size() * 2);
    size_t i = 0;
    while (i < text.size()) {
        // A name stands alone: no letter or digit just before it.
        const bool starts = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
        // Reading past the end gives '\0', which is neither letter nor digit, so a name that
        // closes the text still counts as ended.
        const auto at = [&](size_t k) { return k < text.size() ? text[k] : '\0'; };
        // The cast matters, as isalnum is undefined for negative char values.
        const auto endsAt = [&](size_t k) { return !std::isalnum(static_cast<unsigned char>(at(k))); };
        if (starts && at(i) == 'r' && IsNameDigit(at(i + 1)) && at(i + 2) == 'c' && IsNameDigit(at(i + 3)) &&
            endsAt(i + 4)) {
            out += CellName((at(i + 1) - '1') * 9 + (at(i + 3) - '1'), notation);
            i += 4;
            continue;
        }
        const char kind = at(i);
        // The end test keeps "r12" from being read as row 1 followed by a stray 2.
        if (starts && (kind == 'r' || kind == 'c' || kind == 'b') && IsNameDigit(at(i + 1)) && endsAt(i + 2)) {
            const int first = kind == 'r' ? kRowHouse : kind == 'c' ? kColumnHouse : kBoxHouse;
            out += HouseName(first + (at(i + 1) - '1'), notation);
            i += 2;
            continue;
        }
        out += text[i++];
    }
    return out;
}
