// Simple colouring: the strong links of one digit join cells into chains
// whose cells take the digit in turn, in two colours. Trap: a cell seeing
// both colours of a chain loses the digit. Wrap: two cells of one colour
// see each other, so that colour is false and all its cells lose it.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

// Works digit by digit: each uncoloured candidate cell starts a chain, which is grown breadth
// first over the houses with exactly two places. The finished chain is tested for a wrap in either
// colour and then for traps, and each result goes through step to Offer. A true Offer ends the
// whole search with true; otherwise the scan goes on, and it returns false once all digits are
// done. The two colour tables are shared by the chains of one digit and reset for the next.
bool FindSimpleColouring(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    const HouseTable& table = Houses();
    for (int digit = 1; digit <= 9; ++digit) {
        // -1 means not reached yet. chainOf holds the start cell of a chain, which tells this
        // chain's cells from those of earlier chains.
        int colourOf[81], chainOf[81];
        for (int cell = 0; cell < 81; ++cell)
            colourOf[cell] = chainOf[cell] = -1;
        for (int start = 0; start < 81; ++start) {
            if (colourOf[start] >= 0 || !grid.Has(start, digit) || grid.Digit(start) != 0)
                continue;
            // List and queue in one: a cell is coloured when appended, so it enters once and 81
            // places suffice.
            int chain[81], count = 0;
            chain[count++] = start;
            colourOf[start] = 0;
            chainOf[start] = start;
            for (int head = 0; head < count; ++head) {
                const int cell = chain[head];
                for (int kind = 0; kind < 3; ++kind) {
                    const int house = table.houses[cell][kind];
                    const unsigned places = grid.Places(house, digit);
                    if (BitCount(places) != 2)
                        continue;
                    const int a = CellAt(house, LowestBit(places)), b = CellAt(house, LowestBit(DropLowest(places)));
                    const int other = a == cell ? b : a;
                    // A coloured cell keeps its colour. If a loop of links has odd length, two
                    // linked cells end up with the same colour, and the wrap test finds them.
                    if (colourOf[other] < 0) {
                        colourOf[other] = 1 - colourOf[cell];
                        chainOf[other] = start;
                        chain[count++] = other;
                    }
                }
            }
            // A single link cannot wrap, and a cell seeing both its ends shares a line or box with
            // them, a plain line and box elimination.
            if (count < 3)
                continue;
            // Wrap.
            for (int colour = 0; colour < 2; ++colour) {
                bool clash = false;
                for (int i = 0; i < count && !clash; ++i) {
                    for (int j = i + 1; j < count && !clash; ++j)
                        clash = colourOf[chain[i]] == colour && colourOf[chain[j]] == colour && Sees(chain[i], chain[j]);
                }
                if (!clash)
                    continue;
                BeginStep(step, Technique::SimpleColouring, DigitBit(digit));
                for (int i = 0; i < count; ++i) {
                    step.provingCells.push_back(chain[i]);
                    if (colourOf[chain[i]] == colour)
                        AddElimination(grid, step, chain[i], digit);
                }
                if (Offer(sink, step))
                    return true;
            }
            // Trap.
            BeginStep(step, Technique::SimpleColouring, DigitBit(digit));
            for (int cell = 0; cell < 81; ++cell) {
                // The chain's own cells are left out: each already sees a linked cell of the other
                // colour, so seeing its own colour too is a wrap.
                if (chainOf[cell] == start || !grid.Has(cell, digit) || grid.Digit(cell) != 0)
                    continue;
                bool sees[2] = {false, false};
                for (int i = 0; i < count; ++i) {
                    if (Sees(cell, chain[i]))
                        sees[colourOf[chain[i]]] = true;
                }
                // With links r1c1-r1c5, r1c5-r2c4 and r2c4-r8c4 the colours run 0, 1, 0, 1; r8c1
                // sees r1c1 (0) and r8c4 (1) and loses the digit.
                if (sees[0] && sees[1])
                    AddElimination(grid, step, cell, digit);
            }
            if (!step.eliminations.empty()) {
                for (int i = 0; i < count; ++i)
                    step.provingCells.push_back(chain[i]);
                if (Offer(sink, step))
                    return true;
            }
        }
    }
    return false;
}
