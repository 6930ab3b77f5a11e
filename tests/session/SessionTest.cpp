// The session on the in-memory controls: what a change of the board means
// (which messages go with it, what the hint forgets, the ambiguity marks),
// one undo step a command whatever it writes, the typed cells the hint
// remembers, and the symmetry Generate by level keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BoardTexts.h"
#include "ScriptedChooser.h"
#include "WorkDir.h"
#include "board/CellText.h"
#include "board/Grid.h"
#include "session/Session.h"

namespace {

// One solution.
const char kPuzzle[] = "..5..8.2.7.6....1...45.......7.4..51........3......64.1....728.478.3..6.6.2.1.4..";
// Another, to paste over the first.
const char kOtherPuzzle[] = "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..";
// Far more than 1008 solutions.
const char kOpenBoard[] = "1...............................................................................";

// A copy by value of the texts on show and the kinds, so a test can hold the board from before a
// command against the one after its undo. Hint marks and ambiguity marks are not in it, so a
// difference in those alone goes unseen here and has to be tested through Lit() and Ambiguous().
struct Board {
    std::vector<std::string> cells;
    std::vector<CellKind> kinds;
    std::string message, filledCells, solutions;

    // Cells compare as text, not as digits: " 0" and an empty string are different boards, so an
    // undo has to give back the exact text.
    bool operator==(const Board& other) const
    {
        return cells == other.cells && kinds == other.kinds && message == other.message
               && filledCells == other.filledCells && solutions == other.solutions;
    }
};

// What the dialog shows and the kinds the session keeps.
Board ShownOn(const TextDialog& dialog, const Session& session)
{
    // The kinds start empty here because the dialog has no such list; the next line fills them
    // from the session.
    Board board{dialog.CellTexts(), {}, dialog.message.Text(), dialog.filledCells.Text(), dialog.solutions.Text()};
    // Copies the 81 entries out, so the result stays as it was when later commands change the
    // session's own kinds.
    board.kinds.assign(session.Looks().Kinds(), session.Looks().Kinds() + 81);
    return board;
}

class SessionTest : public ::testing::Test {
protected:
    Board Shown() const { return ShownOn(dialog, session); }

    // Indices 0 to 80 of the cells with some hint mark, whichever mark it is; a set, so a test can
    // compare or count them without regard to order.
    std::set<int> Lit() const
    {
        std::set<int> cells;
        for (int i = 0; i < 81; ++i) {
            if (session.Looks().At(i).hint != HintMark::None)
                cells.insert(i);
        }
        return cells;
    }

    std::set<int> Ambiguous() const
    {
        std::set<int> cells;
        for (int i = 0; i < 81; ++i) {
            if (session.Looks().At(i).ambiguous)
                cells.insert(i);
        }
        return cells;
    }

    ScopedWorkDir dir;  // GO - Solve writes its trace beside it
    // Must stay declared above the session, which is built on it: members are constructed in this
    // order and destroyed in reverse, so the dialog outlives the session.
    TextDialog dialog;
    Session session{dialog};
};

using Command = std::function<void(Session&)>;

}  // namespace

