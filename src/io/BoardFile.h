// Board text files. Written as nine lines of nine values ("%d" each, nothing
// between them, "\n" after each row). Read as nine decimal integers, after a
// UTF-8 byte-order mark if the text starts with one, blanks and line ends
// skipped: integer r fills row r from the right, one decimal
// digit a column, signed like the integer; only its last nine digits count.
// Reading takes bounded memory and stops at the end of the ninth integer.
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

    State state_ = kBetween;
    int rows_ = 0;
    int markBytes_ = 0;  // bytes of the mark read; -1 once the text is past where one may stand
    bool negative_ = false;
    int lastNine_ = 0;  // the magnitude modulo 10^9: never more than nine digits
    Luach board_;
};

// Reads a board from an open file descriptor in chunks of 4 KiB, until the
// ninth integer ends or the file does; the rest of the file is never fetched.
// On anything but BoardRead::Read, board is unchanged.
BoardRead ReadBoardFile(int fd, Luach& board);

// The text Save writes for a grid of values.
std::string FormatBoardText(const Luach& board);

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
