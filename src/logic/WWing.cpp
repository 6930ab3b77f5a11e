// W-Wing: two bivalue cells {x,y} that do not see each other, and a house
// where x has only two places, one seeing each cell; one of the two cells
// is y, so every cell seeing both loses y.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

bool FindWWing(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    for (int first = 0; first < 81; ++first) {
        const unsigned xy = grid.Candidates(first);
        if (grid.Digit(first) != 0 || BitCount(xy) != 2)
            continue;
        for (int second = first + 1; second < 81; ++second) {
            if (grid.Digit(second) != 0 || grid.Candidates(second) != xy || Sees(first, second))
                continue;
            const int ends[2] = {first, second};
            for (int k = 0; k < 2; ++k) {
                const int x = LowestDigit(k == 0 ? xy : DropLowest(xy));
                const int y = LowestDigit(k == 0 ? DropLowest(xy) : xy);
                for (int house = 0; house < kHouses; ++house) {
                    const unsigned places = grid.Places(house, x);
                    if (BitCount(places) != 2)
                        continue;
                    const int a = CellAt(house, LowestBit(places)), b = CellAt(house, LowestBit(DropLowest(places)));
                    if (a == first || a == second || b == first || b == second)
                        continue;
                    if (!((Sees(a, first) && Sees(b, second)) || (Sees(b, first) && Sees(a, second))))
                        continue;
                    BeginStep(step, Technique::WWing, static_cast<DigitMask>(xy));
                    EliminateSeeingAll(grid, step, ends, 2, y);
                    if (step.eliminations.empty())
                        break;
                    step.provingCells = {first, second, a, b};
                    step.houses.push_back(house);
                    if (Offer(sink, step))
                        return true;
                    break;
                }
            }
        }
    }
    return false;
}
