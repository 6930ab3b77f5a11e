// Soduco: the state of one puzzle under solution.
//
// Notation. Cell (r, c) is row r, column c, both 0..8 from the top left, and
// is cell 9r + c of the row-major grids. Box b = 3*(r/3) + c/3, numbered 0..8
// row-major; position p = 3*(r%3) + c%3 inside the box, also row-major:
//
//        c: 0 1 2   3 4 5   6 7 8
//      r 0  . . . | . . . | . . .      box 0 | box 1 | box 2
//        1  . . . | . . . | . . .      ------+-------+------
//        2  . . . | . . . | . . .      box 3 | box 4 | box 5
//           ------+-------+------      ------+-------+------
//        3  . . . | . . . | . . .      box 6 | box 7 | box 8
//           ...
//
// values holds the digits (0 empty, 1..9 a digit; anything else loaded from
// the grid, such as a negative marker, counts as filled). boxValues is the box
// mirror: the digit of cell (r, c) also stands at row p, column b of it, so
// column b lists box b from its top-left to its bottom-right cell. SetCell,
// ResetCells and RebuildBoxValues keep the mirror in step; code that writes
// values directly calls SyncBoxValue itself.
//
// The decision stack (elements, top at iptElements, -1 when empty) records
// every cell the solver fills, in order:
//     guess    (r, c, -2)   placed by the guess step
//     derived  (r, c, d)    digit d deduced by a pass
//     retired  (r, c, 0)    left in place of an entry that Unwind popped
//     blank    (-1, -1, 0)  the slot above the top after a further unwind
//     cleared  (-1, -1, -1) entries 0..80 after ClearStack
// The solver tries, in order: the band cross-hatching passes on columns and
// on rows, the single-candidate pass, and only then a guess at the first empty
// cell, backtracking through Unwind.
#pragma once

#include <array>

#include "model/Element.h"
#include "model/Luach.h"
#include "model/Niple.h"

class TraceFile;

constexpr int BACKWARD = -1;
constexpr int NEUTRAL = 0;
constexpr int FORWARD = 1;

class Soduco {
public:
    static constexpr int kStackSize = 1017;
    // Comparison covers the entries a solve can use.
    static constexpr int kSolveEntries = 81;

    Soduco();
    // A copy takes every field and all kStackSize stack entries. An
    // assignment, which the solve loop runs every iteration, takes the
    // entries a solve reads: 0..80 and the slot above the top; the target
    // keeps the others.
    Soduco(const Soduco& other);
    Soduco& operator=(const Soduco& other);
    virtual ~Soduco() = default;            // leaves dumpFile open

    // Equal when the board, the stack (entries 0..80), the cursors, the
    // mirror, the trace handle, the direction and the candidate
    // orders match; n_solutions is not compared.
    bool operator==(const Soduco& other) const;
    bool operator!=(const Soduco& other) const { return !(*this == other); }

    // Cells.
    void SetCell(Element e);
    void SyncBoxValue(int row, int col);
    void RebuildBoxValues();
    void ResetCells();
    int CountEmptyCells() const;
    Element FirstEmptyCell() const;  // (r, c, 0), or (-1, -1, -1) on a full board
    void ClearStack();
    void FillTryIndex(int v);

    // Views and checks (read-only).
    Niple GetRow(int r) const;
    Niple GetColumn(int c) const;
    Niple GetBox(int b) const;
    int CheckCollisions() const;         // 2 when a row, column or box repeats a digit, else 0
    int CellInCollision(Element e) const;  // 1 when the cell's row, column or box repeats a digit
    int IsDigitBlocked(Element e) const;   // 1 when e.value already stands in the cell's groups
    // The digits around cell (r, c): slot d-1 of the result is -1 exactly
    // when d stands in none of the cell's row, column and box.
    Niple DigitsAround(int r, int c) const;
    // The cell's candidates, the digits that stand in none of its groups,
    // ascending: the one list of a cell's candidates on a state.
    Niple CandidatesOf(int r, int c) const;
    int CellsInRange(int lo, int hi) const;  // 1 when every cell lies in lo..hi

