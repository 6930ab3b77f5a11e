// The dialog's mid-end, without Qt: it runs every command on the control
// surface and keeps what the board means between commands (the undo history
// and the kept history, the cells' kinds and looks, the hint's memory and
// stage, the typed cells, the symmetry chosen). What a change of the board
// means is decided here once: a command that changes a cell drops the
// ambiguity marks, Kavlet's own message about the board before (unless the
// command said one anew; after a paste or an applied hint any earlier
// message) and the hint on show, and it is one undo step. An applied hint
// counts the filled cells again. A
// front end forwards each command and key and draws the looks it is given.
#pragma once

#include <string>
#include <vector>

#include "commands/Hint.h"
#include "commands/RatePuzzle.h"
#include "controls/FileChooser.h"
#include "generator/Symmetry.h"
#include "logic/Levels.h"
#include "session/CellLooks.h"
#include "session/HintMemory.h"
#include "session/KeptHistory.h"
#include "session/WatchedDialog.h"

class Session {
public:
    // The dialog outlives the session; the session reads none of its
    // controls until the first call.
    explicit Session(DialogControls& dialog) : dialog_(dialog), watched_(dialog) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Takes up the history kept in folder; the board on show now is the start.
    // Without it the history lasts for this run only.
    void OpenHistory(const std::string& folder, const KeptHistory::Notice& notice);
    // The looks follow the cell texts on show; for texts the session did not
    // write, such as the dialog's start texts.
    void FollowBoard();

    // The commands that may change the board, each one undo step. Cells are
    // numbered 0..80, row by row.
    void StepCell(int cell);
    void TypeCell(int cell, int value);
    void Solve();
    void Clear();
    void Generate();
    void GenerateByLevel(Level level);
    void Load(FileChooser& files);
    void Save(FileChooser& files);
    void Paste(const std::string& text);
    void Check();
    void ShowSolution();
    // Says what it placed as Hint says its second stage.
    HintShown ApplyHint();
    void Undo();
    void Redo();
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }

    // The commands that leave the board as it is.
    std::string Copy();
    // A first press names the technique, the next ones on the same board show
    // the whole step and light its cells.
    HintShown Hint();
    // Rate puzzle, Sudoku Explainer's rating from se (RateSe when none).
    void Rate(const SeRater& se = SeRater());
    void ShowCandidates(bool shown);
    bool CandidatesShown() const { return looks_.CandidatesShown(); }
    // The symmetry Generate by level keeps; 180-degree rotation at start.
    void SetSymmetry(Symmetry symmetry) { symmetry_ = symmetry; }
    Symmetry ChosenSymmetry() const { return symmetry_; }
    // The focused cell (0..80), or -1 when no cell has the focus.
    void SetFocusCell(int cell) { looks_.SetFocusCell(cell); }

    // What to draw: the looks of the cells (CellLooks::DrawChanged) and the
    // plain words of the message on show.
    CellLooks& Looks() { return looks_; }
    const CellLooks& Looks() const { return looks_; }
    std::string MessageTip() const;
    const HintMemory& Hints() const { return hints_; }
    const KeptHistory& History() const { return history_; }

private:
    // A command as one undo step: the snapshots before and after it, and
    // what the change means for the rest of the session's memory.
    // Which earlier message a change of the board takes with it, when the
    // command says none: Kavlet's own only (the commands whose messages
    // are as they always were), or any (the commands that say nothing of
    // their own: a paste, an applied hint).
    enum class Earlier { OwnGo, AllGo };
    template <typename Command>
    void Step(BoardChange change, Command command, Earlier earlier = Earlier::OwnGo);
    void Forget(bool boardChanged);
    void Show(const BoardSnapshot* snapshot);

    DialogControls& dialog_;
    // The surface the commands run on: the dialog's, with the message's
    // writes counted.
    WatchedDialog watched_;
    KeptHistory history_;
    CellLooks looks_;
    HintMemory hints_;
    Symmetry symmetry_ = Symmetry::Rotate180;
};
