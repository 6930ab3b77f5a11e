// Naked pairs, triples and quads: n empty cells of a house whose candidates
// together are n digits take those digits, so the house's other cells lose
// them. Locked pairs and triples: such cells inside the meeting of a box and
// a line, which clear the digits from both houses.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

struct Search {
    const CandidateGrid& grid;
    int house;
    int size;
    bool locked;         // only cells in one box and one line, clearing both
    Technique technique;
    int places[9];       // the empty cells' places in the house
    int count;
    int chosen[4];
    Step& step;
    StepSink* sink;
};

bool Eliminate(Search& s, DigitMask digits)
{
    int cells[4];
    for (int i = 0; i < s.size; ++i)
        cells[i] = CellAt(s.house, s.chosen[i]);
    BeginStep(s.step, s.technique, digits);
    s.step.houses.push_back(s.house);
    if (s.locked) {
        // The line of the cells (the house searched is their box).
        const HouseTable& table = Houses();
        for (int kind = 0; kind < 2; ++kind) {
            bool same = true;
            for (int i = 1; i < s.size; ++i)
                same &= table.houses[cells[i]][kind] == table.houses[cells[0]][kind];
            if (same)
                s.step.houses.push_back(table.houses[cells[0]][kind]);
        }
        if (s.step.houses.size() < 2)
            return false;
    }
    for (int i = 0; i < s.size; ++i)
        s.step.provingCells.push_back(cells[i]);
    for (int house : s.step.houses) {
        for (int cell : Houses().cells[house]) {
            bool member = false;
            for (int i = 0; i < s.size; ++i)
                member |= cells[i] == cell;
            if (member)
                continue;
            for (unsigned m = digits; m; m = DropLowest(m))
                AddElimination(s.grid, s.step, cell, LowestDigit(m));
        }
    }
    return !s.step.eliminations.empty() && Offer(s.sink, s.step);
}

bool FindNaked(const CandidateGrid& grid, int size, bool locked, Technique technique, Step& step, StepSink* sink)
{
    for (int house = locked ? kBoxHouse : 0; house < kHouses; ++house) {
        Search s{grid, house, size, locked, technique, {}, 0, {}, step, sink};
        for (int i = 0; i < 9; ++i) {
            const int cell = CellAt(house, i);
            if (grid.Digit(cell) == 0 && BitCount(grid.Candidates(cell)) <= size)
                s.places[s.count++] = i;
        }
        const auto candidatesOf = [&](int i) { return grid.Candidates(CellAt(house, s.places[i])); };
        const auto found = [&](const int* chosen, unsigned digits) {
            for (int i = 0; i < size; ++i)
                s.chosen[i] = s.places[chosen[i]];
            return Eliminate(s, static_cast<DigitMask>(digits));
        };
        if (s.count >= size && ChooseCovering(s.count, size, candidatesOf, found))
            return true;
    }
    return false;
}

}  // namespace

// Naked subsets of row.n cells (2 to 4).
bool FindNakedSubset(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    return FindNaked(grid, row.n, false, row.technique, step, sink);
}

// Locked subsets of row.n cells (2 or 3).
bool FindLockedSubset(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    return FindNaked(grid, row.n, true, row.technique, step, sink);
}
