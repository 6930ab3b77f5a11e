#include <gtest/gtest.h>

#include "solver/Soduco.h"

namespace {

// Board and stack as a solve leaves them: givens in values, then each
// entry pushed and its cell written.
struct StackFixture {
    Soduco s;

    StackFixture()
    {
        s.ResetCells();
        s.FillTryIndex(-1);
    }

    void Guess(int row, int col, int digit, int cursor)
    {
        s.PushGuess(Element(row, col, -2), Niple());
        s.tryIndex.At(row, col) = cursor;
        s.SetCell(Element(row, col, digit));
    }

    void Derive(int row, int col, int digit)
    {
        s.PushDerived(Element(row, col, digit));
        s.SetCell(Element(row, col, digit));
    }

    void ExpectMirrorInStep() const
    {
        Soduco rebuilt = s;
        rebuilt.RebuildBoxValues();
        EXPECT_EQ(rebuilt.boxValues, s.boxValues);
    }
};

}  // namespace

TEST(DecisionStack, PushesRecordEntriesAndTheGuessOrder)
{
    Soduco s;
    Niple order = Niple().MissingDigits();
    order.slots[0] = 7;
    s.PushGuess(Element(2, 3, -2), order);
    s.PushDerived(Element(4, 4, 9));
    EXPECT_EQ(s.iptElements, 1);
    EXPECT_EQ(s.elements[0], Element(2, 3, -2));
    EXPECT_EQ(s.elements[1], Element(4, 4, 9));
    EXPECT_EQ(s.candidates[9 * 2 + 3], order);
}

TEST(DecisionStack, UnwindOnAnEmptyStackChangesNothing)
{
    StackFixture f;
    const Soduco before = f.s;
    EXPECT_EQ(f.s.Unwind(), 1);
    EXPECT_TRUE(f.s == before);
}

TEST(DecisionStack, UnwindPopsBackToTheMostRecentGuess)
{
    StackFixture f;
    f.Derive(2, 3, 5);
    f.Guess(0, 0, 1, 0);
    f.Derive(0, 1, 4);
    f.Derive(0, 2, 6);

    EXPECT_EQ(f.s.Unwind(), 0);
    EXPECT_EQ(f.s.iptElements, 0);
    EXPECT_EQ(f.s.elements[1], Element(0, 0, 0));
    EXPECT_EQ(f.s.elements[2], Element(0, 1, 0));
    EXPECT_EQ(f.s.elements[3], Element(0, 2, 0));
    EXPECT_EQ(f.s.values.At(0, 0), 0);
    EXPECT_EQ(f.s.values.At(0, 1), 0);
    EXPECT_EQ(f.s.values.At(0, 2), 0);
    EXPECT_EQ(f.s.values.At(2, 3), 5);
    EXPECT_EQ(f.s.tryIndex.At(0, 0), 0);  // the next guess goes on from here
    EXPECT_EQ(f.s.tryIndex.At(0, 1), -1);
    EXPECT_EQ(f.s.tryIndex.At(0, 2), -1);
    f.ExpectMirrorInStep();

    // No push since: the guess found no candidate left. Its cursor is reset
    // and the derived entry beneath goes too, which exhausts the stack.
    EXPECT_EQ(f.s.Unwind(), 1);
    EXPECT_EQ(f.s.iptElements, -1);
    EXPECT_EQ(f.s.elements[1], Element(-1, -1, 0));
    EXPECT_EQ(f.s.tryIndex.At(0, 0), -1);
    EXPECT_EQ(f.s.values.At(2, 3), 0);
    f.ExpectMirrorInStep();
}

TEST(DecisionStack, ABottomGuessIsPoppedLikeAnyOther)
{
    StackFixture f;
    f.Guess(0, 0, 3, 0);
    f.Derive(0, 1, 4);

    EXPECT_EQ(f.s.Unwind(), 0);
    EXPECT_EQ(f.s.iptElements, -1);
    EXPECT_EQ(f.s.values.At(0, 0), 0);
    EXPECT_EQ(f.s.tryIndex.At(0, 0), 0);
    EXPECT_EQ(f.s.elements[0], Element(0, 0, 0));
    f.ExpectMirrorInStep();

    // Nothing left beneath: the next unwind reports exhaustion.
    EXPECT_EQ(f.s.Unwind(), 1);
}

TEST(DecisionStack, DerivedEntriesAloneExhaustTheStack)
{
    StackFixture f;
    f.Derive(0, 0, 1);
    f.Derive(4, 4, 5);
    f.Derive(8, 8, 9);
    EXPECT_EQ(f.s.Unwind(), 1);
    EXPECT_EQ(f.s.iptElements, -1);
    EXPECT_EQ(f.s.CountEmptyCells(), 81);
    f.ExpectMirrorInStep();
}

TEST(DecisionStack, AStaleSlotAboveTheTopNeverEmptiesAFilledCell)
{
    // Guess (5, 5), then (0, 0) derived. The unwind pops both; (0, 0) is now
    // the first empty cell and is guessed next, recorded at index 0, while
    // index 1 still holds the retired entry of (0, 0).
    StackFixture f;
    f.Guess(5, 5, 3, 0);
    f.Derive(0, 0, 4);
    ASSERT_EQ(f.s.Unwind(), 0);
    f.Guess(0, 0, 2, 0);
    ASSERT_EQ(f.s.elements[1], Element(0, 0, 0));

    // A contradiction right after the guess: unwinding pops that guess and
    // keeps its cursor, so (0, 0) goes on with its next candidate.
    EXPECT_EQ(f.s.Unwind(), 0);
    EXPECT_EQ(f.s.tryIndex.At(0, 0), 0);
    EXPECT_EQ(f.s.values.At(0, 0), 0);
    EXPECT_EQ(f.s.iptElements, -1);
    f.ExpectMirrorInStep();
}
