/*
 * Keeps the order of the typed cells, the stage of hint presses and the eliminations already told.
 * The typed order can also be rebuilt by replaying an undo history through a scratch HintMemory.
 * Told parks a hint's eliminations beside its board, and Known moves them into the list it returns
 * once the board has grown from that one. Press compares against a board copy of its own, so the
 * stage and the told list move independently.
 */
#include "session/HintMemory.h"

#include <algorithm>

#include "board/CellText.h"

namespace {

// Whether later holds every digit of earlier, in the same cells.
bool GrewFrom(const Luach& later, const Luach& earlier)
{
    // An empty cell in earlier accepts whatever later holds, so equal boards pass too.
    for (int i = 0; i < 81; ++i) {
        if (earlier.cells[i] != 0 && later.cells[i] != earlier.cells[i])
            return false;
    }
    return true;
}

}  // namespace

std::vector<int> TypedCellsOf(const UndoHistory& history)
{
    HintMemory memory;
    for (size_t i = 0; i < history.UndoCount(); ++i) {
        const BoardSnapshot& before = history.StepBefore(i);
        const BoardSnapshot& after = history.StepAfter(i);
        std::vector<int> changed;
        for (int cell = 0; cell < 81; ++cell) {
            if (CellValue(before.cells[cell]) != CellValue(after.cells[cell]))
                changed.push_back(cell);
        }
        const bool typing = changed.size() == 1 && after.kinds[changed.front()] != CellKind::Found &&
                            after.kinds[changed.front()] != CellKind::Tried;
        // A step that changed several cells passes 0 for them, which takes them out of the list.
        for (const int cell : changed) {
            const int value = CellValue(after.cells[cell]);
            memory.Typed(cell, typing && value >= 1 && value <= 9 ? value : 0);
        }
    }
    return memory.TypedCells();
}

void HintMemory::Typed(int cell, int value)
{
    // Erasing first keeps a cell listed once and moves it to the end: after cells 4 and 9, typing
    // in 4 again gives 9, 4.
    typed_.erase(std::remove(typed_.begin(), typed_.end(), cell), typed_.end());
    if (value != 0)
        typed_.push_back(cell);
}

void HintMemory::NewPuzzle()
{
    typed_.clear();
    anyTold_ = false;
    known_.clear();
    last_.clear();
}

int HintMemory::Press(const Luach& board)
{
    if (stage_ == 0 || board != board_) {
        board_ = board;
        stage_ = 1;
    } else {
        stage_ = 2;
    }
    return stage_;
}

const std::vector<CellDigit>& HintMemory::Known(const Luach& board)
{
    if (anyTold_ && !GrewFrom(board, toldOn_)) {
        anyTold_ = false;
        known_.clear();
        last_.clear();
    }
    if (anyTold_ && board != toldOn_) {
        known_.insert(known_.end(), last_.begin(), last_.end());
        last_.clear();
        toldOn_ = board;
    }
    return known_;
}

void HintMemory::Told(const Luach& board, const std::vector<CellDigit>& eliminations)
{
    // Moves the previous hint's eliminations into known_ before last_ is overwritten; on an
    // unchanged board they are simply replaced.
    Known(board);
    anyTold_ = true;
    toldOn_ = board;
    last_ = eliminations;
}
