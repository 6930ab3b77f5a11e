// Check puzzle and Show solution on arbitrary cell texts on the in-memory
// dialog. Check changes no cell and says one of its messages; the count in
// the solutions box is the one the message names and, on a board of digits
// and empty cells, the independent counter's (capped at 1009); cells where
// two solutions differ are empty cells, at least four of them; Show solution
// leaves a complete valid grid keeping the puzzle's digits, or the board as
// it was when there is none. The counter and the reference counter agree on
// the board: the count and the first two solutions.
#include <string>
#include <vector>

#include "BruteForce.h"
#include "FuzzInput.h"
#include "ReferenceCounter.h"
#include "commands/CheckPuzzle.h"
#include "board/CellText.h"
#include "model/Texts.h"
#include "solver/SolutionCounter.h"

namespace {

// Search nodes of the oracle: this bounds a pathological board to well
// under a second; counting 1009 solutions of the empty one takes far fewer.
constexpr long kOracleBudget = 200000;

std::vector<std::string> Texts(const TextDialog& dialog)
{
    return dialog.CellTexts();
}

// The count a Check message names; -1 for a message that is none of them.
int CountOfMessage(const std::string& message)
{
    if (message == text::kCheckOneSolution)
        return 1;
    if (message == text::kCheckNoSolution)
        return 0;
    if (message == text::kCheckMoreThan1008)
        return kCheckCap;
    const std::string head = "Check: ", tail = " solutions.";
    if (message.size() <= head.size() + tail.size() || message.compare(0, head.size(), head) != 0 ||
        message.compare(message.size() - tail.size(), tail.size(), tail) != 0)
        return -1;
    const std::string number = message.substr(head.size(), message.size() - head.size() - tail.size());
    if (number.empty() || number.size() > 4 || number.find_first_not_of("0123456789") != std::string::npos ||
        number[0] == '0')
        return -1;
    const int n = std::stoi(number);
    return n >= 2 && n < kCheckCap ? n : -1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TextDialog dialog;
    FillCells(dialog, data, size);
    const std::vector<std::string> before = Texts(dialog);
    bool digitsOnly = true;
    std::string board;
    for (const std::string& text : before) {
        const int v = CellValue(text);
        digitsOnly &= v >= 0 && v <= 9;
        board += v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '.';
    }

    dialog.solutions.SetText("untouched");
    const PuzzleCheck check = OnCheckPuzzle(dialog);
    FUZZ_CHECK(Texts(dialog) == before, "Check changed a cell");
    FUZZ_CHECK(check.badBoard == !digitsOnly, "a bad board is one with a cell outside 0..9");
    if (check.badBoard) {
        FUZZ_CHECK(dialog.message.Text() == text::kBadSoduco, "bad board, message " + dialog.message.Text());
        FUZZ_CHECK(dialog.solutions.Text() == "untouched", "bad board, solutions box " + dialog.solutions.Text());
        return 0;
    }
    const int named = CountOfMessage(dialog.message.Text());
    FUZZ_CHECK(named == check.count, "the message " + dialog.message.Text() + " for " + std::to_string(check.count));
    const int shown = check.count < kCheckCap ? check.count : kCheckCap - 1;
    FUZZ_CHECK(dialog.solutions.Text() == std::to_string(shown), "solutions box " + dialog.solutions.Text());
    int ambiguous = 0;
    for (int i = 0; i < 81; ++i) {
        if (!check.ambiguous[i])
            continue;
        ++ambiguous;
        FUZZ_CHECK(board[static_cast<size_t>(i)] == '.', "a given cell marked ambiguous: " + std::to_string(i));
    }
    FUZZ_CHECK(check.count >= 2 ? ambiguous >= 4 : ambiguous == 0,
               std::to_string(ambiguous) + " ambiguous cells for " + std::to_string(check.count) + " solutions");

    const int truth = BruteForceCountWithin(board, kCheckCap, kOracleBudget);
    if (truth >= 0)
        FUZZ_CHECK(check.count == truth, "counted " + std::to_string(check.count) + " solutions, there are " +
                                             std::to_string(truth) + ": " + board);

    Luach digits;
    for (int i = 0; i < 81; ++i)
        digits.cells[i] = board[static_cast<size_t>(i)] == '.' ? 0 : board[static_cast<size_t>(i)] - '0';
    const SolutionCount fast = CountSolutions(digits, kCheckCap);
    const SolutionCount plain = ReferenceCountSolutions(digits, kCheckCap);
    FUZZ_CHECK(fast.count == plain.count && fast.found == plain.found, "the counters differ on " + board);
    FUZZ_CHECK(fast.found < 1 || fast.first == plain.first, "the counters' first solutions differ on " + board);
    FUZZ_CHECK(fast.found < 2 || fast.second == plain.second, "the counters' second solutions differ on " + board);

    OnShowSolution(dialog);
    if (check.count == 0) {
        FUZZ_CHECK(Texts(dialog) == before, "Show solution changed a board without solution");
        return 0;
    }
    std::string grid;
    for (int i = 0; i < 81; ++i) {
        const std::string& text = dialog.cells[i].Text();
        if (board[static_cast<size_t>(i)] != '.') {
            FUZZ_CHECK(text == before[static_cast<size_t>(i)], "Show solution changed a given cell");
            grid += board[static_cast<size_t>(i)];
        } else {
            FUZZ_CHECK(text.size() == 1 && text[0] >= '1' && text[0] <= '9', "Show solution wrote " + text);
            grid += text;
        }
    }
    FUZZ_CHECK(IsSolutionOf(grid, board), "Show solution left no solution: " + grid);
    FUZZ_CHECK(dialog.filledCells.Text() == "81", "filled cells " + dialog.filledCells.Text());
    return 0;
}
