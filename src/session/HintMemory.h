// What the dialog remembers for its hints: the cells the player filled, in
// the order they were typed (where a board without solution looks for the
// digit to take back), and how far the hint for the board on show has gone:
// a first press names the technique, a second shows the whole step.
#pragma once

#include <vector>

#include "model/Luach.h"

class HintMemory {
public:
    // A digit typed or stepped into cell (0..80); an emptied cell is forgotten.
    void Typed(int cell, int value);
    // A new puzzle stands on the board: no cell counts as typed.
    void NewPuzzle() { typed_.clear(); }
    // The cells typed, oldest first.
    const std::vector<int>& TypedCells() const { return typed_; }

    // The stage of a press of Hint on board: 1 the first time for this
    // board, 2 from the second press on.
    int Press(const Luach& board);
    // The board changed: the next press starts at stage 1 again.
    void Reset() { stage_ = 0; }
    int Stage() const { return stage_; }

private:
    std::vector<int> typed_;
    Luach board_;
    int stage_ = 0;
};
