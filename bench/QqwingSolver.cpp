// libqqwing's SudokuBoard behind one timing call (see QqwingSolver.h).
#include "QqwingSolver.h"

#include "BenchTiming.h"

#ifdef KAVLET_HAVE_LIBQQWING
#include <qqwing.hpp>

bool HaveQqwingLibrary()
{
    return true;
}

// The solution text is written only on success; after a negative return it still holds what the
// caller passed in.
double TimeQqwingSolve(const std::string& puzzle, std::string& solution)
{
    int cells[qqwing::BOARD_SIZE];
    for (int i = 0; i < qqwing::BOARD_SIZE; ++i) {
        // Text shorter than the board is padded with empty cells, and any character outside 1 to 9
        // becomes 0: "5.3" gives 5, 0, 3 and then 78 zeros.
        const char c = i < static_cast<int>(puzzle.size()) ? puzzle[static_cast<size_t>(i)] : '.';
        cells[i] = c >= '1' && c <= '9' ? c - '0' : 0;
    }
    qqwing::SudokuBoard board;
    board.setRecordHistory(false);
    // The clock starts once the text is converted and the board built, so only loading the puzzle
    // and solving it are timed.
    const Clock::time_point start = Clock::now();
    const bool solved = board.setPuzzle(cells) && board.solve();
    const double seconds = SecondsSince(start);
    if (!solved)
        return -1;
    const int* answer = board.getSolution();
    solution.assign(qqwing::BOARD_SIZE, '.');
    for (int i = 0; i < qqwing::BOARD_SIZE; ++i)
        solution[static_cast<size_t>(i)] = static_cast<char>('0' + answer[i]);
    return seconds;
}

#else

bool HaveQqwingLibrary()
{
    return false;
}

double TimeQqwingSolve(const std::string&, std::string&)
{
    return -1;
}

#endif
