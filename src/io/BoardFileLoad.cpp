#include "io/BoardFileLoad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/BoardFile.h"
#include "io/OneLineBoard.h"

namespace {

// Opens a file to load: only a regular file that can be opened for reading.
// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the type
// check then turns it away with folders and devices. -1 when refused.
int OpenForLoad(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

BoardLoad LoadBoardFile(const std::string& path, Luach& board)
{
    const int fd = OpenForLoad(path);
    if (fd < 0)
        return BoardLoad::CannotOpen;
    BoardRead read = ReadBoardFile(fd, board);
    // A file without nine integers may hold the board as one line.
    if (read == BoardRead::NotNineIntegers && ReadOneLineBoard(fd, board))
        read = BoardRead::Read;
    else if (read == BoardRead::Read)
        ReadOneLineBoardOverIntegersLeft(fd, board);
    close(fd);
    if (read == BoardRead::ReadError)
        return BoardLoad::ReadError;
    return read == BoardRead::Read ? BoardLoad::Read : BoardLoad::NotABoard;
}
