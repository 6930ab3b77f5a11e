// Plain words for what the message box says, for its tooltip, and for the
// solutions box.
#pragma once

#include <string>

// What the message means for the user; a general line for a message
// without words of its own (the passing warnings, an empty box).
std::string MessageMeaning(const std::string& message);

// What the solutions box counts.
std::string SolutionsMeaning();
