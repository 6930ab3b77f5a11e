// Hidden pairs, triples and quads: n digits of a house whose places together
// are n cells fill those cells, so the cells lose every other candidate.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

struct Search {
    const CandidateGrid& grid;
    int house;
    int size;
    Technique technique;
    int digits[9];   // the digits still to place in the house
    int count;
    // The digits of the subset now tried, set by found before Eliminate reads it.
    DigitMask chosen;
    Step& step;
    StepSink* sink;
};

bool Eliminate(Search& s, unsigned places)
{
    BeginStep(s.step, s.technique, s.chosen);
    s.step.houses.push_back(s.house);
    for (unsigned m = places; m; m = DropLowest(m)) {
        const int cell = CellAt(s.house, LowestBit(m));
        s.step.provingCells.push_back(cell);
        const unsigned others = s.grid.Candidates(cell) & ~s.chosen;
        for (unsigned d = others; d; d = DropLowest(d))
            AddElimination(s.grid, s.step, cell, LowestDigit(d));
    }
    return !s.step.eliminations.empty() && Offer(s.sink, s.step);
}

}  // namespace

// Hidden subsets of row.n digits (2 to 4).
bool FindHiddenSubset(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    const int size = row.n;
    for (int house = 0; house < kHouses; ++house) {
        Search s{grid, house, size, row.technique, {}, 0, 0, step, sink};
        for (int digit = 1; digit <= 9; ++digit) {
            const int n = BitCount(grid.Places(house, digit));
            if (n >= 1 && n <= size)
                s.digits[s.count++] = digit;
        }
        // Fewer empty cells than size + 1 leave no other candidate to take.
        if (s.count < size || 9 - BitCount(grid.Placed(house)) <= size)
            continue;
        const auto placesOf = [&](int i) { return grid.Places(house, s.digits[i]); };
        const auto found = [&](const int* chosen, unsigned places) {
            s.chosen = 0;
            for (int i = 0; i < size; ++i)
                s.chosen = static_cast<DigitMask>(s.chosen | DigitBit(s.digits[chosen[i]]));
            return Eliminate(s, places);
        };
        if (ChooseCovering(s.count, size, placesOf, found))
            return true;
    }
    return false;
}
