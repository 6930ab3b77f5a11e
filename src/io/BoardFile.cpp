/*
 * Turns text into a board through a state machine that takes one byte at a time and keeps its
 * state between calls, so a number or a byte-order mark may be split across two chunks.
 * ReadBoardFile feeds it until it is done or the file ends, then Finish hands the board over. Rows
 * gather in the scanner's own board, so a failed read leaves the caller's as it was.
 */
#include "io/BoardFile.h"

#include <cerrno>
#include <unistd.h>

#include "model/TextNumber.h"

namespace {

constexpr int kLastNineDigits = 1000000000;
constexpr size_t kChunk = 4096;

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

}  // namespace

void BoardScanner::EndInteger()
{
    // The integer 12 fills its row with seven zeros, then 1 and 2.
    int rest = negative_ ? -lastNine_ : lastNine_;
    for (int c = 8; c >= 0; --c) {
        board_.At(rows_, c) = rest % 10;  // truncating: a negative row gives 0..-9
        rest /= 10;
    }
    ++rows_;
    state_ = rows_ == 9 ? kComplete : kBetween;
}

bool BoardScanner::TakeMarkByte(char ch)
{
    if (markBytes_ < 0)
        return false;
    if (ch == kByteOrderMark[static_cast<size_t>(markBytes_)]) {
        markBytes_ = markBytes_ + 1 == static_cast<int>(kByteOrderMark.size()) ? -1 : markBytes_ + 1;
        return true;
    }
    // A part of a mark is no blank, sign or digit: the text is bad.
    if (markBytes_ > 0)
        state_ = kBad;
    // Any first byte that starts no mark ends the wait for one and goes on to the state machine.
    // After a broken mark the result is true, so that Feed skips the state machine and, being
    // done, leaves the byte uncounted.
    markBytes_ = -1;
    return state_ == kBad;
}

size_t BoardScanner::Feed(const char* data, size_t size)
{
    size_t used = 0;
    while (used < size && !Done()) {
        const char ch = data[used];
        if (TakeMarkByte(ch)) {
            if (!Done())
                ++used;
            continue;
        }
        switch (state_) {
        case kBetween:
            if (IsBlank(ch)) {
                ++used;
            } else if (ch == '+' || ch == '-') {
                negative_ = ch == '-';
                lastNine_ = 0;
                state_ = kAfterSign;
                ++used;
            } else if (IsDigit(ch)) {
                negative_ = false;
                lastNine_ = ch - '0';
                state_ = kInDigits;
                ++used;
            } else {
                state_ = kBad;
            }
            break;
        case kAfterSign:
            if (IsDigit(ch)) {
                lastNine_ = ch - '0';
                state_ = kInDigits;
                ++used;
            } else {
                state_ = kBad;
            }
            break;
        case kInDigits:
            if (IsDigit(ch)) {
                // The top digit is dropped before the shift, so the value stays below 10^9 and
                // fits an int: 123456789 followed by 0 becomes 234567890.
                lastNine_ = (lastNine_ % (kLastNineDigits / 10)) * 10 + (ch - '0');
                ++used;
            } else {
                // The character that ends an integer is left for the next one.
                EndInteger();
            }
            break;
        default:
            break;
        }
    }
    return used;
}

BoardRead BoardScanner::Finish(Luach& board)
{
    // The last integer may end with the text, with no blank or line end after it.
    if (state_ == kInDigits)
        EndInteger();
    if (state_ != kComplete)
        return BoardRead::NotNineIntegers;
    board = board_;
    return BoardRead::Read;
}

BoardRead ReadBoardFile(int fd, Luach& board)
{
    BoardScanner scanner;
    char chunk[kChunk];
    while (!scanner.Done()) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return BoardRead::ReadError;
        }
        if (got == 0)
            break;
        // The count returned can be ignored: bytes are left over only when the scanner is done,
        // which also ends the loop.
        scanner.Feed(chunk, static_cast<size_t>(got));
    }
    return scanner.Finish(board);
}

std::string FormatBoardText(const Luach& board)
{
    std::string text;
    for (int r = 0; r < 9; ++r) {
        // With values 0 to 9 a row is one nine-digit integer, leading zeros included, which reads
        // back into the same cells.
        for (int c = 0; c < 9; ++c)
            text += std::to_string(board.At(r, c));
        text += '\n';
    }
    return text;
}

