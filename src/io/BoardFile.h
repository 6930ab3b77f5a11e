// Board files on disk: the nine-integer reading from an open file, and the
// writing of Save, which never leaves a half-written file, a lost old board
// or a temporary file (the texts themselves: formats/BoardFileText.h).
#pragma once

#include <string>

#include "formats/BoardFileText.h"
#include "model/Luach.h"

// Reads a board from an open file descriptor in chunks of 4 KiB, until the
// ninth integer ends or the file does; the rest of the file is never fetched.
// On anything but BoardRead::Read, board is unchanged.
BoardRead ReadBoardFile(int fd, Luach& board);

enum class BoardWrite { Written, Failed };

// What a save to path would meet, asked before the user is asked whether to
// replace a file.
enum class SaveProbe {
    Creates,   // nothing there yet, or a link to nothing: the file is made
    Replaces,  // a regular file this user may open for reading and writing
    Refused,   // anything else: a folder, a device, a FIFO, a file this user
               // may not write, a loop of links
};
SaveProbe ProbeBoardFile(const std::string& path);

// Writes text to the file path names, following symbolic links, dangling or
// not. A new file is written complete without a name and then named. An
// existing file is written only when this user may open it for reading and
// writing; it is replaced by a file written beside it without a name where
// the folder allows that and the replacement can keep its owner, group and
// mode, and is written in place otherwise (a folder this user may not write,
// other hard links, another user's file, a full file system), its old bytes
// put back if the write fails. Either way a failure leaves the old file as it
// was and no temporary file. A kill at any moment leaves the old file or the
// new one, and no other file; in place, between the write and the cut, the
// new text followed by old bytes past its end, which Load never reaches.
// A write past the file-size limit must fail rather than raise SIGXFSZ
// (SetUpProcessSignals).
BoardWrite WriteBoardFile(const std::string& path, const std::string& text);

// The file path names once symbolic links are followed, also when the last
// one names nothing; false for a loop or an unreadable link.
bool FollowLinks(const std::string& path, std::string& target);
