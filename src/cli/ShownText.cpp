/*
 * Rewrites input text so that it can be shown on a terminal. ShownText walks the bytes once: ASCII
 * is decided byte by byte, and from 0x80 up SequenceLength tells whether a whole UTF-8 character
 * stands there. A byte that starts none is escaped alone and the walk resumes at the very next
 * one, so a broken sequence does not swallow the text after it.
 */
#include "cli/ShownText.h"

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence of two bytes or more that
// starts at text[at], or 0 when none does: no overlong form, no surrogate,
// nothing above U+10FFFF.
size_t SequenceLength(std::string_view text, size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
    // C0 and C1 could only begin overlong forms, so the two-byte leads start at C2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte settles the special cases: E0 80 80 would be overlong, ED A0 80 would be
        // the surrogate U+D800, and F4 90 80 80 would be U+110000.
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // Comes before any further byte is read, so a sequence cut off by the end of the text counts
    // as malformed.
    if (at + length > text.size())
        return 0;
    const unsigned char second = static_cast<unsigned char>(text[at + 1]);
    if (second < low || second > high)
        return 0;
    for (size_t i = 2; i < length; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i])))
            return 0;
    }
    return length;
}

void AppendEscaped(std::string& shown, unsigned char byte)
{
    static const char kHex[] = "0123456789ABCDEF";
    shown += "\\x";
    shown += kHex[byte >> 4];
    shown += kHex[byte & 0x0F];
}

}  // namespace

std::string ShownText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (byte == '\t') {
            shown += ' ';
            ++at;
        } else if (byte < 0x20 || byte == 0x7F || byte == '\\') {
            AppendEscaped(shown, byte);
            ++at;
        } else if (byte < 0x80) {
            shown += static_cast<char>(byte);
            ++at;
        } else if (const size_t length = SequenceLength(text, at); length > 0) {
            // U+0080-U+009F are C2 80 - C2 9F.
            const bool c1Control = byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
            // A C1 control is well-formed UTF-8 and yet escaped, byte by byte: U+0085 comes out as
            // \xC2\x85.
            for (size_t i = 0; i < length; ++i) {
                if (c1Control)
                    AppendEscaped(shown, static_cast<unsigned char>(text[at + i]));
                else
                    shown += text[at + i];
            }
            at += length;
        } else {
            AppendEscaped(shown, byte);
            ++at;
        }
    }
    return shown;
}
