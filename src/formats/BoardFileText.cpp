/*
 * Reads a board from text as nine integers, one per row, and writes one back as nine lines.
 * BoardScanner is a state machine whose progress lives in its members, so Feed can take the text
 * in pieces; Finish must follow the last piece, as it closes an integer that the end of the text
 * cuts off. The helpers below handle one-line texts and look for digits beyond the ninth integer.
 */
#include "formats/BoardFileText.h"

#include "formats/BoardLine.h"
#include "model/TextNumber.h"

namespace {

// Ten to the ninth: a value below it has at most nine digits, one per column, and fits a 32-bit
// int.
constexpr int kLastNineDigits = 1000000000;

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

}  // namespace

void BoardScanner::EndInteger()
{
    // Digits are peeled off from the right, so a short row is padded with zeros on the left: 53
    // gives 5 in column 7, 3 in column 8 and 0 elsewhere.
    int rest = negative_ ? -lastNine_ : lastNine_;
    for (int c = 8; c >= 0; --c) {
        board_.At(rows_, c) = rest % 10;  // truncating: a negative row gives 0..-9
        rest /= 10;
    }
    ++rows_;
    state_ = rows_ == 9 ? kComplete : kBetween;
}

// Returns true when the byte has been dealt with here, as part of the mark or as the end of a
// broken one. A first byte that does not match returns false and is scanned as ordinary text.
// markBytes_ counts the matched bytes and is -1 once no mark can follow.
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
    markBytes_ = -1;
    return state_ == kBad;
}

size_t BoardScanner::StartDigits(char ch)
{
    if (!IsDigit(ch)) {
        state_ = kBad;
        return 0;
    }
    lastNine_ = ch - '0';
    state_ = kInDigits;
    return 1;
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
            } else {
                negative_ = false;
                used += StartDigits(ch);
            }
            break;
        case kAfterSign:
            used += StartDigits(ch);
            break;
        case kInDigits:
            if (IsDigit(ch)) {
                // Drops the oldest digit before adding the new one, so a long integer cannot
                // overflow: 123456789 followed by 0 becomes 234567890.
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

// The caller's board is assigned only after nine complete rows; on failure it keeps its old
// content.
BoardRead BoardScanner::Finish(Luach& board)
{
    if (state_ == kInDigits)
        EndInteger();
    if (state_ != kComplete)
        return BoardRead::NotNineIntegers;
    board = board_;
    return BoardRead::Read;
}

std::string FormatBoardText(const Luach& board)
{
    std::string text;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            text += std::to_string(board.At(r, c));
        text += '\n';
    }
    return text;
}


bool ReadOneLineBoardText(std::string_view text, Luach& board)
{
    // The limit is checked before the byte order mark is removed, so the mark's bytes count
    // towards it.
    if (text.size() > kOneLineFileLimit)
        return false;
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    return ParseBoardText(text, board);
}

bool IntegersLeftAfterNine(std::string_view text)
{
    BoardScanner nineIntegers;
    // The character that ends the ninth integer is not consumed, so the search starts right at it.
    const size_t used = nineIntegers.Feed(text.data(), text.size());
    return text.find_first_of("0123456789", used) != std::string_view::npos;
}
