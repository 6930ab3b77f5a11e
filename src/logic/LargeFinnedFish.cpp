// Finned and sashimi Swordfish and Jellyfish: n base lines whose places,
// but for fins all in one box, lie in n cover lines; the covers lose the
// digit inside the fin box outside the bases (either a fin is true, and
// those cells see it, or the fish is). Sashimi: a base line keeps a single
// place in the covers. The search fixes the fin box first: the covers are
// then the places outside it, so only n-line choices that fit are tried.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

struct Search {
    const CandidateGrid& grid;
    int digit;
    int baseKind;     // 0: base rows, cover columns
    int size;
    bool sashimi;
    Technique technique;
    int finBox;
    unsigned finIndices;  // the cover indices that cross the fin box
    unsigned outside[9];  // each line's places outside the fin box
    int chosen[4];
    Step& step;
    StepSink* sink;
};

bool CrossesFinBox(const Search& s, int line) { return line / 3 == (s.baseKind == 0 ? s.finBox / 3 : s.finBox % 3); }

bool TryCovers(Search& s, unsigned covers)
{
    const int baseHouse = s.baseKind * 9, coverHouse = (1 - s.baseKind) * 9;
    bool anyFin = false, thin = false;
    unsigned bases = 0;
    for (int i = 0; i < s.size; ++i) {
        const unsigned places = s.grid.Places(baseHouse + s.chosen[i], s.digit);
        if ((places & covers) == 0)
            return false;
        anyFin |= (places & ~covers) != 0;
        thin |= BitCount(places & covers) == 1;
        bases |= 1u << s.chosen[i];
    }
    if (!anyFin || thin != s.sashimi)
        return false;
    BeginStep(s.step, s.technique, DigitBit(s.digit));
    for (unsigned m = covers; m; m = DropLowest(m)) {
        for (int j = 0; j < 9; ++j) {
            const int cell = CellAt(coverHouse + LowestBit(m), j);
            if (!(bases & (1u << j)) && BoxOf(cell) == s.finBox)
                AddElimination(s.grid, s.step, cell, s.digit);
        }
    }
    if (s.step.eliminations.empty())
        return false;
    for (int i = 0; i < s.size; ++i)
        s.step.houses.push_back(baseHouse + s.chosen[i]);
    for (unsigned m = covers; m; m = DropLowest(m))
        s.step.houses.push_back(coverHouse + LowestBit(m));
    s.step.houses.push_back(kBoxHouse + s.finBox);
    for (int i = 0; i < s.size; ++i) {
        for (unsigned m = s.grid.Places(baseHouse + s.chosen[i], s.digit); m; m = DropLowest(m))
            s.step.provingCells.push_back(CellAt(baseHouse + s.chosen[i], LowestBit(m)));
    }
    return Offer(s.sink, s.step);
}

// Covers: the places outside the fin box, topped up with lines through it.
bool FillCovers(Search& s, unsigned covers, unsigned from)
{
    if (BitCount(covers) == s.size)
        return TryCovers(s, covers);
    for (unsigned m = from; m; m = DropLowest(m)) {
        const unsigned bit = m & (0u - m);
        if (FillCovers(s, covers | bit, m & ~bit))
            return true;
    }
    return false;
}

bool ChooseBases(Search& s, int depth, int from, unsigned outside)
{
    if (depth == s.size)
        return FillCovers(s, outside, s.finIndices & ~outside);
    for (int line = from; line < 9; ++line) {
        const unsigned places = s.grid.Places(s.baseKind * 9 + line, s.digit);
        if (places == 0 || (s.grid.Placed(s.baseKind * 9 + line) & DigitBit(s.digit)))
            continue;
        const unsigned together = outside | s.outside[line];
        if (BitCount(together) > s.size)
            continue;
        s.chosen[depth] = line;
        if (ChooseBases(s, depth + 1, line + 1, together))
            return true;
    }
    return false;
}

}  // namespace

// row.n base lines (3 or 4); sashimi when row.m is 1.
bool FindLargeFinnedFish(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    const int size = row.n;
    const bool sashimi = row.m != 0;
    const Technique technique = row.technique;
    for (int digit = 1; digit <= 9; ++digit) {
        for (int baseKind = 0; baseKind < 2; ++baseKind) {
            for (int finBox = 0; finBox < 9; ++finBox) {
                Search s{grid, digit, baseKind, size, sashimi, technique, finBox, 0, {}, {}, step, sink};
                const int coverBand = baseKind == 0 ? finBox % 3 : finBox / 3;
                s.finIndices = 7u << (3 * coverBand);
                for (int line = 0; line < 9; ++line) {
                    const unsigned places = grid.Places(baseKind * 9 + line, digit);
                    s.outside[line] = CrossesFinBox(s, line) ? places & ~s.finIndices : places;
                }
                if (ChooseBases(s, 0, 0, 0))
                    return true;
            }
        }
    }
    return false;
}