// Each row runs on a dialog and session of its own: before puts a message in the box, change is
// the command under test, and then the box and the ambiguity marks are compared with the row. An
// empty expected text means the message had to go.
TEST_F(SessionTest, KavletsOwnMessagesGoWithTheBoardTheySpokeOf)
{
    struct Case {
        const char* name;
        Command before;     // leaves a message
        Command change;
        std::string message;  // in the box after the change
        bool ambiguousLeft;
    };
    const Case cases[] = {
        {"a check's count goes with a typed digit", [](Session& s) { s.Paste(kOpenBoard); s.Check(); },
         [](Session& s) { s.TypeCell(80, 2); }, "", false},
        {"and with a cell step", [](Session& s) { s.Paste(kOpenBoard); s.Check(); },
         [](Session& s) { s.StepCell(40); }, "", false},
        {"and with a new puzzle", [](Session& s) { s.Paste(kOpenBoard); s.Check(); },
         [](Session& s) { s.Paste(kPuzzle); }, "", false},
        {"a command that changes no cell keeps it", [](Session& s) { s.Paste(kOpenBoard); s.Check(); },
         [](Session& s) { s.ShowCandidates(true); }, text::kCheckMoreThan1008, true},
        {"a bad text's message goes with a good paste", [](Session& s) { s.Paste(kPuzzle); s.Paste("junk"); },
         [](Session& s) { s.Paste(kOtherPuzzle); }, "", false},
        {"a second bad text says it anew", [](Session& s) { s.Paste(kPuzzle); s.Paste("junk"); },
         [](Session& s) { s.Paste("junk"); }, text::kBadBoardText, false},
        {"a rating goes with a cell step", [](Session& s) { s.Paste(kPuzzle); s.Rate(); },
         [](Session& s) { s.StepCell(0); }, "", false},
        {"a solve's outcome is no message of Kavlet's own", [](Session& s) { s.Paste(kPuzzle); s.Solve(); },
         [](Session& s) { s.StepCell(0); }, text::kFinished, false},
        {"but it goes with a paste", [](Session& s) { s.Paste(kPuzzle); s.Solve(); },
         [](Session& s) { s.Paste(kOtherPuzzle); }, "", false},
    };
    for (const Case& c : cases) {
        TextDialog fresh;
        Session run(fresh);
        c.before(run);
        // Several rows expect an empty box at the end, which would prove nothing if before had
        // left no message, so the row stops the test here in that case.
        ASSERT_FALSE(fresh.message.Text().empty()) << c.name;
        c.change(run);
        EXPECT_EQ(fresh.message.Text(), c.message) << c.name;
        bool ambiguous = false;
        for (int i = 0; i < 81; ++i)
            ambiguous = ambiguous || run.Looks().At(i).ambiguous;
        EXPECT_EQ(ambiguous, c.ambiguousLeft) << c.name;
    }
}

TEST_F(SessionTest, TheCheckMarksTheCellsWhereTwoSolutionsDifferUntilTheBoardChanges)
{
    session.Paste(kOpenBoard);
    session.Check();
    EXPECT_FALSE(Ambiguous().empty());
    // By EveryCommandIsOneUndoStep a check is a step of its own, so this undo takes back the check
    // and not the paste; the marks have to go even so.
    session.Undo();
    EXPECT_TRUE(Ambiguous().empty());
}

TEST_F(SessionTest, AnyChangeOfTheBoardTakesTheHintBackToItsFirstStage)
{
    // Each comes back to the board the hint was shown on, so only the
    // session's memory can tell that the board changed in between.
    const struct {
        const char* name;
        Command change;
    } cases[] = {
        {"a digit typed and emptied", [](Session& s) { s.TypeCell(0, 3); s.TypeCell(0, 0); }},
        {"a cell step undone", [](Session& s) { s.StepCell(0); s.Undo(); }},
        {"a clear undone", [](Session& s) { s.Clear(); s.Undo(); }},
        {"an applied hint undone", [](Session& s) { s.ApplyHint(); s.Undo(); }},
    };
    for (const auto& c : cases) {
        TextDialog fresh;
        Session run(fresh);
        run.Paste(kPuzzle);
        run.Hint();
        // Kept to tell the stages apart by their text as well: after the change, the next hint
        // must say this again and not the text of the second stage.
        const std::string firstStage = fresh.message.Text();
        const HintShown whole = run.Hint();
        ASSERT_EQ(run.Hints().Stage(), 2) << c.name;
        // Makes sure the second stage had proving cells to show; without them the loop below,
        // which looks for marks left over, could pass on a hint that lit nothing.
        ASSERT_NE(std::count(std::begin(whole.parts), std::end(whole.parts), HintPart::Proves), 0) << c.name;
        c.change(run);
        // Looked at before the next Hint(), which may set marks of its own and so hide whether the
        // change had cleared the old ones.
        for (int i = 0; i < 81; ++i) {
            EXPECT_EQ(run.Looks().At(i).hint, HintMark::None) << c.name << ": cell " << i << " still lit";
        }
        run.Hint();
        // One call after the change gives stage 1. Had the session kept its memory, this third
        // call would have stayed at 2, as the next test shows for commands that change no cell.
        EXPECT_EQ(run.Hints().Stage(), 1) << c.name;
        EXPECT_EQ(fresh.message.Text(), firstStage) << c.name;
    }
}

