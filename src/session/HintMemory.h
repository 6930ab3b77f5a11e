// What the dialog remembers for its hints: the cells the player filled, in
// the order they were typed (where a board without solution looks for the
// digit to take back), how far the hint for the board on show has gone (a
// first press names the technique, a second shows the whole step), and the
// candidates the hints told as eliminated, so that no hint tells one again.
#pragma once

#include <vector>

#include "logic/Step.h"
#include "session/UndoHistory.h"
#include "model/Luach.h"

// The cells the player typed on the board a history shows (after its last
// step done), oldest first, read from its steps: a step that changed one
// cell to a digit that is not found or tried (a hint's digit is found) typed
// it; a cell a step emptied or overwrote with others is forgotten.
std::vector<int> TypedCellsOf(const UndoHistory& history);

class HintMemory {
public:
    // A digit typed or stepped into cell (0..80); an emptied cell is forgotten.
    void Typed(int cell, int value);
    // A new puzzle stands on the board: no cell counts as typed, no
    // candidate as told.
    void NewPuzzle();
    // The cells typed, oldest first.
    const std::vector<int>& TypedCells() const { return typed_; }
    // The typed cells as a history brings them back.
    void SetTypedCells(const std::vector<int>& typed) { typed_ = typed; }

    // The stage of a press of Hint on board: 1 the first time for this
    // board, 2 from the second press on.
    int Press(const Luach& board);
    // The board changed: the next press starts at stage 1 again.
    void Reset() { stage_ = 0; }
    int Stage() const { return stage_; }

    // The candidates told on board or on a board it grew from (the same
    // digits and more): a hint on board starts without them. The hint told
    // last counts once the board has grown from the board it was told on,
    // so that the same hint again on the same board reads the same. A board
    // that lost or changed a digit forgets them all.
    const std::vector<CellDigit>& Known(const Luach& board);
    // A hint on board told these eliminations.
    void Told(const Luach& board, const std::vector<CellDigit>& eliminations);

private:
    std::vector<int> typed_;
    Luach board_;
    int stage_ = 0;

    bool anyTold_ = false;
    Luach toldOn_;
    std::vector<CellDigit> known_;
    std::vector<CellDigit> last_;  // the hint told last, on toldOn_
};
