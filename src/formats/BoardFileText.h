// Board files as text, without the files: the nine-integer reading, the text
// Save writes, and the one-line form Load tries second. Written as nine lines
// of nine values ("%d" each, nothing between them, "\n" after each row). Read
// as nine decimal integers, after a UTF-8 byte-order mark if the text starts
// with one, blanks and line ends skipped: integer r fills row r from the
// right, one decimal digit a column, signed like the integer; only its last
// nine digits count. Reading takes bounded memory and stops at the end of the
// ninth integer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/Luach.h"

// The UTF-8 byte-order mark that some editors put at the start of a text;
// Load skips it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Results of reading.
enum class BoardRead {
    Read,             // nine integers, the board is set
    NotNineIntegers,  // the text ran out, or something else stood where an integer belongs
    ReadError,        // the file could not be read
};

// Reads the nine integers from text given in pieces of any size.
class BoardScanner {
public:
    // Takes bytes from data and returns how many it used; uses none once the
    // ninth integer has ended or a bad character was met.
    size_t Feed(const char* data, size_t size);
    // The end of the text: BoardRead::Read, with board filled, or BoardRead::NotNineIntegers.
    BoardRead Finish(Luach& board);
    // Nothing more to read: the nine integers are complete, or the text is bad.
    bool Done() const { return state_ == kComplete || state_ == kBad; }

private:
    enum State { kBetween, kAfterSign, kInDigits, kComplete, kBad };
    // Takes ch as the next byte of a byte-order mark at the start; false
    // when no mark is being read.
    bool TakeMarkByte(char ch);
    void EndInteger();
    // The first digit of an integer (after its sign, if any): 1 byte used,
    // or none and the text is bad.
    size_t StartDigits(char ch);

    State state_ = kBetween;
    int rows_ = 0;
    int markBytes_ = 0;  // bytes of the mark read; -1 once the text is past where one may stand
    bool negative_ = false;
    int lastNine_ = 0;  // the magnitude modulo 10^9: never more than nine digits
    Luach board_;
};

// The text Save writes for a grid of values.
std::string FormatBoardText(const Luach& board);

// A board file in the one-line form is never longer than this; a longer
// file is no board.
constexpr size_t kOneLineFileLimit = 64 * 1024;

// The whole text of a file as the one-line form: a byte-order mark at the
// start passed over, then one board as Paste reads one. False, board
// unchanged, for anything else or a text longer than kOneLineFileLimit.
bool ReadOneLineBoardText(std::string_view text, Luach& board);

// Whether digits follow the ninth integer of text, the nine-integer reading
// then leaving integers unread (as in nine lines like "0 0 3 0 2 0 6 0 0").
bool IntegersLeftAfterNine(std::string_view text);