    // Decision stack.
    void PushGuess(Element e, Niple order);
    void PushDerived(Element e);
    // Pops back to and including the most recent guess and empties the cells
    // popped. 0: unwound; 1: exhausted (the stack was empty, or held derived
    // entries only).
    int Unwind();
    // The same, calling emptied(row, col, value) with the value a cell held
    // just before the unwind empties it.
    template <typename Emptied>
    int UnwindWith(Emptied emptied);

    // Trace file "../Soduco.dump". Without a file, nothing is written.
    void OpenDump();
    void DumpIteration(int iteration);
    void CloseDump();

    // Carving tests of the generator (defined under generator/).
    Element RemovableByBand();
    Element RemovableBySingle();

    static int MirrorIndex(int row, int col);

    Luach values;
    Luach boxValues;
    Luach tryIndex;
    Niple candidates[81];
    Element elements[kStackSize];
    int iptElements = -1;
    int direction = NEUTRAL;
    int n_solutions = 0;
    TraceFile* dumpFile = nullptr;
    // True while the slot above the top holds the guess that the last Unwind
    // popped, i.e. nothing has been pushed since. Only then may the next
    // Unwind reset that cell. Not compared: it follows from the stack's history.
    bool guessJustPopped = false;

private:
    // Every field but the stack, then stack entries 0..entries-1.
    void CopyFrom(const Soduco& other, int entries);
};

// The operations every step of a solve runs, many times an iteration.

namespace soduco_detail {

constexpr std::array<int, 81> MakeMirrorTable()
{
    std::array<int, 81> table{};
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int box = BoxOfCell(r, c);
            const int position = 3 * (r % 3) + c % 3;
            table[9 * r + c] = 9 * position + box;
        }
    }
    return table;
}

inline constexpr std::array<int, 81> kMirror = MakeMirrorTable();

}  // namespace soduco_detail

inline int Soduco::MirrorIndex(int row, int col)
{
    return soduco_detail::kMirror[9 * row + col];
}

inline void Soduco::SyncBoxValue(int row, int col)
{
    boxValues.cells[MirrorIndex(row, col)] = values.At(row, col);
}

inline void Soduco::SetCell(Element e)
{
    values.At(e.row, e.col) = e.value;
    SyncBoxValue(e.row, e.col);
}

template <typename Emptied>
int Soduco::UnwindWith(Emptied emptied)
{
    if (iptElements == -1)
        return 1;
    auto empty = [&](int row, int col) {
        emptied(row, col, values.At(row, col));
        SetCell(Element(row, col, 0));
    };

    // A guess step that found no candidate left pushes nothing, so the slot
    // above the top still holds the guess popped last time: start that cell's
    // candidates afresh next time it is reached. After a push the slot may
    // hold a stale retired entry of a cell filled again since; leave it alone.
    Element& above = elements[iptElements + 1];
    if (guessJustPopped && above.row >= 0 && above.col >= 0) {
        tryIndex.At(above.row, above.col) = -1;
        empty(above.row, above.col);
    }
    above.Set(-1, -1, 0);

    // Derived entries go with the guess they followed.
    while (elements[iptElements].value >= 0) {
        Element& entry = elements[iptElements];
        entry.value = 0;
        tryIndex.At(entry.row, entry.col) = -1;
        empty(entry.row, entry.col);
        --iptElements;
        if (iptElements == -1)
            return 1;
    }

    // The most recent guess: its cursor stays, so the next guess step at this
    // cell goes on with the next candidate of its order.
    Element& guess = elements[iptElements];
    guess.value = 0;
    empty(guess.row, guess.col);
    --iptElements;
    guessJustPopped = true;
    return 0;
}

inline void Soduco::PushDerived(Element e)
{
    ++iptElements;
    elements[iptElements].Set(e.row, e.col, e.value);
    guessJustPopped = false;
}
