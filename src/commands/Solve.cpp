// The "GO - Solve" command: one loop of iterations over a working state,
// each moving NEUTRAL (deduction sweeps), FORWARD (a guess) or BACKWARD (an
// unwind to the last guess). Complete collision-free boards are counted and
// the search goes backward for more, up to 1008 of them. The loop also ends
// at iteration 20003, on an iteration that changed nothing, when the stack
// runs out, and on a bad board. Every iteration is traced.
#include "commands/Solve.h"

#include <string>

#include "board/Grid.h"
#include "board/GridCheck.h"
#include "board/ShownGrid.h"
#include "solver/Passes.h"
#include "solver/Soduco.h"
#include "model/Texts.h"

namespace {

constexpr int kIterationLimit = 20003;
constexpr int kSolutionLimit = 1007;  // stop once the count exceeds it
constexpr int kDumpBeforeLoop = -1;
constexpr int kDumpSolution = -999;

// Shown on every step back, so made once rather than once a step.
const std::string kOneCellAlreadyExists = text::kOneCellAlreadyExists;

// Whether the board is complete (CountEmptyCells is 0), asked on most
// iterations. Invariant: the cells before next_ hold no 0. Every step but an
// unwind only fills cells, so the search for an empty cell goes on from
// next_ until the next unwind starts it again from the first cell.
class CompletionWatch {
public:
    bool Complete(const Soduco& state)
    {
        while (next_ < 81 && state.values.cells[next_] != 0)
            ++next_;
        return next_ == 81;
    }
    void Unwound() { next_ = 0; }

private:
    int next_ = 0;
};

// The loop check: whether an iteration left the state as the previous one
// left it. That needs the direction to stay, and only a FORWARD iteration
// that does not guess keeps it (NEUTRAL turns FORWARD or BACKWARD, BACKWARD
// turns FORWARD or NEUTRAL, and every guess result changes it); such an
// iteration changes nothing before the solution check. So only it keeps a
// snapshot, as it begins. Invariant: while kept_ is true, snapshot_ is the
// state as the previous iteration left it.
class UnchangedCheck {
public:
    void Keep(const Soduco& state)
    {
        snapshot_ = state;
        kept_ = true;
    }
    // Whether the state equals the snapshot; the snapshot is then dropped.
    bool Unchanged(const Soduco& state)
    {
        const bool same = kept_ && state == snapshot_;
        kept_ = false;
        return same;
    }

private:
    Soduco snapshot_;
    bool kept_ = false;
};

// The working state as read from the grid: direction NEUTRAL, no cell tried,
// every cell text's number written straight into the cell.
Soduco ReadBoard(CellButtons& cells)
{
    Soduco state;
    state.direction = NEUTRAL;
    state.FillTryIndex(-1);
    state.n_solutions = 0;
    state.values = GridValues(cells);
    state.RebuildBoxValues();
    return state;
}

// One run of the command, from the board read to the outcome shown.
class SolveRun {
public:
    explicit SolveRun(DialogControls& dialog);
    // One iteration of the loop; false when the loop ends.
    bool Iterate();
    // The messages, the counters and the grid after the loop.
    void ShowOutcome();

private:
    void Deduce();
    void Advance();
    void StepBack();
    bool IsSolution();
    void CountSolution();
    void Stop(const char* text);

