/*
 * Reads decimal integers from text without overflow and hands out ready-made digit texts.
 * IntOrDefault relies on ScanInt leaving value alone on failure, so the fallback survives.
 */
#include "model/TextNumber.h"

namespace {

const std::string kDigitTexts[10] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

bool ScanInt(std::string_view text, int& value, int maxWidth)
{
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    // The width counts from the first non-blank. Comparing it with the remaining length avoids
    // adding a huge maxWidth to pos.
    const size_t end = static_cast<size_t>(maxWidth) < text.size() - pos ? pos + static_cast<size_t>(maxWidth)
                                                                        : text.size();
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= end || text[pos] < '0' || text[pos] > '9')
        return false;
    // The magnitude stops growing once it is past the int range, so it never
    // overflows, however many digits follow.
    long long magnitude = 0;
    // 2147483648, one more than INT_MAX, so it needs the wider type. It is also the exact
    // magnitude of INT_MIN.
    const long long limit = -static_cast<long long>(INT_MIN);
    for (; pos < end && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (text[pos] - '0');
    }
    if (negative) {
        value = magnitude >= limit ? INT_MIN : static_cast<int>(-magnitude);
    } else {
        value = magnitude >= INT_MAX ? INT_MAX : static_cast<int>(magnitude);
    }
    return true;
}

int IntOrDefault(std::string_view text, int fallback, int maxWidth)
{
    int value = fallback;
    ScanInt(text, value, maxWidth);
    return value;
}

const std::string& DigitText(int d)
{
    // d indexes the table unchecked, so callers must pass 0 to 9.
    return kDigitTexts[d];
}
