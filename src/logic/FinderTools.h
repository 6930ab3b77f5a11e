// What the finders share: starting a step, adding an elimination once, and
// the cells that see every cell of a small set.
#pragma once

#include "logic/Bits.h"
#include "logic/CandidateGrid.h"
#include "logic/Houses.h"
#include "logic/Step.h"

inline void BeginStep(Step& step, Technique technique, DigitMask digits)
{
    step.Clear();
    step.technique = technique;
    step.digits = digits;
}

// Adds the elimination of digit in cell when the cell still allows it and
// the step does not hold it yet.
inline void AddElimination(const CandidateGrid& grid, Step& step, int cell, int digit)
{
    if (grid.Digit(cell) != 0 || !grid.Has(cell, digit))
        return;
    for (const CellDigit& e : step.eliminations) {
        if (e.cell == cell && e.digit == digit)
            return;
    }
    step.eliminations.push_back({cell, digit});
}

inline void AddProving(Step& step, int cell)
{
    for (int c : step.provingCells) {
        if (c == cell)
            return;
    }
    step.provingCells.push_back(cell);
}

// Eliminates digit from every cell that sees all of cells[0..n) (and is none of them).
inline void EliminateSeeingAll(const CandidateGrid& grid, Step& step, const int* cells, int n, int digit)
{
    for (int peer : Houses().peers[cells[0]]) {
        if (grid.Digit(peer) != 0 || !grid.Has(peer, digit))
            continue;
        bool all = true;
        for (int i = 1; i < n && all; ++i)
            all = peer != cells[i] && Sees(peer, cells[i]);
        if (all)
            AddElimination(grid, step, peer, digit);
    }
}

// Hands a found instance on: true when the scan stops here (without a sink
// the first instance is the answer).
inline bool Offer(StepSink* sink, const Step& step)
{
    return sink == nullptr || sink->Take(step);
}

// A wing's step: digit leaves every cell that sees all of seers[0..n), and
// the pivot and its pincers prove it; offered when it eliminates anything.
inline bool OfferWing(const CandidateGrid& grid, Step& step, StepSink* sink, Technique technique, DigitMask digits,
                      const int* seers, int n, int digit, int pivot, int first, int second)
{
    BeginStep(step, technique, digits);
    EliminateSeeingAll(grid, step, seers, n, digit);
    if (step.eliminations.empty())
        return false;
    step.provingCells = {pivot, first, second};
    return Offer(sink, step);
}

// The search the subsets and the fish share: chooses size of the items
// 0..count-1 (in increasing order) whose masks together have exactly size
// bits, and calls found(chosen, together) for each such choice, chosen
// holding the indices of the items. Choices whose union grows past size bits
// are cut off early. Stops, and returns true, when found does.
template <typename MaskOf, typename Found>
bool ChooseCovering(int count, int size, MaskOf maskOf, Found found)
{
    int chosen[9];
    struct Chooser {
        int count, size;
        MaskOf& maskOf;
        Found& found;
        int* chosen;
        bool Choose(int depth, int from, unsigned together)
        {
            if (depth == size)
                return BitCount(together) == size && found(chosen, together);
            for (int i = from; i < count; ++i) {
                const unsigned grown = together | maskOf(i);
                if (BitCount(grown) > size)
                    continue;
                chosen[depth] = i;
                if (Choose(depth + 1, i + 1, grown))
                    return true;
            }
            return false;
        }
    } chooser{count, size, maskOf, found, chosen};
    return chooser.Choose(0, 0, 0);
}

// Calls pincers(first, second) for every pair of empty two-candidate peers
// of pivot, the wings' pincers: each pair once, first before second in the
// pivot's peer order. Stops, and
// returns true, when pincers does.
template <typename Pincers>
bool ForEachPincerPair(const CandidateGrid& grid, int pivot, Pincers pincers)
{
    const HouseTable& table = Houses();
    for (int a = 0; a < 20; ++a) {
        const int first = table.peers[pivot][a];
        if (grid.Digit(first) != 0 || BitCount(grid.Candidates(first)) != 2)
            continue;
        for (int b = a + 1; b < 20; ++b) {
            const int second = table.peers[pivot][b];
            if (grid.Digit(second) == 0 && BitCount(grid.Candidates(second)) == 2 && pincers(first, second))
                return true;
        }
    }
    return false;
}

// The cell at place index of house.
inline int CellAt(int house, int index) { return Houses().cells[house][index]; }
