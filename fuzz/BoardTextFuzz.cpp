// The board-text parser (the one-line form of Paste, Load and kavlet-cli)
// against a plain reading of its rule on arbitrary bytes: the same verdict,
// the same cells, the board untouched when it refuses, and the line it
// formats read back to the same board.
#include <string>
#include <string_view>

#include "FuzzInput.h"
#include "formats/BoardLine.h"

namespace {

// The rule as the README gives it: 1-9 digits, 0 and . empty, blanks, tabs,
// line ends and | + - skipped, anything else refused, exactly 81 cells.
bool PlainParse(std::string_view text, int cells[81])
{
    std::string kept;
    for (const char ch : text) {
        if (std::string_view("123456789.0").find(ch) != std::string_view::npos)
            kept += ch;
        else if (std::string_view(" \t\n\r|+-").find(ch) == std::string_view::npos)
            return false;
    }
    if (kept.size() != 81)
        return false;
    for (size_t i = 0; i < 81; ++i)
        cells[i] = kept[i] >= '1' && kept[i] <= '9' ? kept[i] - '0' : 0;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Luach board;
    for (int i = 0; i < Luach::kCells; ++i)
        board.cells[i] = -7;  // a value no text gives
    int expected[81];
    const bool read = ParseBoardText(text, board);
    FUZZ_CHECK(read == PlainParse(text, expected), "the verdict differs from the plain reading");
    for (int i = 0; i < Luach::kCells; ++i)
        FUZZ_CHECK(board.cells[i] == (read ? expected[i] : -7), read ? "a cell differs" : "a refused text changed the board");
    if (read) {
        const std::string line = FormatBoardLine(board);
        Luach again;
        FUZZ_CHECK(line.size() == 81 && ParseBoardText(line, again), "the formatted line does not read");
        for (int i = 0; i < Luach::kCells; ++i)
            FUZZ_CHECK(again.cells[i] == board.cells[i], "the formatted line reads to another board");
    }
    return 0;
}
