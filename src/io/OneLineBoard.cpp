#include "io/OneLineBoard.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <unistd.h>

#include "io/BoardFile.h"
#include "model/BoardLine.h"

namespace {

// The whole file, or false when it cannot be read or is longer than
// kOneLineFileLimit.
bool ReadWholeSmallFile(int fd, std::string& text)
{
    // One byte more than the limit tells a file at the limit from a longer one.
    text.assign(kOneLineFileLimit + 1, '\0');
    size_t size = 0;
    while (size < text.size()) {
        const ssize_t got = pread(fd, &text[size], text.size() - size, static_cast<off_t>(size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        size += static_cast<size_t>(got);
    }
    if (size > kOneLineFileLimit)
        return false;
    text.resize(size);
    return true;
}

}  // namespace

bool ReadOneLineBoard(int fd, Luach& board)
{
    std::string text;
    if (!ReadWholeSmallFile(fd, text))
        return false;
    std::string_view board81(text);
    if (board81.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        board81.remove_prefix(kByteOrderMark.size());
    return ParseBoardText(board81, board);
}

bool ReadOneLineBoardOverIntegersLeft(int fd, Luach& board)
{
    std::string text;
    if (!ReadWholeSmallFile(fd, text))
        return false;
    BoardScanner nineIntegers;
    const size_t used = nineIntegers.Feed(text.data(), text.size());
    if (text.find_first_of("0123456789", used) == std::string::npos)
        return false;
    return ReadOneLineBoard(fd, board);
}
