// Finned and sashimi fish of any size (the X-Wing's here; the larger ones
// have a search of their own): n base lines whose places lie in n cover
// lines but for fins, all fins in one box; the cover lines lose the digit in
// that box outside the base lines. Sashimi: some base line keeps a single
// place in the covers once its fins are taken away. Every choice of n base
// lines and n covers among their places is tried.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

// The state of one search for a digit and an orientation. FindFinnedFish fills it by position, so
// the order of the members matters.
struct Search {
    const CandidateGrid& grid;
    int digit;
    int baseKind;
    int size;
    bool sashimi;
    Technique technique;
    int lines[9];
    int count;
    // The line numbers themselves, not indices into lines. Four entries limit size to 4.
    int chosen[4];
    Step& step;
    StepSink* sink;
};

// The box of cell (line, index) for a line of baseKind.
int BoxAt(int baseKind, int line, int index)
{
    return baseKind == 0 ? BoxOf(9 * line + index) : BoxOf(9 * index + line);
}

// Tests one choice of bases and covers. If a fin is true, its box loses the digit elsewhere; if
// none is, the n bases fill the n covers. A cell in a cover, in the fins' box and outside the
// bases loses the digit either way.
bool TryCovers(Search& s, unsigned covers)
{
    const int baseHouse = s.baseKind * 9, coverHouse = (1 - s.baseKind) * 9;
    int finBox = -1;
    bool anyFin = false, thin = false;
    for (int i = 0; i < s.size; ++i) {
        const unsigned places = s.grid.Places(baseHouse + s.chosen[i], s.digit);
        const int inCovers = BitCount(places & covers);
        // With no place in the covers, the base would have to take a fin, and the case without a
        // true fin could not fill the covers.
        if (inCovers == 0)
            return false;
        thin |= inCovers == 1;
        for (unsigned m = places & ~covers; m; m = DropLowest(m)) {
            const int box = BoxAt(s.baseKind, s.chosen[i], LowestBit(m));
            if (finBox >= 0 && box != finBox)
                return false;
            finBox = box;
            anyFin = true;
        }
    }
    // No fin at all means a plain fish, which Fish.cpp handles. The second test sends each choice
    // to either the finned or the sashimi technique.
    if (!anyFin || thin != s.sashimi)
        return false;
    BeginStep(s.step, s.technique, DigitBit(s.digit));
    unsigned bases = 0;
    for (int i = 0; i < s.size; ++i) {
        bases |= 1u << s.chosen[i];
        s.step.houses.push_back(baseHouse + s.chosen[i]);
    }
    for (unsigned m = covers; m; m = DropLowest(m))
        s.step.houses.push_back(coverHouse + LowestBit(m));
    for (int i = 0; i < s.size; ++i) {
        for (unsigned m = s.grid.Places(baseHouse + s.chosen[i], s.digit); m; m = DropLowest(m))
            s.step.provingCells.push_back(CellAt(baseHouse + s.chosen[i], LowestBit(m)));
    }
    for (unsigned m = covers; m; m = DropLowest(m)) {
        for (int j = 0; j < 9; ++j) {
            const int cell = CellAt(coverHouse + LowestBit(m), j);
            // Position j of a cover line lies on base line j, so the bases mask spares the fish's
            // own cells.
            if (!(bases & (1u << j)) && BoxOf(cell) == finBox)
                AddElimination(s.grid, s.step, cell, s.digit);
        }
    }
    s.step.houses.push_back(kBoxHouse + finBox);
    return !s.step.eliminations.empty() && Offer(s.sink, s.step);
}

// Every n-subset of union as the covers.
bool ChooseCovers(Search& s, unsigned rest, int needed, unsigned covers)
{
    if (needed == 0)
        return TryCovers(s, covers);
    // Takes covers in increasing order: m has already lost the lower bits, so each set of covers
    // comes up once.
    for (unsigned m = rest; m; m = DropLowest(m)) {
        const unsigned bit = m & (0u - m);
        if (BitCount(m) < needed)
            return false;
        if (ChooseCovers(s, m & ~bit, needed - 1, covers | bit))
            return true;
    }
    return false;
}

bool ChooseBases(Search& s, int depth, int from, unsigned places)
{
    // A union of exactly size lines would leave no place outside the covers, hence no fin.
    if (depth == s.size)
        return BitCount(places) > s.size && ChooseCovers(s, places, s.size, 0);
    for (int i = from; i < s.count; ++i) {
        const unsigned together = places | s.grid.Places(s.baseKind * 9 + s.lines[i], s.digit);
        // n covers and fins in one box: at most three more columns.
        if (BitCount(together) > s.size + 3)
            continue;
        s.chosen[depth] = s.lines[i];
        if (ChooseBases(s, depth + 1, i + 1, together))
            return true;
    }
    return false;
}

}  // namespace

// row.n base lines; sashimi when row.m is 1.
bool FindFinnedFish(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    const int size = row.n;
    const bool sashimi = row.m != 0;
    const Technique technique = row.technique;
    for (int digit = 1; digit <= 9; ++digit) {
        for (int baseKind = 0; baseKind < 2; ++baseKind) {
            Search s{grid, digit, baseKind, size, sashimi, technique, {}, 0, {}, step, sink};
            for (int line = 0; line < 9; ++line) {
                const int n = BitCount(grid.Places(baseKind * 9 + line, digit));
                if (n >= 1 && n <= size + 3)
                    s.lines[s.count++] = line;
            }
            if (s.count >= size && ChooseBases(s, 0, 0, 0))
                return true;
        }
    }
    return false;
}
