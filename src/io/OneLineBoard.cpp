#include "io/OneLineBoard.h"

#include <string>

#include "io/Fd.h"

namespace {

// The whole file, or false when it cannot be read or is longer than
// kOneLineFileLimit.
bool ReadWholeSmallFile(int fd, std::string& text)
{
    // One byte more than the limit tells a file at the limit from a longer one.
    text.assign(kOneLineFileLimit + 1, '\0');
    const ssize_t size = ReadUpToAt(fd, &text[0], text.size(), 0);
    if (size < 0 || static_cast<size_t>(size) > kOneLineFileLimit)
        return false;
    text.resize(static_cast<size_t>(size));
    return true;
}

}  // namespace

bool ReadOneLineBoard(int fd, Luach& board)
{
    std::string text;
    if (!ReadWholeSmallFile(fd, text))
        return false;
    return ReadOneLineBoardText(text, board);
}

bool ReadOneLineBoardOverIntegersLeft(int fd, Luach& board)
{
    std::string text;
    if (!ReadWholeSmallFile(fd, text))
        return false;
    return IntegersLeftAfterNine(text) && ReadOneLineBoardText(text, board);
}
