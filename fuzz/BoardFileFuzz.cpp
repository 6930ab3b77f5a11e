// The board-file reader on arbitrary bytes: it agrees with a plain reference
// reading of the nine integers (after a byte-order mark), a board of digits goes through the writer to
// a file that reads back the same, a bad file leaves the board alone, and the
// reader never fetches past the chunk in which the ninth integer ends.
#include <algorithm>
#include <fcntl.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

#include "FuzzInput.h"
#include "formats/PlainBoardFile.h"
#include "io/BoardFile.h"

namespace {

constexpr size_t kChunk = 4096;  // what ReadBoardFile fetches at a time

// One memory file for the whole run, rewritten for every input.
int MemoryFile()
{
    static const int fd = memfd_create("board", MFD_CLOEXEC);
    FUZZ_CHECK(fd >= 0, "memfd_create failed");
    return fd;
}

void PutInMemoryFile(const std::string& text)
{
    const int fd = MemoryFile();
    FUZZ_CHECK(ftruncate(fd, 0) == 0, "ftruncate failed");
    FUZZ_CHECK(pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size()), "pwrite failed");
    FUZZ_CHECK(lseek(fd, 0, SEEK_SET) == 0, "lseek failed");
}

Luach Sentinel()
{
    Luach board;
    for (int& cell : board.cells)
        cell = 77;
    return board;
}

// Reads text from a file with ReadBoardFile and checks it against the
// reference and against the bound on what is fetched. Returns the result.
BoardRead CheckRead(const std::string& text, Luach& board)
{
    PutInMemoryFile(text);
    board = Sentinel();
    const BoardRead result = ReadBoardFile(MemoryFile(), board);
    const off_t fetched = lseek(MemoryFile(), 0, SEEK_CUR);

    Luach expected = Sentinel();
    const bool good = ReadBoardTextPlainly(text, expected);
    FUZZ_CHECK(result == (good ? BoardRead::Read : BoardRead::NotNineIntegers), "result differs from the reference reading");
    FUZZ_CHECK(board == (good ? expected : Sentinel()), good ? "board differs from the reference reading"
                                                            : "a bad file changed the board");

    // The scanner tells where the ninth integer ended (or the text went bad);
    // the reader may fetch the chunk holding the character after it, no more.
    BoardScanner scanner;
    const size_t used = scanner.Feed(text.data(), text.size());
    const size_t bound = std::min(text.size(), (used / kChunk + 1) * kChunk);
    FUZZ_CHECK(fetched >= 0 && static_cast<size_t>(fetched) <= bound,
               "fetched " + std::to_string(fetched) + " bytes, bound " + std::to_string(bound));
    return result;
}

bool AllDigits(const Luach& board)
{
    for (int cell : board.cells) {
        if (cell < 0 || cell > 9)
            return false;
    }
    return true;
}

// Each row comes from one integer, so its values share the integer's sign.
void CheckRowsSigned(const Luach& board)
{
    for (int r = 0; r < 9; ++r) {
        bool positive = false, negative = false;
        for (int c = 0; c < 9; ++c) {
            const int v = board.At(r, c);
            FUZZ_CHECK(v >= -9 && v <= 9, "a cell beyond one decimal digit");
            positive |= v > 0;
            negative |= v < 0;
        }
        FUZZ_CHECK(!(positive && negative), "a row with both signs");
    }
}

// The writer's file for a board of digits: nine lines of nine digits, which
// reads back the same board.
void CheckWriteBack(const Luach& board)
{
    const std::string path = EnterWorkFolder() + "/board.txt";
    const std::string text = FormatBoardText(board);
    FUZZ_CHECK(text.size() == 90, "the writer's text is not nine lines of nine digits");
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        FUZZ_CHECK(i % 10 == 9 ? ch == '\n' : ch >= '0' && ch <= '9', "the writer's text is not nine lines of nine digits");
    }
    FUZZ_CHECK(WriteBoardFile(path, text) == BoardWrite::Written, "the writer failed in the work folder");
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    FUZZ_CHECK(fd >= 0, "the written file cannot be opened");
    Luach back = Sentinel();
    const BoardRead result = ReadBoardFile(fd, back);
    close(fd);
    FUZZ_CHECK(result == BoardRead::Read && back == board, "the written file reads back differently");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    Luach board;
    const BoardRead result = CheckRead(text, board);
    if (result == BoardRead::Read) {
        CheckRowsSigned(board);
        if (AllDigits(board))
            CheckWriteBack(board);
    }

    // The same text followed by a chunk of digits, nine integers and a
    // further chunk: the ninth integer always ends in the first part of the
    // tail, and nothing of the file past the chunk where it ends is fetched.
    static const std::string tail = std::string(kChunk, '7') + " 1 2 3 4 5 6 7 8 9 " + std::string(kChunk, '8');
    Luach longer;
    CheckRead(text + tail, longer);
    return 0;
}
