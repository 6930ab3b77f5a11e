// The pass set on board masks keeps its masks those of the board through
// whole searches: passes, guesses and the unwinds back to a guess; its
// guesses, made from the masks, go where the plain guess step goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Puzzles.h"
#include "SolveHelpers.h"
#include "controls/TextControls.h"
#include "solver/Passes.h"

namespace {

bool SameMasks(const BoardMasks& a, const BoardMasks& b)
{
    for (int i = 0; i < 9; ++i) {
        if (a.digitsInRow[i] != b.digitsInRow[i] || a.digitsInCol[i] != b.digitsInCol[i]
            || a.digitsInBox[i] != b.digitsInBox[i] || a.emptyInRow[i] != b.emptyInRow[i]
            || a.emptyInCol[i] != b.emptyInCol[i] || a.filledInRow[i] != b.filledInRow[i]
            || a.filledInCol[i] != b.filledInCol[i])
            return false;
    }
    return true;
}

struct SearchCounts {
    int unwinds = 0;
    int keptAcrossUnwind = 0;  // unwinds after which the masks stayed current
    int firstTries = 0;        // guesses at a cell's first try
};

// A search as the solve runs it, for at most steps iterations; after every
// unwind the masks, when current, must be those built from the board afresh.
void Search(const std::string& board, int steps, SearchCounts& counts)
{
    Soduco state = StateOf(board);
    TextDialog dialog;
    MaskedPassSet passes(state, state.CellsInRange(0, 9) == 1);
    state.direction = NEUTRAL;
    for (int step = 0; step < steps; ++step) {
        if (state.direction == NEUTRAL) {
            int columns, rows, singles;
            do {
                columns = passes.ColumnBands(dialog.cellButtons, state);
                rows = columns == kPassContradiction ? -1 : passes.RowBands(dialog.cellButtons, state);
                singles = columns == kPassContradiction || rows == kPassContradiction
                    ? -1
                    : passes.SingleCandidates(dialog.cellButtons, state);
            } while ((columns == kPassProgress || rows == kPassProgress || singles == kPassProgress)
                     && columns != kPassContradiction && rows != kPassContradiction);
            state.direction = columns == kPassContradiction || rows == kPassContradiction ? BACKWARD : FORWARD;
        } else if (state.direction == FORWARD) {
            if (state.CountEmptyCells() == 0) {
                state.direction = BACKWARD;
                continue;
            }
            // The guess goes where the plain step would put it, with its candidates.
            const Element cell = state.FirstEmptyCell();
            const Niple plain = GuessCandidates(state, cell.row, cell.col, BoxOfCell(cell.row, cell.col));
            const bool placed = passes.Guess(dialog.message, dialog.cellButtons, state) == kGuessPlaced;
            if (placed) {
                ASSERT_EQ(state.elements[state.iptElements], Element(cell.row, cell.col, -2)) << board;
                const Niple& order = state.candidates[9 * cell.row + cell.col];
                if (state.tryIndex.At(cell.row, cell.col) == 0) {
                    std::vector<int> got(order.slots, order.slots + plain.count);
                    std::sort(got.begin(), got.end());
                    ASSERT_EQ(got, std::vector<int>(plain.slots, plain.slots + plain.count)) << board;
                    ++counts.firstTries;
                }
            }
            state.direction = placed ? NEUTRAL : BACKWARD;
        } else {
            const int unwound = passes.Unwind(state);
            ++counts.unwinds;
            if (const BoardMasks* masks = passes.CurrentMasks()) {
                ++counts.keptAcrossUnwind;
                ASSERT_TRUE(SameMasks(*masks, BoardMasks(state))) << board << " after unwind " << counts.unwinds;
            }
            if (unwound == 1)
                return;
            state.direction = FORWARD;
        }
    }
}

}  // namespace

TEST(MaskedPassSet, KeepsTheMasksOfTheBoardAcrossUnwinds)
{
    std::vector<std::string> boards = SamplePuzzles(LoadPuzzles(PuzzleSetPath("17clue_2000.txt")), 20);
    for (const std::string& board : SamplePuzzles(LoadPuzzles(PuzzleSetPath("forum_hardest_1905_11plus_2000.txt")), 10))
        boards.push_back(board);
    ASSERT_EQ(boards.size(), 30u);
    // An empty board searches through full grids and their unwinds too.
    boards.push_back(std::string(81, '.'));
    SearchCounts counts;
    for (const std::string& board : boards) {
        Search(board, 3000, counts);
        if (HasFatalFailure())
            return;
    }
    EXPECT_GT(counts.keptAcrossUnwind, 5000);
    EXPECT_EQ(counts.keptAcrossUnwind, counts.unwinds);
    EXPECT_GT(counts.firstTries, 1000);
}

// A board whose givens repeat a digit: an unwind may not take the digit out
// of its groups, so the masks wait to be rebuilt, and the passes still see
// the board as it is.
TEST(MaskedPassSet, RebuildsAfterAnUnwindWhereADigitRepeats)
{
    std::string board(81, '.');
    board[0] = '5';
    board[8] = '5';  // row 0 twice
    SearchCounts counts;
    Search(board, 2000, counts);
    EXPECT_GT(counts.unwinds, 0);
    EXPECT_EQ(counts.keptAcrossUnwind, 0);
}