TEST_F(SessionTest, CommandsThatChangeNoCellKeepTheHintsStage)
{
    session.Paste(kPuzzle);
    session.Hint();
    session.Hint();
    // Taken before Rate and Check, which write to the boxes themselves, so the last Hint() has to
    // put the whole step's text back and not merely leave it there.
    const std::string wholeStep = dialog.message.Text();
    const size_t lit = Lit().size();
    // With no cell lit, the later comparison of counts would hold as 0 == 0 and show nothing.
    ASSERT_GT(lit, 0u);
    session.Rate();
    session.Check();  // one solution: the boxes change, no cell does
    session.ShowCandidates(true);
    EXPECT_EQ(Lit().size(), lit);
    session.Hint();
    EXPECT_EQ(session.Hints().Stage(), 2);
    EXPECT_EQ(dialog.message.Text(), wholeStep);
}

TEST_F(SessionTest, EveryCommandIsOneUndoStep)
{
    // A real file for the Load row, holding another puzzle than the one pasted first, so that
    // loading it changes the board.
    const std::string file = dir.Run() + "/board.txt";
    std::ofstream(file) << kOtherPuzzle << "\n";
    ScriptedChooser chooser;
    chooser.loadPaths = {file};
    const struct {
        const char* name;
        Command command;
    } cases[] = {
        {"a cell step", [](Session& s) { s.StepCell(0); }},
        {"a typed digit", [](Session& s) { s.TypeCell(0, 3); }},
        {"GO - Solve", [](Session& s) { s.Solve(); }},
        {"Clear", [](Session& s) { s.Clear(); }},
        {"Generate", [](Session& s) { s.Generate(); }},
        {"Generate by level", [](Session& s) { s.GenerateByLevel(Level::Easy); }},
        {"Load", [&chooser](Session& s) { s.Load(chooser); }},
        {"Paste", [](Session& s) { s.Paste(kOtherPuzzle); }},
        {"Check puzzle", [](Session& s) { s.Check(); }},
        {"Show solution", [](Session& s) { s.ShowSolution(); }},
        {"Apply hint", [](Session& s) { s.ApplyHint(); }},
    };
    for (const auto& c : cases) {
        TextDialog fresh;
        fresh.seed.SetText("42");
        Session run(fresh);
        run.Paste(kPuzzle);
        run.TypeCell(0, 9);  // a digit of the player's (and of the solution), for the kinds
        const Board before = ShownOn(fresh, run);
        // Counted after the paste and the typed digit, so their steps are left out. If the count
        // is 2 here, the command must bring it to 3, even one such as Clear that writes many
        // cells.
        const size_t steps = run.History().UndoCount();
        c.command(run);
        EXPECT_EQ(run.History().UndoCount(), steps + 1) << c.name;
        // A command that did nothing would pass the undo check below without testing it, so the
        // board must differ first.
        EXPECT_FALSE(ShownOn(fresh, run) == before) << c.name << " changed nothing";
        run.Undo();
        EXPECT_TRUE(ShownOn(fresh, run) == before) << c.name << ": one undo does not give back the board before";
        EXPECT_TRUE(run.CanRedo()) << c.name;
    }
}

TEST_F(SessionTest, ACommandThatChangesNothingIsNoStep)
{
    session.Paste(kPuzzle);
    const size_t steps = session.History().UndoCount();
    const Board before = Shown();
    ScriptedChooser cancelled;
    cancelled.cancel = true;
    // Load and Save both ask the chooser, and a cancelled choice must leave neither a step nor a
    // changed text or kind.
    session.Load(cancelled);
    session.Save(cancelled);
    EXPECT_EQ(session.History().UndoCount(), steps);
    EXPECT_TRUE(Shown() == before);
}

