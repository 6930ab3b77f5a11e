// BUG+1: every empty cell but one has two candidates and every digit has
// two places in each house it is missing from, but for one digit of the one
// cell with three candidates. Without that digit the board would have two
// solutions, so the cell takes it.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

bool FindBugPlusOne(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    int odd = -1;
    for (int cell = 0; cell < 81; ++cell) {
        if (grid.Digit(cell) != 0)
            continue;
        const int n = BitCount(grid.Candidates(cell));
        if (n == 2)
            continue;
        if (n != 3 || odd >= 0)
            return false;
        odd = cell;
    }
    if (odd < 0)
        return false;
    const HouseTable& table = Houses();
    int extra = 0;
    for (int house = 0; house < kHouses; ++house) {
        for (int digit = 1; digit <= 9; ++digit) {
            const int n = BitCount(grid.Places(house, digit));
            if (n == 0 || n == 2)
                continue;
            const bool oddHouse = table.houses[odd][house / 9] == house;
            if (n != 3 || !oddHouse || !grid.Has(odd, digit))
                return false;
            if (extra != 0 && extra != digit)
                return false;
            extra = digit;
        }
    }
    if (extra == 0)
        return false;
    // Without the digit, each house of the cell must keep it twice.
    for (int kind = 0; kind < 3; ++kind) {
        if (BitCount(grid.Places(table.houses[odd][kind], extra)) != 3)
            return false;
    }
    BeginStep(step, Technique::BugPlusOne, DigitBit(extra));
    step.placements.push_back({odd, extra});
    step.provingCells.push_back(odd);
    return Offer(sink, step);
}
