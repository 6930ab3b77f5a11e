// The "GO - Solve" command: one loop of iterations over a working state,
// each moving NEUTRAL (deduction sweeps), FORWARD (a guess) or BACKWARD (an
// unwind to the last guess). Complete collision-free boards are counted and
// the search goes backward for more, up to 1008 of them. The loop also ends
// at iteration 20003, on an iteration that changed nothing, when the stack
// runs out, and on a bad board. Every iteration is traced.
#include "commands/Solve.h"

#include <string>

#include "solver/DeductionPasses.h"
#include "solver/GuessStep.h"
#include "solver/Soduco.h"
#include "commands/Grid.h"

namespace {

constexpr int kBoxRows = 3;
constexpr int kBoxCols = 3;
constexpr int kIterationLimit = 20003;
constexpr int kSolutionLimit = 1007;  // stop once the count exceeds it
constexpr int kDumpBeforeLoop = -1;
constexpr int kDumpSolution = -999;

constexpr char kTooManyTrials[] = "Err.No.5: Too many trials.>10";
// Shown on every step back: made once, not once a step (it is too long for
// a string's inline buffer, so each temporary cost an allocation).
const std::string kOneCellAlreadyExists = "Warn.No.4: one cell already exists.";

// Whether the board is complete (CountEmptyCells is 0), asked on most
// iterations. Every step but an unwind only fills cells, so the cells before
// the first empty cell found stay filled until the next unwind, and the
// search for an empty cell can go on from there.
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
    int next_ = 0;  // cells before it hold no 0
};

// The board masks that the passes share, kept from one NEUTRAL iteration to
// the next while the board only gains the guesses placed in between; after
// an unwind they are built afresh. Building them on every NEUTRAL iteration
// was a tenth of a solve, and nearly half of those iterations follow a guess
// without an unwind.
class SweepMasks {
public:
    // digitsOnly: every cell holds 0..9 (the box mirror follows the cells).
    SweepMasks(const Soduco& state, bool digitsOnly) : masks_(state, digitsOnly), digitsOnly_(digitsOnly) {}

    // The masks of the board as it stands, with no cell marked.
    BoardMasks& Current(const Soduco& state)
    {
        if (!current_)
            masks_ = BoardMasks(state, digitsOnly_);
        current_ = true;
        masks_.marked.Set(-1, -1, -1);
        return masks_;
    }
    // Digit d was written into the empty cell (r, c).
    void Placed(int r, int c, int d)
    {
        if (d >= 1 && d <= 9)
            masks_.Place(r, c, d);
        else
            current_ = false;
    }
    void Unwound() { current_ = false; }

private:
    BoardMasks masks_;
    bool digitsOnly_;
    bool current_ = true;
};

// Sweeps of the three passes until a sweep makes no progress or meets a
// contradiction; the direction that follows: FORWARD, or BACKWARD after a
// contradiction, whose marked cell goes to marked.
int DeductionSweeps(CellButtons& cells, Soduco& state, BoardMasks& masks, Element& marked)
{
    bool progress = false;
    bool contradiction = false;
    do {
        const int columns = CrossHatchColumnBands(cells, state, masks);
        const int rows = columns == kPassContradiction ? -1 : CrossHatchRowBands(cells, state, masks);
        contradiction = columns == kPassContradiction || rows == kPassContradiction;
        const int singles = contradiction ? -1 : FillSingleCandidates(cells, state, kBoxRows, kBoxCols, masks);
        progress = columns == kPassProgress || rows == kPassProgress || singles == kPassProgress;
    } while (progress && !contradiction);
    marked = masks.marked;
    return contradiction ? BACKWARD : FORWARD;
}

// The redraw after each unwind, so that the grid shows the unwound board.
// After the first full redraw, every text written shows the digit placed in
// its cell, so the grid can differ from the state only in the cells that the
// unwinds emptied (their entries stay in the stack above the top, retired)
// and in a cell a pass marked. Redrawing only those leaves every text as a
// full redraw would; a full one cost more than the rest of a step back.
class GridRedraw {
public:
    // The cell a band pass marked (none when row is -1).
    void Marked(const Element& cell)
    {
        if (cell.row >= 0)
            marked_ = cell;
    }

    // After an Unwind that returned 0; topBefore was iptElements before it.
    void Redraw(const Soduco& state, int topBefore, CellButtons& cells)
    {
        if (!full_) {
            // The first one also replaces the texts read at the start (" 5").
            ShowState(state, cells);
            full_ = true;
        } else {
            for (int i = state.iptElements + 1; i <= topBefore; ++i) {
                const Element& retired = state.elements[i];
                if (retired.row >= 0 && retired.col >= 0)
                    Show(state, retired.row, retired.col, cells);
            }
            if (marked_.row >= 0)
                Show(state, marked_.row, marked_.col, cells);
        }
        marked_.Set(-1, -1, -1);
    }

private:
    static void Show(const Soduco& state, int r, int c, CellButtons& cells)
    {
        const int v = state.values.At(r, c);
        cells.At(r, c).SetText(v >= 0 && v <= 9 ? DigitText(v) : std::to_string(v));
    }

    bool full_ = false;
    Element marked_{-1, -1, -1};
};

}  // namespace

