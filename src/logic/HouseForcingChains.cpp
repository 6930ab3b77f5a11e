// House forcing chains: each place of a digit in a house followed as true;
// what all of them lead to holds, since the digit is in one of them. Static
// or dynamic propagation, the latter with or without locked candidates (see
// Propagation.h).
#include "logic/FinderTools.h"
#include "logic/Finders.h"
#include "logic/ForcingChains.h"

// Propagation row.n (a Propagation).
bool FindHouseForcing(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    const Propagation kind = static_cast<Propagation>(row.n);
    const Technique technique = row.technique;
    for (int house = 0; house < kHouses; ++house) {
        for (int digit = 1; digit <= 9; ++digit) {
            const unsigned places = grid.Places(house, digit);
            if ((grid.Placed(house) & DigitBit(digit)) || BitCount(places) < 2)
                continue;
            int ids[9], n = 0;
            for (unsigned m = places; m; m = DropLowest(m))
                ids[n++] = CellAt(house, LowestBit(m)) * 9 + digit - 1;
            if (CommonConclusions(grid, kind, ids, n, technique, step)) {
                step.houses.push_back(house);
                if (Offer(sink, step))
                    return true;
            }
        }
    }
    return false;
}
