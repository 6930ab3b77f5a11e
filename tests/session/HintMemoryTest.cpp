// The hint's memory: typed cells in order, and the stage that a second press
// on the same board reaches and any change of the board takes back.
#include <gtest/gtest.h>

#include "session/CellKinds.h"
#include "session/HintMemory.h"

TEST(HintMemory, TypedCellsKeepTheOrderOfTheLastTyping)
{
    HintMemory memory;
    memory.Typed(5, 3);
    memory.Typed(7, 1);
    memory.Typed(5, 4);  // typed again: now the latest
    memory.Typed(9, 2);
    memory.Typed(9, 0);  // emptied: forgotten
    EXPECT_EQ(memory.TypedCells(), (std::vector<int>{7, 5}));
    memory.NewPuzzle();
    EXPECT_TRUE(memory.TypedCells().empty());
}

TEST(HintMemory, ASecondPressOnTheSameBoardShowsTheWholeStep)
{
    HintMemory memory;
    Luach board;
    EXPECT_EQ(memory.Press(board), 1);
    EXPECT_EQ(memory.Press(board), 2);
    EXPECT_EQ(memory.Press(board), 2);
    board.cells[3] = 4;
    EXPECT_EQ(memory.Press(board), 1);
    memory.Reset();
    EXPECT_EQ(memory.Press(board), 1);
}

TEST(HintMemory, ToldCandidatesCountOnceTheBoardGrowsAndGoWhenADigitGoes)
{
    const std::vector<CellDigit> none, first = {{10, 3}, {11, 3}}, second = {{20, 5}};
    HintMemory ladder;
    Luach board;
    board.cells[0] = 1;
    EXPECT_EQ(ladder.Known(board), none);
    ladder.Told(board, first);
    // The same hint again on the same board: it must read the same.
    EXPECT_EQ(ladder.Known(board), none);
    ladder.Told(board, first);
    // Its digit placed: the board grew, what it told is known.
    Luach grown = board;
    grown.cells[40] = 7;
    EXPECT_EQ(ladder.Known(grown), first);
    ladder.Told(grown, second);
    grown.cells[41] = 8;
    EXPECT_EQ(ladder.Known(grown), (std::vector<CellDigit>{{10, 3}, {11, 3}, {20, 5}}));
    // A digit taken back (an undo, an emptied cell) or changed: all forgotten.
    Luach undone = grown;
    undone.cells[41] = 0;
    EXPECT_EQ(ladder.Known(undone), none);
    EXPECT_EQ(ladder.Known(grown), none);
    ladder.Told(grown, first);
    Luach changed = grown;
    changed.cells[41] = 9;
    changed.cells[50] = 2;
    EXPECT_EQ(ladder.Known(changed), none);
    // A new puzzle forgets them too.
    ladder.Told(board, first);
    ladder.NewPuzzle();
    EXPECT_EQ(ladder.Known(grown), none);
}

TEST(CellKinds, AHintsDigitIsFoundAndTheOthersKeepTheirKinds)
{
    std::string before[81], after[81];
    for (int i = 0; i < 81; ++i)
        before[i] = after[i] = "0";
    before[0] = after[0] = "5";
    before[1] = after[1] = "6";
    after[2] = " 7";
    CellKind kinds[81] = {};
    kinds[0] = CellKind::Given;
    kinds[1] = CellKind::Found;
    UpdateKinds(kinds, before, after, BoardChange::Hint);
    EXPECT_EQ(kinds[0], CellKind::Given);
    EXPECT_EQ(kinds[1], CellKind::Found);
    EXPECT_EQ(kinds[2], CellKind::Found);
    EXPECT_EQ(kinds[3], CellKind::Empty);
}
