// The board file in the one-line form that Paste reads: the second way Load
// reads a file, tried when the nine-integer reading rejects it or leaves
// integers unread.
#pragma once

#include "formats/BoardFileText.h"
#include "model/Luach.h"

// Reads the whole file behind fd (from its start, whatever its offset) and
// returns true with board set when it holds one board as Paste reads one;
// false, board unchanged, for anything else, a read error or a file longer
// than kOneLineFileLimit.
bool ReadOneLineBoard(int fd, Luach& board);

// Nine lines like "0 0 3 0 2 0 6 0 0" are 81 integers, of which the
// nine-integer reading takes the first nine. True with board set when that
// reading leaves integers unread and the whole file reads as the one-line
// form; false, board unchanged, otherwise.
bool ReadOneLineBoardOverIntegersLeft(int fd, Luach& board);
