// The house table, built once; the names of cells and houses.
#include "logic/Houses.h"

namespace {

HouseTable MakeTable()
{
    HouseTable table{};
    for (int i = 0; i < 9; ++i) {
        for (int j = 0; j < 9; ++j) {
            table.cells[kRowHouse + i][j] = 9 * i + j;
            table.cells[kColumnHouse + i][j] = 9 * j + i;
            // Box i starts at row 3 * (i / 3) and column 3 * (i % 3): box 4, place 5 gives 27 + 3
            // + 9 + 2 = 41, which is r5c6.
            table.cells[kBoxHouse + i][j] = 27 * (i / 3) + 3 * (i % 3) + 9 * (j / 3) + j % 3;
        }
    }
    for (int house = 0; house < kHouses; ++house) {
        for (int j = 0; j < 9; ++j) {
            const int cell = table.cells[house][j];
            const int kind = house / 9;
            // Inverts the first pass; house / 9 is the kind only because rows, columns and boxes
            // start at 0, 9 and 18.
            table.houses[cell][kind] = house;
            table.indexIn[cell][kind] = j;
        }
    }
    for (int cell = 0; cell < 81; ++cell) {
        int n = 0;
        for (int other = 0; other < 81; ++other) {
            // Eight others in the row, eight in the column and four more in the box fill the 20
            // entries exactly, each cell once.
            if (other != cell && (RowOf(other) == RowOf(cell) || ColumnOf(other) == ColumnOf(cell) ||
                                  BoxOf(other) == BoxOf(cell)))
                table.peers[cell][n++] = other;
        }
    }
    return table;
}

}  // namespace

const HouseTable& Houses()
{
    // Built on the first call, which C++ makes thread-safe; the reference stays good until the
    // program ends.
    static const HouseTable table = MakeTable();
    return table;
}

bool Sees(int a, int b)
{
    return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b));
}

std::string CellName(int cell)
{
    return std::string{'r', static_cast<char>('1' + RowOf(cell)), 'c', static_cast<char>('1' + ColumnOf(cell))};
}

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