    DialogControls& dialog_;
    Control& message_;
    ShownGrid shown_;  // every cell text the loop writes goes through it
    Soduco state_;
    Soduco lastSolution_;
    // A value outside 0..9 can only come from the grid: every step writes a
    // digit into an empty cell or empties a cell it filled, and never touches
    // the others. So the range check has the answer it had at the start.
    const bool cellsInRange_;
    MaskedPassSet passes_;
    CompletionWatch completion_;
    UnchangedCheck unchanged_;
    int iteration_ = -1;
    bool running_ = true;
    bool error_ = false;
    bool cutOff_ = false;  // ended at the iteration limit
};

SolveRun::SolveRun(DialogControls& dialog)
    : dialog_(dialog),
      message_(dialog.Message()),
      shown_(dialog.Cells()),
      state_(ReadBoard(dialog.Cells())),
      cellsInRange_(state_.CellsInRange(0, 9) == 1),
      passes_(state_, cellsInRange_)
{
    state_.OpenDump();
    state_.DumpIteration(kDumpBeforeLoop);
}

bool SolveRun::Iterate()
{
    ++iteration_;
    state_.DumpIteration(iteration_);
    if (iteration_ == kIterationLimit) {
        message_.SetText(text::kTooManyTrials);
        cutOff_ = true;
        return false;
    }

    // A step back never completes the board: an unwind either empties the
    // guessed cell, or runs out with nothing to take back, and then the
    // complete board was counted the iteration before.
    bool steppedBack = false;
    switch (state_.direction) {
    case NEUTRAL:
        Deduce();
        break;
    case FORWARD:
        Advance();
        break;
    default:
        StepBack();
        steppedBack = true;
        break;
    }
    if (!steppedBack && IsSolution())
        CountSolution();

    if (unchanged_.Unchanged(state_) && iteration_ >= 2)
        Stop(text::kMainLoop);
    return running_;
}

// Sweeps of the three passes until a sweep makes no progress or meets a
// contradiction; then FORWARD, or BACKWARD after a contradiction.
void SolveRun::Deduce()
{
    CellButtons& cells = shown_.Cells();
    bool progress = false;
    bool contradiction = false;
    do {
        const int columns = passes_.ColumnBands(cells, state_);
        const int rows = columns == kPassContradiction ? -1 : passes_.RowBands(cells, state_);
        contradiction = columns == kPassContradiction || rows == kPassContradiction;
        const int singles = contradiction ? -1 : passes_.SingleCandidates(cells, state_);
        progress = columns == kPassProgress || rows == kPassProgress || singles == kPassProgress;
    } while (progress && !contradiction);
    state_.direction = contradiction ? BACKWARD : FORWARD;
}

// A guess at the first empty cell; a bad board or a complete one (which has
// a collision, or it would have been counted) keeps the direction.
void SolveRun::Advance()
{
    if (!cellsInRange_ || completion_.Complete(state_)) {
        unchanged_.Keep(state_);
        if (!cellsInRange_)
            Stop(text::kBadSoduco);
        else
            message_.SetText(text::kBadCellDuringSearch);
        return;
    }
    switch (passes_.Guess(message_, shown_.Cells(), state_)) {
    case kGuessPlaced:
        state_.direction = NEUTRAL;
        break;
    case kGuessExhausted:
        state_.direction = BACKWARD;
        break;
    default:
        Stop(text::kIllNiple);
        state_.direction = NEUTRAL;
        break;
    }
}

// Back to the last guess, the grid redrawn to show the unwound board.
void SolveRun::StepBack()
{
    message_.SetText(kOneCellAlreadyExists);
    const int unwound = passes_.Unwind(state_);
    completion_.Unwound();
    if (unwound == 1) {
        message_.SetText(text::kNoSolutionEmptyStack);
        running_ = false;
        state_.direction = NEUTRAL;
        return;
    }
    shown_.Show(state_);
    state_.direction = FORWARD;
}

// Only a board of digits is a solution: a marker or a number above 9 read
// from the grid neither is empty nor ever collides.
bool SolveRun::IsSolution()
{
    return cellsInRange_ && completion_.Complete(state_) && state_.CheckCollisions() != 2;
}

// Counts the board and goes backward for the next one, up to the limit.
void SolveRun::CountSolution()
{
    state_.DumpIteration(kDumpSolution);
    ++state_.n_solutions;
    lastSolution_ = state_;
    if (state_.n_solutions > kSolutionLimit)
        running_ = false;
    else
        state_.direction = BACKWARD;
}

// An error that ends the loop.
void SolveRun::Stop(const char* text)
{
    message_.SetText(text);
    error_ = true;
    running_ = false;
}

void SolveRun::ShowOutcome()
{
    // After a cut-off the count is only a lower bound: the message box keeps
    // the limit's text instead of claiming the search finished.
    if (!cutOff_) {
        if (state_.CheckCollisions() == 2 && !error_)
            message_.SetText(text::kSearchEndedInCollision);
        else if (completion_.Complete(state_))
            message_.SetText(text::kFinished);
    }
    if (!error_ || state_.n_solutions >= 1)
        CheckGrid(dialog_);
    state_.CloseDump();
    dialog_.Solutions().SetText(std::to_string(state_.n_solutions));
    dialog_.Solutions().Refresh();
    if (state_.n_solutions >= 1) {
        if (!cutOff_)
            message_.SetText(text::kFinished);
        dialog_.FilledCells().SetText("81");
        WriteGrid(lastSolution_.values, dialog_.Cells());
    }
    // The grid check reports a board that itself repeats a digit; after a
    // cut-off the limit still has the last word.
    if (cutOff_)
        message_.SetText(text::kTooManyTrials);
}

}  // namespace

void Solve(DialogControls& dialog)
{
    SolveRun run(dialog);
    while (run.Iterate()) {
    }
    run.ShowOutcome();
}
