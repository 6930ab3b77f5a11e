/*
 * Runs the commands on the watched dialog and keeps the undo history, cell looks and hint memory
 * in line with the board. Commands that may change cells go through Step, which takes a snapshot
 * on both sides, clears what no longer holds, updates the kinds and records the result. Undo and
 * Redo go through Show instead, which puts a recorded snapshot back without recording a new step.
 * Copy, Hint, Rate and ShowCandidates bypass both, so they add nothing to the history.
 */
#include "session/Session.h"

#include <algorithm>
#include <iterator>

#include "board/CellText.h"
#include "board/Clear.h"
#include "board/Grid.h"
#include "commands/CheckPuzzle.h"
#include "commands/Clipboard.h"
#include "commands/Generate.h"
#include "commands/GenerateByLevel.h"
#include "commands/LoadSave.h"
#include "commands/RatePuzzle.h"
#include "commands/Solve.h"
#include "session/MessageMeanings.h"

void Session::OpenHistory(const std::string& folder, const KeptHistory::Notice& notice)
{
    history_.Open(folder, TakeSnapshot(dialog_, looks_.Kinds()), notice);
}

template <typename Command>
void Session::Step(BoardChange change, Command command, Earlier earlier)
{
    // Taken before the command runs, since it writes straight to the dialog and the old texts and
    // kinds would be lost.
    const BoardSnapshot before = TakeSnapshot(dialog_, looks_.Kinds());
    const unsigned messagesBefore = watched_.MessageWrites();
    command();
    BoardSnapshot after = TakeSnapshot(dialog_, looks_.Kinds());
    // Compares texts, not digits, so a mark added to a cell counts as a change even when its digit
    // stays.
    const bool changed = !std::equal(std::begin(before.cells), std::end(before.cells), std::begin(after.cells));
    // A message of Kavlet's own about the board before goes with it, unless
    // the command said it anew.
    if (changed && watched_.MessageWrites() == messagesBefore
        && (earlier == Earlier::AllGo || IsOwnMessage(after.message))) {
        // Cleared in the snapshot as well as on the dialog, so that a later redo does not bring
        // the old message back.
        dialog_.Message().SetText("");
        after.message.clear();
    }
    // Runs before the command's caller sets new marks; Check and ShowSolution rely on this and set
    // theirs after Step returns.
    Forget(changed);
    if (change == BoardChange::Replace)
        hints_.NewPuzzle();
    // The kinds are worked out after the command and then copied into after, which was taken while
    // they were still the old ones. Recording before this copy would make a redo restore outdated
    // kinds.
    UpdateKinds(looks_.Kinds(), before.cells, after.cells, change);
    std::copy(looks_.Kinds(), looks_.Kinds() + 81, std::begin(after.kinds));
    history_.Record(before, after);
    looks_.Follow(after.cells);
}

void Session::Forget(bool boardChanged)
{
    if (!boardChanged)
        return;
    looks_.ClearAmbiguous();
    looks_.ClearHint();
    hints_.Reset();
}

void Session::Show(const BoardSnapshot* snapshot)
{
    // The history returns nullptr when there is nothing to undo or redo; the board, marks and hint
    // stage then stay as they are.
    if (!snapshot)
        return;
    RestoreSnapshot(*snapshot, dialog_, looks_.Kinds());
    // The told candidates need no reset here: Known drops them itself once it sees a board that
    // lost or changed a digit.
    Forget(true);
    // The typed cells of the board shown, from the steps that led to it (a
    // run before this one's among them).
    hints_.SetTypedCells(TypedCellsOf(history_.Steps()));
    looks_.Follow(snapshot->cells);
}

void Session::FollowBoard()
{
    std::string texts[81];
    // Cells are numbered row by row, so cell 13 is row 1, column 4, counted from 0.
    for (int i = 0; i < 81; ++i)
        texts[i] = dialog_.Cells().At(i / 9, i % 9).GetText();
    looks_.Follow(texts);
}

void Session::StepCell(int cell)
{
    // The value the global StepCell returns goes straight to the hint memory, where 0 takes the
    // cell out of the typed list.
    Step(BoardChange::Edit, [&] { hints_.Typed(cell, ::StepCell(cell, watched_.Cells())); });
}

void Session::TypeCell(int cell, int value)
{
    Step(BoardChange::Edit, [&] {
        SetCellValue(cell, value, watched_.Cells());
        hints_.Typed(cell, value);
    });
}

void Session::Solve()
{
    // The :: is needed because the member of the same name hides the free function.
    Step(BoardChange::Solve, [&] { ::Solve(watched_); });
}

