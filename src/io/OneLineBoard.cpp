#include "io/OneLineBoard.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <unistd.h>

#include "io/BoardFile.h"
#include "model/BoardLine.h"

bool ReadOneLineBoard(int fd, Luach& board)
{
    // One byte more than the limit tells a file at the limit from a longer one.
    std::string text(kOneLineFileLimit + 1, '\0');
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
    std::string_view board81(text.data(), size);
    if (board81.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        board81.remove_prefix(kByteOrderMark.size());
    return ParseBoardText(board81, board);
}
