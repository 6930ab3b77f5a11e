/*
 * Cuts the text into nine signed integers, one a row, and falls back on the one-line parse when
 * there are fewer than nine or digits remain after the ninth.
 */
#include "formats/PlainBoardFile.h"

#include "formats/BoardFileText.h"
#include "formats/BoardLine.h"
#include "model/TextNumber.h"

bool ReadBoardTextPlainly(const std::string& text, Luach& board, size_t* end)
{
    size_t at = text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? kByteOrderMark.size() : 0;
    for (int r = 0; r < 9; ++r) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        bool negative = false;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            negative = text[at++] == '-';
        const size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at == first)
            return false;
        std::string digits = text.substr(first, at - first);
        if (digits.size() < 9)
            digits.insert(0, 9 - digits.size(), '0');
        // Padding and cutting work on text, so a row of any length cannot overflow: "12" becomes
        // 000000012 and "1234567890" becomes 234567890.
        digits = digits.substr(digits.size() - 9);
        for (int c = 0; c < 9; ++c) {
            const int d = digits[static_cast<size_t>(c)] - '0';
            board.At(r, c) = negative ? -d : d;
        }
    }
    if (end)
        *end = at;
    return true;
}

bool LoadBoardTextPlainly(const std::string& text, Luach& board)
{
    // Both readings go into locals, so board is written once one is chosen and keeps its contents
    // when neither reads.
    Luach oneLine;
    const std::string_view withoutMark =
        text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0 ? std::string_view(text).substr(kByteOrderMark.size())
                                                                    : std::string_view(text);
    const bool isOneLine = text.size() <= kOneLineFileLimit && ParseBoardText(withoutMark, oneLine);
    size_t end = 0;
    Luach nine;
    if (!ReadBoardTextPlainly(text, nine, &end)) {
        if (isOneLine)
            board = oneLine;
        return isOneLine;
    }
    // end is just past the ninth integer, so blanks or letters after it leave the nine rows
    // chosen.
    const bool integersLeft = text.find_first_of("0123456789", end) != std::string::npos;
    board = integersLeft && isOneLine ? oneLine : nine;
    return true;
}