void Session::Clear()
{
    Step(BoardChange::Edit, [&] { OnClear(watched_); });
}

void Session::Generate()
{
    Step(BoardChange::Replace, [&] { OnGenerate(watched_); });
}

void Session::GenerateByLevel(Level level)
{
    Step(BoardChange::Replace, [&] { OnGenerateByLevel(watched_, level, symmetry_); });
}

void Session::Load(FileChooser& files)
{
    Step(BoardChange::Replace, [&] { OnLoad(watched_, files); });
}

// Save changes no cell but may mark a collision and refreshes the boxes.
void Session::Save(FileChooser& files)
{
    Step(BoardChange::Edit, [&] { OnSave(watched_, files); });
}

void Session::Paste(const std::string& text)
{
    Step(BoardChange::Replace, [&] { OnPasteBoard(watched_, text); }, Earlier::AllGo);
}

// The cells where the first two solutions differ stay marked until the
// board changes.
void Session::Check()
{
    PuzzleCheck check;
    // The marks are set after Step, because a changed cell makes Step clear the ambiguity marks.
    Step(BoardChange::Edit, [&] { check = OnCheckPuzzle(watched_); });
    looks_.SetAmbiguous(check.ambiguous);
}

// The digits written are the ones the puzzle did not hold: found, as after
// GO - Solve.
void Session::ShowSolution()
{
    PuzzleCheck check;
    Step(BoardChange::Solve, [&] { check = OnShowSolution(watched_); });
    looks_.SetAmbiguous(check.ambiguous);
}

HintShown Session::ApplyHint()
{
    // Read before the digit is placed, because the eliminations are told for this board. Once the
    // digit stands, the board has grown from it, and the next Known counts them as told.
    const Luach board = GridValues(dialog_.Cells());
    HintShown shown;
    Step(
        BoardChange::Hint,
        [&] {
            shown = OnApplyHint(watched_, {hints_.TypedCells(), hints_.Known(board)});
            if (shown.placement.cell >= 0) {
                // Counted inside the command, so the snapshot taken after it holds the new number:
                // 30 filled cells and one placed digit give 31.
                int filled = 0;
                for (int i = 0; i < 81; ++i)
                    filled += CellValue(dialog_.Cells().At(i / 9, i % 9).GetText()) != 0 ? 1 : 0;
                WriteCellValue(dialog_.FilledCells(), filled);
            }
        },
        Earlier::AllGo);
    // A negative cell means nothing was placed, so nothing is noted as told.
    if (shown.placement.cell >= 0) {
        hints_.Told(board, shown.eliminations);
        hints_.Typed(shown.placement.cell, 0);  // a hint's digit is no typed one
    }
    return shown;
}

void Session::Undo()
{
    Show(history_.Undo());
}

void Session::Redo()
{
    Show(history_.Redo());
}

std::string Session::Copy()
{
    return OnCopyBoard(watched_);
}

HintShown Session::Hint()
{
    const Luach board = GridValues(dialog_.Cells());
    const int stage = hints_.Press(board);
    HintShown shown = OnHint(watched_, {hints_.TypedCells(), hints_.Known(board)}, stage);
    // The first stage tells no eliminations, so they are not noted. Known was already read for
    // this hint, so a repeat on the same board is not held back by its own eliminations.
    if (stage >= 2 && shown.found)
        hints_.Told(board, shown.eliminations);
    std::vector<int> proving, targets, placed;
    for (int cell = 0; cell < 81; ++cell) {
        switch (shown.parts[cell]) {
        case HintPart::Proves: proving.push_back(cell); break;
        case HintPart::Loses: targets.push_back(cell); break;
        case HintPart::Gets: placed.push_back(cell); break;
        case HintPart::None: break;
        }
    }
    // The culprit cell is lit in the same way as the cells that lose a candidate.
    if (shown.culprit >= 0)
        targets.push_back(shown.culprit);
    std::vector<std::pair<int, int>> eliminated;
    for (const CellDigit& gone : shown.eliminations)
        eliminated.emplace_back(gone.cell, gone.digit);
    looks_.SetHint(proving, targets, eliminated, placed);
    FollowBoard();
    return shown;
}

void Session::Rate(const SeRater& se)
{
    // Runs outside Step, so a rating is no undo step and leaves the hint stage alone.
    OnRatePuzzle(watched_, se);
    FollowBoard();
}

void Session::ShowCandidates(bool shown)
{
    looks_.ShowCandidates(shown);
    FollowBoard();
}

std::string Session::MessageTip() const
{
    return MessageMeaning(dialog_.Message().GetText());
}
