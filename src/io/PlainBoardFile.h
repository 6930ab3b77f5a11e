// The plain reading of a board file, step by step as the rule says, that
// tests and fuzz targets hold the fast reader (BoardFile.h) to: a UTF-8 byte-order mark at the very start is passed over, then the
// text is cut into blank-separated words the way "%d" reads them, each row
// taking the last nine digits of its integer, signed like it.
#pragma once

#include <string>

#include "model/Luach.h"

// Returns false, leaving board partly written, when the text ends or holds
// something else before the ninth integer ends.
bool ReadBoardTextPlainly(const std::string& text, Luach& board);
