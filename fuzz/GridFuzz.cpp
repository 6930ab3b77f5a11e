// The cell step and the grid check on arbitrary cell texts, each compared
// with a plain reference written here from the rules: the step reads at most
// two characters and lands on the next value, shown with "%2d"; the grid
// check enters the cells row by row, marks "-3" on the first one whose row,
// column or box then repeats a digit 1..9, counts the cells entered that are
// not 0, shows " 0" solutions, and says "Err.No.1: Un-defined Board
// Numbers-Collision." exactly when it marked a cell.
#include <climits>
#include <cstdio>
#include <string>

#include "FuzzInput.h"
#include "board/CellText.h"
#include "board/GridCheck.h"
#include "model/TextNumber.h"
#include "model/Texts.h"

namespace {
const char kEarlier[] = "earlier text";

// "%d" with a field width: blanks skipped, then at most width characters of
// an optional sign and digits; beyond the int range clamped; no digits 0.
int ReferenceValue(const std::string& text, size_t width)
{
    size_t at = 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    const size_t end = width > text.size() - at ? text.size() : at + width;
    bool negative = false;
    if (at < end && (text[at] == '+' || text[at] == '-'))
        negative = text[at++] == '-';
    long long magnitude = 0;
    bool digits = false;
    for (; at < end && text[at] >= '0' && text[at] <= '9'; ++at) {
        digits = true;
        if (magnitude <= static_cast<long long>(INT_MAX) + 1)
            magnitude = magnitude * 10 + (text[at] - '0');
    }
    if (!digits)
        return 0;
    const long long v = negative ? -magnitude : magnitude;
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v);
}

std::string Width2(int v)
{
    char text[16];
    std::snprintf(text, sizeof text, "%2d", v);
    return text;
}

// Whether the row, the column or the box of cell i holds a digit 1..9 twice.
bool GroupsOfCellRepeat(const int* board, int i)
{
    const int r = i / 9, c = i % 9;
    const int top = r / 3 * 3, left = c / 3 * 3;
    for (int group = 0; group < 3; ++group) {
        bool seen[10] = {};
        for (int k = 0; k < 9; ++k) {
            const int cell = group == 0 ? r * 9 + k : group == 1 ? k * 9 + c : (top + k / 3) * 9 + left + k % 3;
            const int v = board[cell];
            if (v < 1 || v > 9)
                continue;
            if (seen[v])
                return true;
            seen[v] = true;
        }
    }
    return false;
}

struct Expected {
    int marked = -1;  // the cell marked "-3", or -1
    int filled = 0;
};

Expected ReferenceCheck(const std::vector<std::string>& texts)
{
    Expected expected;
    int board[81] = {};
    for (int i = 0; i < 81; ++i) {
        board[i] = ReferenceValue(texts[static_cast<size_t>(i)], std::string::npos);
        if (GroupsOfCellRepeat(board, i)) {
            expected.marked = i;
            break;
        }
    }
    for (int v : board)
        expected.filled += v != 0;
    return expected;
}

void CheckStep(TextDialog& dialog, int cell)
{
    const std::string before = dialog.cells[cell].Text();
    const int read = ReferenceValue(before.substr(0, 2), 2);
    const int expected = read + 1 > 9 ? 0 : read + 1;
    const int v = StepCell(cell, dialog.cellButtons);
    FUZZ_CHECK(v == expected, "the step of \"" + before + "\" gave " + std::to_string(v) + ", not " +
                                  std::to_string(expected));
    FUZZ_CHECK(dialog.cells[cell].Text() == Width2(v), "step text is not %2d of its value");
}

void CheckGridCheck(TextDialog& dialog)
{
    const std::vector<std::string> before = dialog.CellTexts();
    const Expected expected = ReferenceCheck(before);
    dialog.message.SetText(kEarlier);
    CheckGrid(dialog);
    const std::vector<std::string> after = dialog.CellTexts();
    for (int i = 0; i < 81; ++i) {
        const std::string& want = i == expected.marked ? std::string("-3") : before[static_cast<size_t>(i)];
        FUZZ_CHECK(after[static_cast<size_t>(i)] == want,
                   "cell " + std::to_string(i) + " shows \"" + after[static_cast<size_t>(i)] + "\", not \"" + want +
                       "\" (marked cell " + std::to_string(expected.marked) + ")");
    }
    FUZZ_CHECK(dialog.message.Text() == (expected.marked >= 0 ? text::kBoardCollision : kEarlier),
               "message \"" + dialog.message.Text() + "\" with marked cell " + std::to_string(expected.marked));
    FUZZ_CHECK(dialog.filledCells.Text() == std::to_string(expected.filled),
               "filled cells show " + dialog.filledCells.Text() + ", not " + std::to_string(expected.filled));
    FUZZ_CHECK(dialog.solutions.Text() == " 0", "solutions box not reset");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextDialog dialog;
    FillCells(dialog, data, size);
    // The first byte picks the cell to step, as a click would.
    if (size > 0)
        CheckStep(dialog, data[0] % 81);
    CheckGridCheck(dialog);
    return 0;
}
