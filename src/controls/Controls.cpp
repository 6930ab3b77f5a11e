/*
 * Cuts a control's text to a length limit, building on the virtual GetText() that returns it
 * whole.
 */
#include "controls/Controls.h"

std::string Control::GetText(int n) const
{
    if (n < 2)
        return std::string();
    std::string text = GetText();
    if (text.size() > static_cast<size_t>(n - 1))
        text.resize(static_cast<size_t>(n - 1));
    return text;
}

std::string Control::GetLine(int n) const
{
    std::string text = GetText();
    const size_t lineEnd = text.find_first_of("\r\n");
    if (lineEnd != std::string::npos)
        text.resize(lineEnd);
    // Without the guard, n = 0 would wrap to a huge limit and cut nothing.
    const size_t limit = n < 2 ? 0 : static_cast<size_t>(n - 1);
    if (text.size() > limit)
        text.resize(limit);
    return text;
}
