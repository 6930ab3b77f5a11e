// The one checked reader of decimal integers in texts (cell texts, the seed
// and percent boxes), and the texts of the digits. It reads like the C
// library's "%d" conversion: blanks skipped, an optional sign, then digits;
// but a number beyond the int range is clamped to it instead of being undefined.
#pragma once

#include <climits>
#include <string>
#include <string_view>

// The blanks that "%d" skips: space, tab, line end, vertical tab, form feed
// and carriage return.
inline bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// Reads the integer at the start of text into value and returns true; returns
// false, leaving value as it was, when the text does not begin with one.
// maxWidth bounds the characters of the number itself (sign included), as a
// field width does; leading blanks do not count.
bool ScanInt(std::string_view text, int& value, int maxWidth = INT_MAX);

// The integer at the start of text, or fallback when there is none.
int IntOrDefault(std::string_view text, int fallback, int maxWidth = INT_MAX);

// The text "%d" of a digit 0..9, made once: the solve writes one for every
// digit it places or takes back.
const std::string& DigitText(int d);
