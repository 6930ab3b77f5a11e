#include <gtest/gtest.h>

#include <ctime>
#include <random>

#include "Puzzles.h"
#include "SolveHelpers.h"
#include "model/Random.h"
#include "solver/GuessStep.h"
#include "model/Texts.h"

namespace {

// Cell (0, 0) is the first empty cell; its row holds 1 and 3, its column 4
// and 6, its box 8 and 9, so 2, 5 and 7 are left.
const std::string kLeaves257 =
    "...13...."
    ".8......."
    "..9......"
    "4........"
    "6........"
    "........."
    "........."
    "........."
    ".........";

Niple Order(std::initializer_list<int> digits)
{
    Niple order;
    order.ClearSlots();
    int i = 0;
    for (int d : digits)
        order.slots[i++] = d;
    return order;
}

// Runs the step with the clock read on both sides, retrying across a change
// of second, and returns the second it ran in.
time_t StepWithinOneSecond(TextDialog& dialog, Soduco& state, int& result)
{
    const Soduco before = state;
    for (;;) {
        const time_t start = std::time(nullptr);
        result = GuessStep(dialog.message, dialog.cellButtons, state);
        if (std::time(nullptr) == start)
            return start;
        state = before;
    }
}

}  // namespace

TEST(GuessStep, FirstTryShufflesTheCandidatesFromTheClockAndPlacesTheFirst)
{
    TextDialog dialog;
    Soduco state = StateOf(kLeaves257);
    int result = 0;
    const time_t second = StepWithinOneSecond(dialog, state, result);

    EXPECT_EQ(result, kGuessPlaced);
    const Niple expected = Order({2, 5, 7}).Shuffle(static_cast<int>(second));
    EXPECT_EQ(state.candidates[0], expected);
    EXPECT_EQ(state.tryIndex.At(0, 0), 0);
    const int digit = expected.slots[0];
    EXPECT_EQ(state.values.At(0, 0), digit);
    EXPECT_EQ(state.boxValues.At(0, 0), digit);
    EXPECT_EQ(dialog.cells[0].Text(), std::to_string(digit));
    ASSERT_EQ(state.iptElements, 0);
    EXPECT_EQ(state.elements[0], Element(0, 0, -2));
    EXPECT_EQ(dialog.message.Text(), "");
    // The order holds the same digits in some order, then zeros.
    int seen = 0;
    for (int i = 0; i < 3; ++i)
        seen |= 1 << state.candidates[0].slots[i];
    EXPECT_EQ(seen, (1 << 2) | (1 << 5) | (1 << 7));
    for (int i = 3; i < 9; ++i)
        EXPECT_EQ(state.candidates[0].slots[i], 0);
}

TEST(GuessStep, LaterTriesWalkTheStoredOrderAndReseedTheGeneratorFromTheClock)
{
    TextDialog dialog;
    Soduco state = StateOf(kLeaves257);
    // An order no shuffle of the clock is likely to give: proves it is kept.
    state.candidates[0] = Order({7, 2, 5});
    state.tryIndex.At(0, 0) = 0;
    int result = 0;
    const time_t second = StepWithinOneSecond(dialog, state, result);

    EXPECT_EQ(result, kGuessPlaced);
    EXPECT_EQ(state.tryIndex.At(0, 0), 1);
    EXPECT_EQ(state.values.At(0, 0), 2);
    EXPECT_EQ(dialog.cells[0].Text(), "2");
    EXPECT_EQ(state.candidates[0], Order({7, 2, 5}));
    EXPECT_EQ(state.elements[state.iptElements], Element(0, 0, -2));
    // No shuffle drew from the generator after it was seeded with the second.
    const int next = NextRandom();
    SeedRandom(static_cast<unsigned int>(second));
    EXPECT_EQ(next, NextRandom());
}

