// The deduction passes a solve runs: those on one set of board masks, kept
// from pass to pass, and the guess step's candidates by bits. The plain
// passes (DeductionPasses.h) and the plain candidate list are what they
// are held to, pass by pass, in the tests and the solve fuzz target. Every
// change that the solve loop makes to its state goes through them.
#pragma once

#include "controls/Controls.h"
#include "solver/BoardMasks.h"
#include "solver/GuessStep.h"
#include "solver/MaskedPasses.h"
#include "solver/Soduco.h"

// The passes on one set of board masks, kept from pass to pass and from one
// NEUTRAL iteration to the next. Invariant: while current_ is true, masks_
// are the masks of the state's board, provided that every change to the
// state goes through this object. A pass and a guess keep them in step; so
// does an unwind, on a board of digits where no digit repeats (then each
// digit emptied stood once in its groups); on any other board an unwind
// leaves them to be rebuilt at the next pass.
class MaskedPassSet {
public:
    // digitsOnly: every cell holds 0..9 (the box mirror follows the cells).
    MaskedPassSet(const Soduco& state, bool digitsOnly)
        : masks_(state, digitsOnly), digitsOnly_(digitsOnly), unrepeated_(digitsOnly && state.CheckCollisions() == 0)
    {
    }

    int ColumnBands(CellButtons& cells, Soduco& state) { return CrossHatchColumnBands(cells, state, Current(state)); }
    int RowBands(CellButtons& cells, Soduco& state) { return CrossHatchRowBands(cells, state, Current(state)); }
    int SingleCandidates(CellButtons& cells, Soduco& state) { return FillSingleCandidates(cells, state, Current(state)); }
    // With current masks, the first empty cell and its candidates are read
    // from them rather than from the cells.
    int Guess(Control& message, CellButtons& cells, Soduco& state)
    {
        int result;
        int r = 0;
        while (current_ && r < 8 && masks_.emptyInRow[r] == 0)
            ++r;
        if (current_ && masks_.emptyInRow[r] != 0) {
            const int c = __builtin_ctz(masks_.emptyInRow[r]);
            result = GuessAt(message, cells, state, r, c, DigitList(masks_.Candidates(r, c)));
        } else {
            result = GuessStep(message, cells, state, GuessCandidatesByBits);
        }
        if (result == kGuessPlaced) {
            const Element& guess = state.elements[state.iptElements];
            const int d = state.values.At(guess.row, guess.col);
            if (d >= 1 && d <= 9)
                masks_.Place(guess.row, guess.col, d);
            else
                current_ = false;
        }
        return result;
    }
    int Unwind(Soduco& state)
    {
        if (!current_ || !unrepeated_) {
            current_ = false;
            return state.Unwind();
        }
        // Every pass and guess keeps the digits unrepeated, so each digit
        // the unwind empties leaves its groups.
        bool exact = true;
        const int result = state.UnwindWith([&](int row, int col, int value) {
            if (value >= 1 && value <= 9)
                masks_.Remove(row, col, value);
            else if (value != 0)
                exact = false;
        });
        current_ = exact;
        return result;
    }

    // The masks as the passes see them; nullptr while they wait to be rebuilt.
    const BoardMasks* CurrentMasks() const { return current_ ? &masks_ : nullptr; }

private:
    BoardMasks& Current(const Soduco& state)
    {
        if (!current_)
            masks_ = BoardMasks(state, digitsOnly_);
        current_ = true;
        return masks_;
    }

    BoardMasks masks_;
    bool digitsOnly_;
    bool unrepeated_;  // a board of digits where no digit repeats in a row, column or box
    bool current_ = true;
};
