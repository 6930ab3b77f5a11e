// Board text files. Written as nine lines of nine values ("%d" each, nothing
// between them, "\n" after each row). Read as nine decimal integers, blanks
// and line ends skipped: integer r fills row r from the right, one decimal
// digit a column, signed like the integer; only its last nine digits count.
// Reading takes bounded memory and stops at the end of the ninth integer.
#pragma once

#include <cstddef>
#include <string>

#include "model/Luach.h"

// Results of reading.
constexpr int kBoardRead = 0;             // nine integers, the board is set
constexpr int kBoardNotNineIntegers = 1;  // the text ran out, or something else stood where an integer belongs
constexpr int kBoardReadError = 2;        // the file could not be read

// Reads the nine integers from text given in pieces of any size.
class BoardScanner {
public:
    // Takes bytes from data and returns how many it used; uses none once the
    // ninth integer has ended or a bad character was met.
    size_t Feed(const char* data, size_t size);
    // The end of the text: kBoardRead, with board filled, or kBoardNotNineIntegers.
    int Finish(Luach& board);
    // Nothing more to read: the nine integers are complete, or the text is bad.
    bool Done() const { return state_ == kComplete || state_ == kBad; }

private:
    enum State { kBetween, kAfterSign, kInDigits, kComplete, kBad };
    void EndInteger();

    State state_ = kBetween;
    int rows_ = 0;
    bool negative_ = false;
    int lastNine_ = 0;  // the magnitude modulo 10^9: never more than nine digits
    Luach board_;
};

// Reads a board from an open file descriptor in chunks of 4 KiB, until the
// ninth integer ends or the file does; the rest of the file is never fetched.
// On anything but kBoardRead, board is unchanged.
int ReadBoardFile(int fd, Luach& board);

// The text Save writes for a grid of values.
std::string FormatBoardText(const Luach& board);

constexpr int kBoardWritten = 0;
constexpr int kBoardWriteFailed = 1;

// Writes text to path through a temporary file in the same folder, renamed
// over path once complete, so a failure never leaves a half-written file in
// place of a good one. A path through a symbolic link replaces the file it
// names; a replaced file keeps its permissions. Anything but a regular file
// (a folder, a device, a FIFO) is never replaced.
int WriteBoardFile(const std::string& path, const std::string& text);
