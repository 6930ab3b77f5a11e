// The house table, built once from the cells' rows, columns and boxes.
#include "model/Houses.h"

namespace {

// Fills the house table in two passes over the cells and derives candidates from it. The second
// pass relies on Sees, which works from row, column and box arithmetic alone and so can run while
// the table is still being built.
HouseTable MakeTable()
{
    HouseTable table{};
    int filled[kHouses] = {};
    for (int cell = 0; cell < 81; ++cell) {
        const int houses[3] = {kRowHouse + RowOf(cell), kColumnHouse + ColumnOf(cell), kBoxHouse + BoxOf(cell)};
        for (int kind = 0; kind < 3; ++kind) {
            const int house = houses[kind];
            table.houses[cell][kind] = house;
            table.indexIn[cell][kind] = filled[house];
            // The count so far is also the next free place, so the cells land in reading order.
            table.cells[house][filled[house]++] = cell;
        }
    }
    for (int cell = 0; cell < 81; ++cell) {
        int n = 0;
        for (int other = 0; other < 81; ++other) {
            if (Sees(cell, other))
                table.peers[cell][n++] = other;
        }
    }
    return table;
}

}  // namespace

const HouseTable& Houses()
{
    // A static local is initialised once, even when several threads make the first call.
    static const HouseTable table = MakeTable();
    return table;
}

bool Sees(int a, int b)
{
    return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b));
}

unsigned CandidateBits(const int values[81], int cell)
{
    unsigned taken = 0;
    for (const int peer : Houses().peers[cell]) {
        const int v = values[peer];
        if (v >= 1 && v <= 9)
            taken |= 1u << v;
    }
    // 0x3FE has bits 1 to 9 set; with only 1 and 2 taken (binary 110) the result is 0x3F8, digits
    // 3 to 9.
    return 0x3FEu & ~taken;
}
