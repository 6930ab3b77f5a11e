// The integer options of kavlet-cli (--seed, --count, -j, --percent, ...)
// read as the dialog's boxes read numbers: decimal only, a leading zero
// still decimal ("010" is ten), "0x" and anything but a sign and digits
// refused; and the last seed of a run checked without an overflowing sum.
#pragma once

#include <CLI/CLI.hpp>

#include <climits>
#include <string>

// Put on an option before its range check: refuses a value that is not a
// decimal integer ("not an integer") and gives the parser the digits
// without leading zeros, which it would take for octal.
inline CLI::Validator DecimalInteger()
{
    return CLI::Validator(
        [](std::string& text) -> std::string {
            size_t at = 0;
            std::string sign;
            if (at < text.size() && (text[at] == '+' || text[at] == '-'))
                sign = text.substr(at++, 1);
            const size_t first = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9')
                ++at;
            if (at == first || at != text.size())
                return "\"" + text + "\" is not an integer";
            size_t digits = first;
            while (digits + 1 < text.size() && text[digits] == '0')
                ++digits;
            text = (sign == "-" ? sign : std::string()) + text.substr(digits);
            return std::string();
        },
        "INTEGER", "decimal integer");
}

// Whether the seeds seed .. seed + count - 1 all lie in the int range, for
// a count of at least one; the sum is never made when it would overflow.
inline bool SeedsFit(long long seed, long long count)
{
    if (seed < INT_MIN || seed > INT_MAX || count < 1)
        return false;
    return count - 1 <= static_cast<long long>(INT_MAX) - seed;
}
