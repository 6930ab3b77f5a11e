// The singles: a house with one empty cell left (full house), a digit with
// one place left in a box or in a line (hidden single), a cell with one
// candidate left (naked single). The proving cells are the placed digits
// that rule out the other places or candidates, where placed digits do.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

// Finds cells whose digit is forced, either by their house or by their own candidates. Each finder
// scans houses or cells in ascending order, has Single refill the caller's step, and passes it to
// Offer; true from Offer ends the scan with true, and a scan that runs out returns false. The
// hidden and naked finders also look up placed digits as proof between those two calls, adding
// each such cell once. A full house carries no proving cells.
void AddOnce(std::vector<int>& cells, int cell)
{
    for (int c : cells) {
        if (c == cell)
            return;
    }
    cells.push_back(cell);
}

// A placed peer of cell (outside house) holding digit, or -1.
int PlacedPeerWith(const CandidateGrid& grid, int cell, int digit, int house)
{
    const HouseTable& table = Houses();
    for (int kind = 0; kind < 3; ++kind) {
        const int other = table.houses[cell][kind];
        // The house under study is skipped because the proof must come from elsewhere; passing -1
        // matches no house, so all three are searched.
        if (other == house || !(grid.Placed(other) & DigitBit(digit)))
            continue;
        for (int c : table.cells[other]) {
            if (grid.Digit(c) == digit)
                return c;
        }
    }
    return -1;
}

// Clears first because the finders reuse one step, so proving cells must be added after this call.
// A negative house leaves the list of houses empty.
void Single(Technique technique, int cell, int digit, int house, Step& step)
{
    step.Clear();
    step.technique = technique;
    step.placements.push_back({cell, digit});
    step.digits = DigitBit(digit);
    if (house >= 0)
        step.houses.push_back(house);
}

// Both ends of the range are included. A cell that is a hidden single in two houses of the range
// is offered once for each.
bool HiddenSingleIn(const CandidateGrid& grid, int firstHouse, int lastHouse, Technique technique, Step& step,
                    StepSink* sink)
{
    const HouseTable& table = Houses();
    for (int house = firstHouse; house <= lastHouse; ++house) {
        const unsigned missing = 0x1ffu & ~grid.Placed(house);
        for (unsigned m = missing; m; m = DropLowest(m)) {
            const int digit = LowestDigit(m);
            const unsigned places = grid.Places(house, digit);
            // This also passes over a digit with no place left, so LowestBit below has a bit to
            // find.
            if (BitCount(places) != 1)
                continue;
            const int cell = table.cells[house][LowestBit(places)];
            Single(technique, cell, digit, house, step);
            for (int other : table.cells[house]) {
                if (other != cell && grid.Digit(other) == 0) {
                    // Gives -1 where the candidate went by an earlier elimination and not by a
                    // placed digit; that cell then adds no proof.
                    const int proof = PlacedPeerWith(grid, other, digit, house);
                    if (proof >= 0)
                        AddOnce(step.provingCells, proof);
                }
            }
            if (Offer(sink, step))
                return true;
        }
    }
    return false;
}

}  // namespace

bool FindFullHouse(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    const HouseTable& table = Houses();
    for (int house = 0; house < kHouses; ++house) {
        const unsigned missing = 0x1ffu & ~grid.Placed(house);
        if (BitCount(missing) != 1)
            continue;
        const int digit = LowestDigit(missing);
        for (int cell : table.cells[house]) {
            // If the last empty cell has already lost the missing digit as a candidate, the house
            // gives no step.
            if (grid.Digit(cell) == 0 && grid.Has(cell, digit)) {
                Single(Technique::FullHouse, cell, digit, house, step);
                if (Offer(sink, step))
                    return true;
                break;
            }
        }
    }
    return false;
}

// The hidden singles of the houses row.n to row.m.
bool FindHiddenSingle(const CandidateGrid& grid, const TechniqueInfo& row, Step& step, StepSink* sink)
{
    // The row supplies the range of houses and the technique, so one scan serves boxes and lines
    // alike.
    return HiddenSingleIn(grid, row.n, row.m, row.technique, step, sink);
}

bool FindNakedSingle(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    for (int cell = 0; cell < 81; ++cell) {
        const unsigned candidates = grid.Candidates(cell);
        // An empty cell with no candidates left has a count of 0 and is passed over too.
        if (grid.Digit(cell) != 0 || BitCount(candidates) != 1)
            continue;
        const int digit = LowestDigit(candidates);
        // The cell's box is given as the house, though the proof below may come from its row or
        // column as well.
        Single(Technique::NakedSingle, cell, digit, kBoxHouse + BoxOf(cell), step);
        step.provingCells.push_back(cell);
        for (int other = 1; other <= 9; ++other) {
            if (other == digit)
                continue;
            const int proof = PlacedPeerWith(grid, cell, other, -1);
            if (proof >= 0)
                AddOnce(step.provingCells, proof);
        }
        if (Offer(sink, step))
            return true;
    }
    return false;
}
