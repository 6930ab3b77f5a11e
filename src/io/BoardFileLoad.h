// A board file chosen for Load, opened, read whole and closed: nine integers,
// else the one-line form that Paste reads.
#pragma once

#include <string>

#include "model/Luach.h"

enum class BoardLoad {
    Read,        // the board is set
    NotABoard,   // the file was read and holds no board
    CannotOpen,  // no regular file that can be opened for reading
    ReadError,   // the file was opened but could not be read
};

// On anything but BoardLoad::Read, board is unchanged.
BoardLoad LoadBoardFile(const std::string& path, Luach& board);
