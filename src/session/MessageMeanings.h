// Plain words for what the message box says, for its tooltip, and for the
// solutions box.
#pragma once

#include <string>

// What the message means for the user; a general line for a message
// without words of its own (the passing warnings, an empty box).
std::string MessageMeaning(const std::string& message);

// Whether the message is one of Kavlet's own, which say something of the
// board as it stood ("Check: ...", "Err.No.15: Bad board text.", "Save:
// marked cells written as 0."): they go with the next change of the board.
bool IsOwnMessage(const std::string& message);

// What the solutions box counts.
std::string SolutionsMeaning();
