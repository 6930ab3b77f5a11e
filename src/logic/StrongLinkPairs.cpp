// Two strong links on one digit (houses where it has only two places), A-B
// and C-D, with B seeing C: B and C are not both the digit, so A or D is,
// and every cell seeing both A and D loses it. Skyscraper: both links in
// rows (or both in columns), B and C in one column (row). 2-String Kite: a
// row link and a column link, B and C in one box. Turbot fish: any other
// such pair of links.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

LinkPairShape ShapeOf(int house1, int house2, int b, int c)
{
    const int kind1 = house1 / 9, kind2 = house2 / 9;
    if (kind1 < 2 && kind1 == kind2) {
        const bool crossShared = kind1 == 0 ? ColumnOf(b) == ColumnOf(c) : RowOf(b) == RowOf(c);
        if (crossShared)
            return LinkPairShape::Skyscraper;
    }
    if (kind1 < 2 && kind2 < 2 && kind1 != kind2 && BoxOf(b) == BoxOf(c))
        return LinkPairShape::Kite;
    return LinkPairShape::Other;
}

}  // namespace

// The pairs of links of the shape row.n (a LinkPairShape).
bool FindLinkPair(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    const LinkPairShape wanted = static_cast<LinkPairShape>(row.n);
    const Technique technique = row.technique;
    for (int digit = 1; digit <= 9; ++digit) {
        struct Link {
            int house, ends[2];
        } links[27];
        int count = 0;
        for (int house = 0; house < kHouses; ++house) {
            const unsigned places = grid.Places(house, digit);
            if (BitCount(places) == 2)
                links[count++] = {house, {CellAt(house, LowestBit(places)), CellAt(house, LowestBit(DropLowest(places)))}};
        }
        for (int i = 0; i < count; ++i) {
            for (int j = i + 1; j < count; ++j) {
                for (int e = 0; e < 4; ++e) {
                    const int a = links[i].ends[e & 1 ? 0 : 1], b = links[i].ends[e & 1];
                    const int c = links[j].ends[e & 2 ? 1 : 0], d = links[j].ends[e & 2 ? 0 : 1];
                    // Four different cells, B seeing C, A and D apart (else it is a plain line or box).
                    if (a == c || a == d || b == c || b == d || !Sees(b, c) || Sees(a, d))
                        continue;
                    if (wanted != LinkPairShape::Other && ShapeOf(links[i].house, links[j].house, b, c) != wanted)
                        continue;
                    BeginStep(step, technique, DigitBit(digit));
                    const int ends[2] = {a, d};
                    EliminateSeeingAll(grid, step, ends, 2, digit);
                    if (step.eliminations.empty())
                        continue;
                    step.provingCells = {a, b, c, d};
                    step.houses = {links[i].house, links[j].house};
                    if (Offer(sink, step))
                        return true;
                }
            }
        }
    }
    return false;
}
