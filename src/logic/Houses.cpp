// The names of cells and houses.
#include "logic/Houses.h"

// Turns zero-based cell and house numbers into short or worded names counted from 1.
std::string CellName(int cell)
{
    return std::string{'r', static_cast<char>('1' + RowOf(cell)), 'c', static_cast<char>('1' + ColumnOf(cell))};
}

// The house must be 0 to 26: 13 gives kind 1 and remainder 4, so "c5".
std::string HouseName(int house)
{
    static const char kKinds[] = {'r', 'c', 'b'};
    return std::string{kKinds[house / 9], static_cast<char>('1' + house % 9)};
}

std::string HouseWords(int house)
{
    static const char* const kKinds[] = {"row ", "column ", "box "};
    return kKinds[house / 9] + std::string(1, static_cast<char>('1' + house % 9));
}
