// Pointing: a digit's places in a box all lie in one row or column, so it
// goes from the rest of that line. Claiming: a digit's places in a row or
// column all lie in one box, so it goes from the rest of that box.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

// The digit's places in house all lie in house target: eliminate it from
// target's other cells.
bool Confined(const CandidateGrid& grid, Technique technique, int house, int target, int digit, Step& step)
{
    BeginStep(step, technique, DigitBit(digit));
    for (int cell : Houses().cells[target]) {
        const bool inHouse = Houses().houses[cell][house / 9] == house;
        if (!grid.Has(cell, digit))
            continue;
        if (inHouse)
            AddProving(step, cell);
        else
            AddElimination(grid, step, cell, digit);
    }
    if (step.eliminations.empty())
        return false;
    step.houses = {house, target};
    return true;
}

// The one house of kind (0 row, 1 column, 2 box) holding every place of
// digit in house, or -1.
int CommonHouse(int house, unsigned places, int kind)
{
    int common = -1;
    for (unsigned m = places; m; m = DropLowest(m)) {
        const int h = Houses().houses[CellAt(house, LowestBit(m))][kind];
        if (common >= 0 && h != common)
            return -1;
        common = h;
    }
    return common;
}

}  // namespace

bool FindPointing(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    for (int box = kBoxHouse; box < kBoxHouse + 9; ++box) {
        for (int digit = 1; digit <= 9; ++digit) {
            const unsigned places = grid.Places(box, digit);
            if (BitCount(places) < 2)
                continue;
            for (int kind = 0; kind < 2; ++kind) {
                const int line = CommonHouse(box, places, kind);
                if (line >= 0 && Confined(grid, Technique::Pointing, box, line, digit, step) && Offer(sink, step))
                    return true;
            }
        }
    }
    return false;
}

bool FindClaiming(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    for (int line = 0; line < kBoxHouse; ++line) {
        for (int digit = 1; digit <= 9; ++digit) {
            const unsigned places = grid.Places(line, digit);
            if (BitCount(places) < 2)
                continue;
            const int box = CommonHouse(line, places, 2);
            if (box >= 0 && Confined(grid, Technique::Claiming, line, box, digit, step) && Offer(sink, step))
                return true;
        }
    }
    return false;
}
