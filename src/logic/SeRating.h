// The Sudoku Explainer 1.2.1 rating of a puzzle: ER, EP and ED in tenths
// (the hardest step of the path; the hardest up to the first step that
// places a digit; the first step) and the technique that gave the ER. The
// path takes at each step the hint Sudoku Explainer would take. A puzzle
// its techniques cannot finish has ER 20.0.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "logic/Step.h"
#include "model/Luach.h"

struct SeRating {
    enum class Outcome { Rated, NoSolution, NotUnique, Cancelled };
    Outcome outcome = Outcome::NoSolution;
    int erTenths = 0;     // 200 when the techniques could not finish the puzzle
    int epTenths = 0;
    int edTenths = 0;
    std::string hardest;  // the technique of the ER, in Sudoku Explainer's words ("" when none)
    int steps = 0;
};

// One step of the path: its rating, its technique and what it changes.
struct SeStep {
    int tenths = 0;
    std::string name;
    std::vector<CellDigit> eliminations;
    CellDigit placement{-1, 0};  // cell -1 when the step places nothing
};

// Rates a board of values 0..9 (0 empty) with exactly one solution; other
// boards give NoSolution or NotUnique. Thread-safe.
SeRating RateSe(const Luach& board);
// The same, with path (when given) filled with the steps; cancel (when
// given) is polled between and inside the steps and stops the rating with
// Cancelled once it is true.
SeRating RateSe(const Luach& board, std::vector<SeStep>* path, const std::atomic<bool>* cancel);

// The rating, given up at the first step rated above mostTenths: the ER is
// then that step's rating (so above mostTenths), the rest as far as the
// path went. For a search that needs to know only whether a puzzle is too
// hard; a puzzle of ER up to mostTenths is rated in full, as RateSe does.
SeRating RateSeUpTo(const Luach& board, int mostTenths);

// "ER 7.2/1.2/1.2" for a rating; the three in tenths shown with one decimal.
std::string SeTripleText(const SeRating& rating);

// "r1c5<>3, r2c5<>3" or "r4c4=7" and the eliminations: a step's changes.
std::string SeStepText(const SeStep& step);
