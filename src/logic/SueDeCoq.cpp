// Sue de Coq: two or three cells C where a box meets a line, holding digits
// V (at least |C| + 2 of them), with cells L from the rest of the line and
// B from the rest of the box, such that no digit is in both L and B and
// C, L and B together hold exactly as many digits as cells. No digit can
// then repeat among them, so each is placed there once: L's digits and V's
// digits outside B's leave the rest of the line, B's digits and V's
// outside L's leave the rest of the box.
#include "logic/FinderTools.h"
#include "logic/Finders.h"

namespace {

struct Part {
    int cells[6];
    int count;
};

// The empty cells of house outside box (or, for the box, outside line).
Part Rest(const CandidateGrid& grid, int house, int other)
{
    Part part{{}, 0};
    for (int i = 0; i < 9; ++i) {
        const int cell = CellAt(house, i);
        const bool inOther = Houses().houses[cell][other / 9] == other;
        if (!inOther && grid.Digit(cell) == 0)
            part.cells[part.count++] = cell;
    }
    return part;
}

DigitMask Union(const CandidateGrid& grid, const Part& part, unsigned choice)
{
    DigitMask digits = 0;
    for (unsigned m = choice; m; m = DropLowest(m))
        digits = static_cast<DigitMask>(digits | grid.Candidates(part.cells[LowestBit(m)]));
    return digits;
}

bool Emit(const CandidateGrid& grid, int line, int box, const int* core, int coreCount, const Part& lineRest,
          unsigned lineChoice, const Part& boxRest, unsigned boxChoice, DigitMask v, DigitMask dl, DigitMask db,
          Step& step)
{
    BeginStep(step, Technique::SueDeCoq, static_cast<DigitMask>(v | dl | db));
    const DigitMask fromLine = static_cast<DigitMask>(dl | (v & ~db));
    const DigitMask fromBox = static_cast<DigitMask>(db | (v & ~dl));
    for (int i = 0; i < lineRest.count; ++i) {
        if (lineChoice & (1u << i))
            continue;
        for (unsigned m = grid.Candidates(lineRest.cells[i]) & fromLine; m; m = DropLowest(m))
            AddElimination(grid, step, lineRest.cells[i], LowestDigit(m));
    }
    for (int i = 0; i < boxRest.count; ++i) {
        if (boxChoice & (1u << i))
            continue;
        for (unsigned m = grid.Candidates(boxRest.cells[i]) & fromBox; m; m = DropLowest(m))
            AddElimination(grid, step, boxRest.cells[i], LowestDigit(m));
    }
    if (step.eliminations.empty())
        return false;
    for (int i = 0; i < coreCount; ++i)
        step.provingCells.push_back(core[i]);
    for (unsigned m = lineChoice; m; m = DropLowest(m))
        step.provingCells.push_back(lineRest.cells[LowestBit(m)]);
    for (unsigned m = boxChoice; m; m = DropLowest(m))
        step.provingCells.push_back(boxRest.cells[LowestBit(m)]);
    step.houses = {line, box};
    return true;
}

}  // namespace

bool FindSueDeCoq(const CandidateGrid& grid, const TechniqueInfo&, Step& step, StepSink* sink)
{
    for (int box = 0; box < 9; ++box) {
        for (int line = 0; line < 18; ++line) {
            const int boxHouse = kBoxHouse + box;
            int meet[3], meetCount = 0;
            for (int i = 0; i < 9; ++i) {
                const int cell = CellAt(line, i);
                if (BoxOf(cell) == box && grid.Digit(cell) == 0)
                    meet[meetCount++] = cell;
            }
            if (meetCount < 2)
                continue;
            const Part lineRest = Rest(grid, line, boxHouse);
            const Part boxRest = Rest(grid, boxHouse, line);
            for (unsigned coreChoice = 1; coreChoice < (1u << meetCount); ++coreChoice) {
                const int coreCount = BitCount(coreChoice);
                if (coreCount < 2)
                    continue;
                int core[3], n = 0;
                DigitMask v = 0;
                for (unsigned m = coreChoice; m; m = DropLowest(m)) {
                    core[n++] = meet[LowestBit(m)];
                    v = static_cast<DigitMask>(v | grid.Candidates(meet[LowestBit(m)]));
                }
                if (BitCount(v) < coreCount + 2)
                    continue;
                for (unsigned lc = 1; lc < (1u << lineRest.count); ++lc) {
                    const DigitMask dl = Union(grid, lineRest, lc);
                    for (unsigned bc = 1; bc < (1u << boxRest.count); ++bc) {
                        const DigitMask db = Union(grid, boxRest, bc);
                        if ((dl & db) || BitCount(v | dl | db) != coreCount + BitCount(lc) + BitCount(bc))
                            continue;
                        if (Emit(grid, line, boxHouse, core, coreCount, lineRest, lc, boxRest, bc, v, dl, db, step) &&
                            Offer(sink, step))
                            return true;
                    }
                }
            }
        }
    }
    return false;
}
