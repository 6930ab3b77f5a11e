/*
 * Compares and scans the grid's 81 ints; the random pick draws from a list of filled cells built
 * afresh on each call.
 */
#include "model/Luach.h"

#include <cstring>

#include "model/Random.h"

bool Luach::operator==(const Luach& other) const
{
    return std::memcmp(cells, other.cells, sizeof cells) == 0;
}

bool Luach::HoldsOnlyDigits() const
{
    for (const int v : cells) {
        if (v < 0 || v > 9)
            return false;
    }
    return true;
}

Stack Luach::FilledCells() const
{
    Stack list;
    for (int a = 0; a < 9; ++a) {
        for (int b = 0; b < 9; ++b) {
            if (At(a, b) != 0) {
                // top starts at -1, so it is raised before the write.
                ++list.top;
                list.items[list.top].Set(a, b, At(a, b));
            }
        }
    }
    return list;
}

Element Luach::RandomFilledCell() const
{
    const Stack list = FilledCells();
    // Returning before the draw leaves the random sequence unmoved.
    if (list.top < 0)
        return Element(-1, -1, -1);
    return list.items[RandomInRange(0, list.top)];
}
