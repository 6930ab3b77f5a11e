// The neighbourhood search for hard puzzles: from a pool of the best found
// so far, each step draws a puzzle of the pool, makes one {-n+m} move from
// it and grades what the move gives. Steps go in rounds: every step of a
// round works from the pool as it stood when the round began, and the
// round's results are taken into the pool in step order when it ends. A
// step's draws come from the run's seed and the step's number alone, so the
// same seed, starts and settings give the same finds in the same order
// however many threads share the steps of a round and in whatever order
// they run them.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "generator/NeighbourMove.h"
#include "generator/SearchPool.h"

// Grades a puzzle with exactly one solution: true with grade set, false when
// it cannot be graded. Called on several threads at once.
using GradeFunction = std::function<bool(const Luach& puzzle, PuzzleGrade& grade)>;

// Runs body(0) .. body(n - 1), each once, on any threads in any order, and
// returns when all have returned.
using ParallelFor = std::function<void(long long n, const std::function<void(long long)>& body)>;

struct SearchSettings {
    unsigned long long seed = 0;
    NeighbourMove move;
    size_t poolSize = 100;
    int minEr = 0;  // a find is a new puzzle of at least this ER (tenths)
};

struct SearchStart {
    Luach puzzle;  // exactly one solution
    long long origin = 0;
};

// A new puzzle of ER minEr or more, first met at step (from 1, over the run).
struct SearchFind {
    Luach puzzle;
    PuzzleGrade grade;
    long long origin = 0;
    long long step = 0;
};

class NeighbourhoodSearch {
public:
    // Grades the starts (on one thread); those that cannot be graded stay out.
    NeighbourhoodSearch(const SearchSettings& settings, GradeFunction grade, const std::vector<SearchStart>& starts);

    // False when no start could be graded: nothing to move from.
    bool HasPool() const { return !pool_.Entries().empty(); }

    // One round of up to steps steps. stop is asked before each step; once
    // it says true, no further step begins, and the round ends at the first
    // step not done, so that what it gives is what an unstopped run gives up
    // to there. Appends the round's finds in step order; returns the number
    // of steps the round took.
    long long Round(long long steps, const ParallelFor& parallel, const std::function<bool()>& stop,
                    std::vector<SearchFind>& finds);

    long long StepsDone() const { return stepsDone_; }
    long long Graded() const { return graded_; }
    const SearchPool& Pool() const { return pool_; }

private:
    struct StepResult {
        bool done = false;
        bool moved = false;
        bool graded = false;
        Luach puzzle;
        std::string key;
        PuzzleGrade grade;
        long long origin = 0;
    };
    void RunStep(long long step, const std::vector<PoolEntry>& from, StepResult& result) const;
    void TakeIn(const StepResult& result, long long step, std::vector<SearchFind>& finds);

    SearchSettings settings_;
    GradeFunction grade_;
    SearchPool pool_;
    // Grades of the puzzles met in earlier rounds (false: not gradeable), so
    // that a puzzle met again is not graded again; cleared when it grows
    // large, which changes only the time a run takes.
    std::unordered_map<std::string, std::pair<bool, PuzzleGrade>> known_;
    std::unordered_set<std::string> reported_;  // the starts and the finds
    long long stepsDone_ = 0;
    long long graded_ = 0;
};

// The steps of round number round (from 0) of a run: the first rounds
// short, so that the pool soon takes in what they found while it climbs
// from the starts; later ones long (8192), so that a round's slowest
// ratings keep few threads waiting at its end.
long long SearchRoundSteps(int round);

// The seed of the program's random generator for one step of a run.
unsigned int StepSeed(unsigned long long runSeed, long long step);

// The seed from which the graded generator makes start number index of a
// run (from 0), a Diabolical puzzle: generate --level diabolical makes it.
int StartSeed(unsigned long long runSeed, int index);
// That start, with the seed as its origin; false when the generator gave up.
bool MadeStart(unsigned long long runSeed, int index, Symmetry symmetry, SearchStart& start);