TEST_F(SessionTest, AnAppliedHintCountsTheFilledCells)
{
    session.Paste(kPuzzle);
    // Read from the box, not written out as a number. kPuzzle has 28 digits, so the box should go
    // 29, 30, 31 and, after the one undo, back to 30.
    const int givens = std::stoi(dialog.filledCells.Text());
    for (int applied = 1; applied <= 3; ++applied) {
        session.ApplyHint();
        EXPECT_EQ(dialog.filledCells.Text(), std::to_string(givens + applied));
    }
    session.Undo();
    EXPECT_EQ(dialog.filledCells.Text(), std::to_string(givens + 2));
}

TEST_F(SessionTest, TheHintRemembersTheDigitsTypedOnThePuzzleOnShow)
{
    session.Paste(kPuzzle);
    session.TypeCell(0, 3);
    session.StepCell(1);
    session.TypeCell(3, 9);
    session.TypeCell(1, 0);  // emptied again
    // The list holds cell indices, not digits: its 3 is the cell where the 9 was typed, not the 3
    // typed in cell 0. Cell 1 was stepped and then emptied, so it is not in it.
    EXPECT_EQ(session.Hints().TypedCells(), (std::vector<int>{0, 3}));
    session.ApplyHint();  // the hint's digit is none of the player's
    EXPECT_EQ(session.Hints().TypedCells(), (std::vector<int>{0, 3}));
    session.Solve();
    EXPECT_EQ(session.Hints().TypedCells(), (std::vector<int>{0, 3}));
    // A new puzzle starts a new list; the commands before it worked on the same puzzle and had to
    // keep the old one.
    session.Paste(kOtherPuzzle);
    EXPECT_TRUE(session.Hints().TypedCells().empty());
}

TEST_F(SessionTest, GenerateByLevelKeepsTheSymmetryChosen)
{
    dialog.seed.SetText("7");
    // Has to come before the loop, which sets the symmetry: this is the choice a new session
    // starts with.
    EXPECT_EQ(session.ChosenSymmetry(), Symmetry::Rotate180);
    for (const Symmetry symmetry : {Symmetry::Mirror, Symmetry::Diagonal}) {
        session.SetSymmetry(symmetry);
        session.GenerateByLevel(Level::Easy);
        EXPECT_TRUE(KeepsSymmetry(GridValues(dialog.Cells()), symmetry)) << SymmetryName(symmetry);
        // Guards the check above: a board that kept every symmetry would pass it whatever had been
        // chosen.
        EXPECT_FALSE(KeepsSymmetry(GridValues(dialog.Cells()), Symmetry::Rotate90)) << SymmetryName(symmetry);
    }
}

TEST(SessionAcrossRuns, TheTypedCellsComeBackWithTheBoard)
{
    ScopedWorkDir dir;
    const std::string folder = dir.Parent() + "/state";
    // Drops the notices OpenHistory may pass on; the test judges by the board and the typed cells
    // alone.
    const auto quiet = [](const std::string&) {};
    {
        TextDialog dialog;
        Session session(dialog);
        // Opened before the first command, so that the paste and the typed 8 go into the folder.
        // The block then ends this session before the second one opens the same folder, since two
        // histories open at once cannot both be kept, as KeptHistoryTest shows.
        session.OpenHistory(folder, quiet);
        session.Paste(kPuzzle);
        // A0 is 9 in the solution; an 8 there repeats nothing and leaves
        // the board without a solution.
        session.TypeCell(0, 8);
    }
    TextDialog dialog;
    Session session(dialog);
    session.OpenHistory(folder, quiet);
    session.Undo();  // the board the last run ended on
    ASSERT_EQ(CellValue(dialog.cells[0].Text()), 8);
    // Nothing was typed in this session, so cell 0 can only have come from the kept history.
    EXPECT_EQ(session.Hints().TypedCells(), (std::vector<int>{0}));
    session.Hint();
    // The second call brings the whole step, and its text names the typed 8 as the digit to blame,
    // which depends on the list checked above.
    session.Hint();
    EXPECT_EQ(dialog.message.Text(), "Hint: this board has no solution; without the 8 in A0 it has one.");
    // One step further back the 8 is gone, and with it the typed cell.
    session.Undo();
    ASSERT_EQ(CellValue(dialog.cells[0].Text()), 0);
    EXPECT_TRUE(session.Hints().TypedCells().empty());
}
