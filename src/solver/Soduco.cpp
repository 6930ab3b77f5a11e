// The state record: construction, copying, comparison and the cell operations.
#include "solver/Soduco.h"

#include <cstring>

namespace {

void CopyCells(Luach& to, const Luach& from)
{
    std::memcpy(to.cells, from.cells, sizeof to.cells);
}

}  // namespace

Soduco::Soduco()
{
    FillTryIndex(0);
    ClearStack();
}

Soduco::Soduco(const Soduco& other)
{
    CopyFrom(other, kStackSize);
}

Soduco& Soduco::operator=(const Soduco& other)
{
    if (this != &other) {
        const int aboveTop = other.iptElements + 2 < kStackSize ? other.iptElements + 2 : kStackSize;
        CopyFrom(other, aboveTop > kSolveEntries ? aboveTop : kSolveEntries);
    }
    return *this;
}

void Soduco::CopyFrom(const Soduco& other, int entries)
{
    // The solve loop takes copies of its working state: the int arrays go
    // by memcpy rather than member by member through the defaulted operators
    // of Luach and Niple. The candidate orders are copied slot array by slot
    // array, since one memcpy of all 81 would copy their virtual-table
    // pointers as bytes.
    direction = other.direction;
    CopyCells(values, other.values);
    CopyCells(tryIndex, other.tryIndex);
    CopyCells(boxValues, other.boxValues);
    for (int i = 0; i < 81; ++i) {
        Niple& to = candidates[i];
        const Niple& from = other.candidates[i];
        std::memcpy(to.slots, from.slots, sizeof to.slots);
        to.count = from.count;
        to.size = from.size;
        to.mode = from.mode;
    }
    iptElements = other.iptElements;
    n_solutions = other.n_solutions;
    dumpFile = other.dumpFile;
    guessJustPopped = other.guessJustPopped;
    for (int i = 0; i < entries; ++i) {
        const Element& from = other.elements[i];
        elements[i].Set(from.row, from.col, from.value);
    }
}

bool Soduco::operator==(const Soduco& other) const
{
    if (direction != other.direction || values != other.values)
        return false;
    for (int i = 0; i < kSolveEntries; ++i) {
        if (elements[i] != other.elements[i])
            return false;
    }
    if (tryIndex != other.tryIndex || boxValues != other.boxValues)
        return false;
    if (iptElements != other.iptElements || dumpFile != other.dumpFile)
        return false;
    for (int i = 0; i < 81; ++i) {
        if (candidates[i] != other.candidates[i])
            return false;
    }
    return true;
}

void Soduco::RebuildBoxValues()
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            SyncBoxValue(r, c);
    }
}

void Soduco::ResetCells()
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            tryIndex.At(r, c) = 0;
            SetCell(Element(r, c, 0));
        }
    }
}

int Soduco::CountEmptyCells() const
{
    int empty = 0;
    for (const int v : values.cells) {
        if (v == 0)
            ++empty;
    }
    return empty;
}

Element Soduco::FirstEmptyCell() const
{
    // Row-major order: the cells as they lie.
    for (int i = 0; i < 81; ++i) {
        if (values.cells[i] == 0)
            return Element(i / 9, i % 9, 0);
    }
    return Element(-1, -1, -1);
}

void Soduco::ClearStack()
{
    for (int i = 0; i < kSolveEntries; ++i)
        elements[i].Set(-1, -1, -1);
    iptElements = -1;
}

void Soduco::FillTryIndex(int v)
{
    for (int& cursor : tryIndex.cells)
        cursor = v;
}
