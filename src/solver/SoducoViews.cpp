// Row, column and box views of a state, and the consistency checks on them.
#include "solver/Soduco.h"

Niple Soduco::GetRow(int r) const
{
    Niple view;
    for (int i = 0; i < 9; ++i)
        view.slots[i] = values.At(r, i);
    return view;
}

Niple Soduco::GetColumn(int c) const
{
    Niple view;
    for (int i = 0; i < 9; ++i)
        view.slots[i] = values.At(i, c);
    return view;
}

// Box b is column b of the mirror, so a digit written straight to values is missing here until
// SyncBoxValue runs. For b = 4, slot 0 is cell (3, 3).
Niple Soduco::GetBox(int b) const
{
    Niple view;
    for (int i = 0; i < 9; ++i)
        view.slots[i] = boxValues.At(i, b);
    return view;
}

int Soduco::CheckCollisions() const
{
    for (int c = 0; c < 9; ++c) {
        if (GetColumn(c).HasCollision())
            return 2;
    }
    for (int r = 0; r < 9; ++r) {
        if (GetRow(r).HasCollision())
            return 2;
    }
    for (int b = 0; b < 9; ++b) {
        if (GetBox(b).HasCollision())
            return 2;
    }
    return 0;
}

// Only the position of e is read: a repeat anywhere in its three groups counts, even between two
// other cells.
int Soduco::CellInCollision(Element e) const
{
    const int sum = GetColumn(e.col).HasCollision() + GetRow(e.row).HasCollision()
        + GetBox(BoxOfCell(e.row, e.col)).HasCollision();
    return sum > 0 ? 1 : 0;
}

// The three views include the cell itself, so a filled cell's own digit counts as standing around
// it.
Niple Soduco::DigitsAround(int r, int c) const
{
    return GetBox(BoxOfCell(r, c)).Presence(GetRow(r), GetColumn(c));
}

Niple Soduco::CandidatesOf(int r, int c) const
{
    return DigitsAround(r, c).MissingDigits();
}

int Soduco::IsDigitBlocked(Element e) const
{
    if (e.value < 1)
        return 0;
    // The upper bound is tested before the slot is read: 9 reads slot 8, while 10 gives 0 without
    // indexing.
    return e.value <= 9 && DigitsAround(e.row, e.col).slots[e.value - 1] >= 0 ? 1 : 0;
}

int Soduco::CellsInRange(int lo, int hi) const
{
    int result = 1;
    for (int r = 0; r < 9; ++r) {
        // The nine rows alone cover all 81 cells.
        if (GetRow(r).InRange(lo, hi) == 0)
            result = 0;
    }
    return result;
}