void Solve(DialogControls& dialog)
{
    Control& message = dialog.Message();
    CellButtons& cells = dialog.Cells();

    Soduco state;
    Soduco snapshot;  // the working state as an iteration began
    Soduco lastSolution;

    state.direction = NEUTRAL;
    state.FillTryIndex(-1);
    state.n_solutions = 0;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            state.values.At(r, c) = CellValue(cells.At(r, c).GetText());
    }
    state.RebuildBoxValues();
    state.OpenDump();
    state.DumpIteration(kDumpBeforeLoop);

    // A value outside 0..9 can only come from the grid: every step writes
    // a digit into an empty cell or empties a cell it filled, and never
    // touches the others. So the range check before each guess has the
    // answer it had at the start.
    const bool cellsInRange = state.CellsInRange(0, 9) == 1;
    SweepMasks masks(state, cellsInRange);
    GridRedraw redraw;
    CompletionWatch completion;
    int iteration = -1;
    bool running = true;
    bool error = false;
    bool cutOff = false;  // ended at the iteration limit
    while (running) {
        ++iteration;
        state.DumpIteration(iteration);
        if (iteration == kIterationLimit) {
            message.SetText(kTooManyTrials);
            cutOff = true;
            break;
        }

        // The loop check below compares the state with the one the previous
        // iteration left. Equality needs the direction to stay, and only a
        // FORWARD iteration that does not guess keeps it: NEUTRAL turns
        // FORWARD or BACKWARD, BACKWARD turns FORWARD or NEUTRAL, and every
        // guess step result changes it. Only such an iteration keeps a
        // snapshot, which spares a copy of the state on nearly every iteration.
        bool mayBeUnchanged = false;
        bool mayBeComplete = true;  // false once an unwind has emptied a cell
        bool exhausted = false;     // this iteration's Unwind ran out
        switch (state.direction) {
        case NEUTRAL: {
            Element marked;
            state.direction = DeductionSweeps(cells, state, masks.Current(state), marked);
            redraw.Marked(marked);
            break;
        }
        case FORWARD:
            if (!cellsInRange || completion.Complete(state)) {
                snapshot = state;
                mayBeUnchanged = true;
                if (!cellsInRange) {
                    message.SetText("Err.No.10: Bad Soduco");
                    running = false;
                    error = true;
                } else {
                    message.SetText("Warn.No.12: ");
                }
                break;
            }
            switch (GuessStep(message, cells, state, kBoxRows, kBoxCols)) {
            case kGuessPlaced: {
                const Element& guess = state.elements[state.iptElements];
                masks.Placed(guess.row, guess.col, state.values.At(guess.row, guess.col));
                state.direction = NEUTRAL;
                break;
            }
            case kGuessExhausted:
                state.direction = BACKWARD;
                break;
            default:
                message.SetText("Err.No.11: Ill. Niple ");
                running = false;
                error = true;
                state.direction = NEUTRAL;
                break;
            }
            break;
        default: {  // BACKWARD
            message.SetText(kOneCellAlreadyExists);
            const int topBefore = state.iptElements;
            const int unwound = state.Unwind();
            completion.Unwound();
            masks.Unwound();
            if (unwound == 1) {
                message.SetText("Err.No.6: No solution- Empty stack.");
                exhausted = true;
                running = false;
                state.direction = NEUTRAL;
            } else {
                redraw.Redraw(state, topBefore, cells);
                state.direction = FORWARD;
                mayBeComplete = false;  // the guess taken back left its cell empty
            }
            break;
        }
        }

        // A board completed in this iteration is counted here, whichever
        // direction completed it. Only a board of digits is a solution: a
        // marker or a number above 9 read from the grid neither is empty nor
        // ever collides. An unwind that ran out with the board complete had
        // nothing to take back (a full grid given as the puzzle), so that
        // board was counted the iteration before.
        if (!exhausted && mayBeComplete && cellsInRange && completion.Complete(state) && state.CheckCollisions() != 2) {
            state.DumpIteration(kDumpSolution);
            ++state.n_solutions;
            lastSolution = state;
            if (state.n_solutions > kSolutionLimit)
                running = false;
            else
                state.direction = BACKWARD;
        }

        // An iteration that changed nothing.
        if (iteration >= 2 && mayBeUnchanged && state == snapshot) {
            message.SetText("Err.No.13: main-Loop ");
            error = true;
            running = false;
        }
    }

    // After a cut-off the count is only a lower bound: the message box keeps
    // the limit's text instead of claiming the search finished.
    if (!cutOff) {
        if (state.CheckCollisions() == 2 && !error)
            message.SetText("Err.No.9: Un-defined Board Numbers-Collision.");
        else if (completion.Complete(state))
            message.SetText("Finished");
    }
    if (!error || state.n_solutions >= 1)
        CheckGrid(dialog);
    state.CloseDump();
    dialog.Solutions().SetText(std::to_string(state.n_solutions));
    dialog.Solutions().Refresh();
    if (state.n_solutions >= 1) {
        if (!cutOff)
            message.SetText("Finished");
        dialog.FilledCells().SetText("81");
        ShowState(lastSolution, cells);
    }
    // The grid check reports a board that itself repeats a digit; after a
    // cut-off the limit still has the last word.
    if (cutOff)
        message.SetText(kTooManyTrials);
}
