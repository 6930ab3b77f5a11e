// The plain reading of a board file, step by step as the rules say, that
// tests and fuzz targets hold the fast readers to: a UTF-8 byte-order mark at
// the very start is passed over, then the text is cut into blank-separated
// words the way "%d" reads them, each row taking the last nine digits of its
// integer, signed like it (BoardFileText.h); and the whole of Load's choice
// between that and the one-line form (io/BoardFileLoad.h).
#pragma once

#include <cstddef>
#include <string>

#include "model/Luach.h"

// Returns false, leaving board partly written, when the text ends or holds
// something else before the ninth integer ends; with end set to where the
// ninth integer ends otherwise.
bool ReadBoardTextPlainly(const std::string& text, Luach& board, size_t* end = nullptr);

// The board Load shows for a file of this text: the nine integers, unless
// digits follow them and the whole file reads as the one-line form; the
// one-line form when there are not nine integers. False, board unchanged,
// when neither reads.
bool LoadBoardTextPlainly(const std::string& text, Luach& board);
