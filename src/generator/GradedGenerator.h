// The graded generator: from a seed, a level or a range of scores, and a
// symmetry, a puzzle with exactly one solution that the logical solver rates
// as asked, its givens in the symmetry, and minimal unless asked otherwise.
// The whole search draws from the calling thread's sequence of the program's
// random generator, seeded from the seed alone, so the same seed and options
// give the same puzzle on any machine and any number of threads.
#pragma once

#include <chrono>

#include "generator/Symmetry.h"
#include "logic/Rating.h"
#include "logic/SeRating.h"
#include "model/Luach.h"

// What the puzzle must be rated: a level, or a score in tenths (both ends in).
struct GradeTarget {
    bool byScore = false;
    bool bySe = false;  // minTenths-maxTenths is a range of Sudoku Explainer's ER

    Level level = Level::Easy;
    int minTenths = 0;
    int maxTenths = 0;
};

// The search gives up after this many grids by default; only a target that
// no puzzle can meet comes near it.
constexpr int kMostGradedGrids = 20000;

struct GradedRequest {
    int seed = 0;
    GradeTarget target;
    Symmetry symmetry = Symmetry::Rotate180;
    // Minimal: no orbit of givens (with no symmetry, no given) can be cleared
    // without a second solution. Otherwise every orbit whose clearing keeps
    // one solution would make the puzzle harder than asked.
    bool minimal = true;
    int mostGrids = kMostGradedGrids;
    // The search gives up (found false) once a grid begins after this.
    std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
};

struct GradedPuzzle {
    bool found = false;  // false only when the search gave up (after mostGrids grids, or its deadline)
    Luach puzzle;
    Rating rating;       // RatePuzzle's rating of puzzle
    SeRating se;         // RateSe's rating of puzzle, for a target by ER
    int grids = 0;       // complete grids the search started from
    int moves = 0;       // moves from one minimal puzzle to a neighbour, over all grids
};

// Whether a rating meets the target. A level that the ladder has no rung for
// yet is met by Beyond (so that the level can be asked for before its rungs
// exist); the rating itself still says Beyond.
bool MeetsTarget(const Rating& rating, const GradeTarget& target);

// Whether some rung's weight can meet the target (a level: always).
bool TargetReachable(const GradeTarget& target);

GradedPuzzle GenerateGraded(const GradedRequest& request);