TEST(GuessStep, NoCandidateLeftWarnsAndChangesNothing)
{
    struct Case {
        const char* name;
        std::string board;
        int cursor;
    };
    const Case cases[] = {
        {"all three tried", kLeaves257, 2},
        {"no digit fits at the first try", kNothingFitsTheCorner, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextDialog dialog;
        Soduco state = StateOf(c.board);
        state.tryIndex.At(0, 0) = c.cursor;
        state.candidates[0] = Order({7, 2, 5});
        const Soduco before = state;
        const std::vector<std::string> texts = dialog.CellTexts();

        EXPECT_EQ(GuessStep(dialog.message, dialog.cellButtons, state), kGuessExhausted);
        EXPECT_EQ(dialog.message.Text(), text::kGuessExhausted);
        EXPECT_TRUE(state == before);
        EXPECT_EQ(state.tryIndex.At(0, 0), c.cursor);
        EXPECT_EQ(dialog.CellTexts(), texts);
    }
}

TEST(GuessStep, MinusOneInTheStoredOrderIsAnIllegalNiple)
{
    TextDialog dialog;
    Soduco state = StateOf(kLeaves257);
    // A cursor already at 0 over an order that was never stored (all -1).
    state.tryIndex.At(0, 0) = 0;
    EXPECT_EQ(GuessStep(dialog.message, dialog.cellButtons, state), kGuessBadOrder);
    EXPECT_EQ(dialog.message.Text(), text::kIllegalNiple);
    EXPECT_EQ(state.tryIndex.At(0, 0), 1);  // advanced before the order was read
    EXPECT_EQ(state.values.At(0, 0), 0);
    EXPECT_EQ(state.iptElements, -1);
    EXPECT_EQ(dialog.cells[0].Text(), " 0");
}

TEST(GuessStep, GuessesTheFirstEmptyCellInRowMajorOrder)
{
    // Row 0 full, row 1 empty from column 3, row 8 empty: (1, 3) comes first.
    const std::string board =
        "123456789"
        "456......"
        "........."
        "........."
        "........."
        "........."
        "........."
        "........."
        ".........";
    TextDialog dialog;
    Soduco state = StateOf(board);
    ASSERT_EQ(GuessStep(dialog.message, dialog.cellButtons, state), kGuessPlaced);
    EXPECT_EQ(state.elements[0], Element(1, 3, -2));
    const int digit = state.values.At(1, 3);
    // Row 1 holds 4, 5, 6 and column 3 and box 1 hold 4, 5, 6: 1, 2, 3, 7, 8, 9 remain.
    EXPECT_TRUE(digit == 1 || digit == 2 || digit == 3 || digit == 7 || digit == 8 || digit == 9) << digit;
    EXPECT_EQ(BoardOf(state).substr(9, 3), "456");
    EXPECT_EQ(BoardOf(state).substr(13), std::string(68, '.'));
}

TEST(GuessStep, FirstTriesWithinOneSecondShareTheirOrder)
{
    // Another cell, (0, 1), with the same candidates 2, 5, 7: its row holds
    // 1, 3 and 9, its column 4 and 6, its box 8 (and 9).
    const std::string other =
        "9....13.."
        "........."
        "..8......"
        "........."
        ".4......."
        ".6......."
        "........."
        "........."
        ".........";
    for (;;) {
        TextDialog first;
        TextDialog second;
        Soduco a = StateOf(kLeaves257);
        Soduco b = StateOf(other);
        const time_t start = std::time(nullptr);
        ASSERT_EQ(GuessStep(first.message, first.cellButtons, a), kGuessPlaced);
        ASSERT_EQ(GuessStep(second.message, second.cellButtons, b), kGuessPlaced);
        if (std::time(nullptr) != start)
            continue;
        const Element cell = b.elements[0];
        ASSERT_EQ(cell, Element(0, 1, -2));
        EXPECT_EQ(a.candidates[0], b.candidates[1]);
        EXPECT_EQ(a.values.At(0, 0), b.values.At(0, 1));
        break;
    }
}

namespace {

// Both candidate lists at every cell of a board: the same slots, the same count.
void ExpectCandidatesAgree(const Soduco& state, const std::string& what)
{
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c) {
            const int box = BoxOfCell(r, c);
            const Niple plain = GuessCandidates(state, r, c, box);
            const Niple byBits = GuessCandidatesByBits(state, r, c, box);
            ASSERT_EQ(plain, byBits) << what << ", cell " << 9 * r + c;
            ASSERT_EQ(plain.count, byBits.count) << what << ", cell " << 9 * r + c;
        }
    }
}

}  // namespace

TEST(GuessCandidates, ByBitsAgreesWithThePlainListOnEveryPuzzle)
{
    for (const char* set : {"qqwing_any_2000.txt", "17clue_2000.txt", "forum_hardest_1905_11plus_2000.txt"}) {
        const std::vector<std::string> puzzles = LoadPuzzles(PuzzleSetPath(set));
        ASSERT_EQ(puzzles.size(), 2000u) << set;
        for (const std::string& puzzle : puzzles)
            ExpectCandidatesAgree(StateOf(puzzle), puzzle);
    }
}

// Values outside 1..9 (markers, zeros, numbers above 9, huge ones) block no
// digit, and a digit twice in a group blocks it once.
TEST(GuessCandidates, ByBitsAgreesWithThePlainListOnBoardsOfOddValues)
{
    const int odd[] = {-2147483647 - 1, -5, -3, -1, 0, 10, 11, 17, 33, 2147483647};
    std::mt19937 random(20261221);
    for (int board = 0; board < 2000; ++board) {
        Soduco state = StateOf(std::string(81, '.'));
        const int oddShare = board % 5;  // from digits only to mostly odd values
        for (int i = 0; i < 81; ++i) {
            const int v = static_cast<int>(random() % 5) < oddShare ? odd[random() % 10] : static_cast<int>(random() % 10);
            state.SetCell(Element(i / 9, i % 9, v));
        }
        ExpectCandidatesAgree(state, "board " + std::to_string(board));
    }
}

TEST(GuessCandidates, ListTheMissingDigitsAscendingThenZeros)
{
    const Soduco state = StateOf(kLeaves257);
    for (CandidateList candidates : {GuessCandidates, GuessCandidatesByBits}) {
        const Niple list = candidates(state, 0, 0, 0);
        EXPECT_EQ(list, Order({2, 5, 7}));
        EXPECT_EQ(list.count, 3);
    }
}
