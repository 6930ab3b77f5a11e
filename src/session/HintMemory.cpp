#include "session/HintMemory.h"

#include <algorithm>

void HintMemory::Typed(int cell, int value)
{
    typed_.erase(std::remove(typed_.begin(), typed_.end(), cell), typed_.end());
    if (value != 0)
        typed_.push_back(cell);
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
