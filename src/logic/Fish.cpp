// X-Wing, Swordfish, Jellyfish: n rows in which a digit's places all lie in
// the same n columns clear the digit from the rest of those columns; the
// same with rows and columns swapped. One search over both orientations: a
// line's places are the indices of the crossing lines.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

struct Search {
    const CandidateGrid& grid;
    int digit;
    int baseKind;   // 0: base rows, cover columns; 1: the other way
    int size;
    Technique technique;
    int lines[9];   // candidate base lines (indices 0-8)
    int count;
    int chosen[4];
    Step& step;
    StepSink* sink;
};

bool Eliminate(Search& s, unsigned covers)
{
    BeginStep(s.step, s.technique, DigitBit(s.digit));
    const int baseHouse = s.baseKind * 9, coverHouse = (1 - s.baseKind) * 9;
    unsigned bases = 0;
    for (int i = 0; i < s.size; ++i) {
        bases |= 1u << s.chosen[i];
        s.step.houses.push_back(baseHouse + s.chosen[i]);
    }
    for (unsigned m = covers; m; m = DropLowest(m)) {
        const int cover = coverHouse + LowestBit(m);
        s.step.houses.push_back(cover);
        for (int j = 0; j < 9; ++j) {
            const int cell = CellAt(cover, j);
            if (!s.grid.Has(cell, s.digit))
                continue;
            if (bases & (1u << j))
                s.step.provingCells.push_back(cell);
            else
                AddElimination(s.grid, s.step, cell, s.digit);
        }
    }
    return !s.step.eliminations.empty() && Offer(s.sink, s.step);
}

}  // namespace

// The fish of row.n base lines (2 to 4).
bool FindFish(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    const int size = row.n;
    for (int digit = 1; digit <= 9; ++digit) {
        for (int baseKind = 0; baseKind < 2; ++baseKind) {
            Search s{grid, digit, baseKind, size, row.technique, {}, 0, {}, step, sink};
            for (int line = 0; line < 9; ++line) {
                const int n = BitCount(grid.Places(baseKind * 9 + line, digit));
                if (n >= 2 && n <= size)
                    s.lines[s.count++] = line;
            }
            const auto placesOf = [&](int i) { return grid.Places(baseKind * 9 + s.lines[i], digit); };
            const auto found = [&](const int* chosen, unsigned covers) {
                for (int i = 0; i < size; ++i)
                    s.chosen[i] = s.lines[chosen[i]];
                return Eliminate(s, covers);
            };
            if (s.count >= size && ChooseCovering(s.count, size, placesOf, found))
                return true;
        }
    }
    return false;
}
