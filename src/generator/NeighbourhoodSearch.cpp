/*
 * Carries the state of a search from round to round: the pool, a cache of grades and the keys
 * already reported. Round copies the pool, hands numbered steps to the caller's parallel loop and
 * then feeds the results to TakeIn in step order. RunStep reads the shared state and writes only
 * its own result, so it takes no lock; TakeIn changes that state and must therefore wait until the
 * parallel loop has returned.
 */
#include "generator/NeighbourhoodSearch.h"

#include <algorithm>

#include "generator/GradedGenerator.h"
#include "model/Random.h"

namespace {

constexpr size_t kMostKnown = 1u << 20;

unsigned long long Mixed(unsigned long long x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

unsigned int StepSeed(unsigned long long runSeed, long long step)
{
    // Mixing the run seed first keeps runs apart: with a bare xor, seed 1 at step 2 and seed 2 at
    // step 1 would both mix 3.
    return static_cast<unsigned int>(Mixed(Mixed(runSeed) ^ static_cast<unsigned long long>(step)));
}

long long SearchRoundSteps(int round)
{
    constexpr long long kFirst = 512;
    constexpr int kDoublings = 4;
    // Rounds 0 to 4 give 512, 1024, 2048, 4096 and 8192 steps, later ones 8192; round must not be
    // negative.
    return kFirst << (round < kDoublings ? round : kDoublings);
}

int StartSeed(unsigned long long runSeed, int index)
{
    // Start 0 takes step -1 and start 1 step -2, apart from the search's own steps, which count
    // from 1; the mask keeps the seed non-negative.
    return static_cast<int>(StepSeed(runSeed, -1 - static_cast<long long>(index)) & 0x7FFFFFFFu);
}

bool MadeStart(unsigned long long runSeed, int index, Symmetry symmetry, SearchStart& start)
{
    GradedRequest request;
    request.seed = StartSeed(runSeed, index);
    request.target.level = Level::Diabolical;
    request.symmetry = symmetry;
    const GradedPuzzle made = GenerateGraded(request);
    start.puzzle = made.puzzle;
    start.origin = request.seed;
    return made.found;
}

NeighbourhoodSearch::NeighbourhoodSearch(const SearchSettings& settings, GradeFunction grade,
                                         const std::vector<SearchStart>& starts)
    : settings_(settings), grade_(std::move(grade)), pool_(settings.poolSize)
{
    for (const SearchStart& start : starts) {
        PoolEntry entry;
        entry.puzzle = start.puzzle;
        entry.key = PuzzleKey(start.puzzle);
        entry.origin = start.origin;
        // Entered before grading, so that even a start that cannot be graded never comes back as a
        // find.
        reported_.insert(entry.key);
        if (grade_(start.puzzle, entry.grade))
            pool_.Offer(entry);
    }
}

void NeighbourhoodSearch::RunStep(long long step, const std::vector<PoolEntry>& from, StepResult& result) const
{
    SeedRandom(StepSeed(settings_.seed, step));
    // The lower of two drawn places: the better puzzles are moved from more often.
    const int n = static_cast<int>(from.size());
    const int place = std::min(IndexFromDraw(n, NextRandom()), IndexFromDraw(n, NextRandom()));
    const PoolEntry& base = from[static_cast<size_t>(place)];
    result.origin = base.origin;
    result.moved = MoveToNeighbour(base.puzzle, settings_.move, result.puzzle);
    if (!result.moved)
        return;
    result.key = PuzzleKey(result.puzzle);
    const auto known = known_.find(result.key);
    if (known != known_.end()) {
        result.graded = known->second.first;
        result.grade = known->second.second;
        return;
    }
    result.graded = grade_(result.puzzle, result.grade);
}

void NeighbourhoodSearch::TakeIn(const StepResult& result, long long step, std::vector<SearchFind>& finds)
{
    if (!result.moved)
        return;
    if (known_.size() >= kMostKnown)
        known_.clear();
    // Two steps of a round may grade the same puzzle; the second emplace inserts nothing, so
    // graded_ does not rise again.
    if (known_.emplace(result.key, std::make_pair(result.graded, result.grade)).second && result.graded)
        ++graded_;
    if (!result.graded)
        return;
    // The ER test comes first, so a puzzle below minEr is not marked as reported. reported_
    // outlives a clearing of known_, so no find repeats.
    if (result.grade.er >= settings_.minEr && reported_.insert(result.key).second)
        finds.push_back({result.puzzle, result.grade, result.origin, step});
    PoolEntry entry;
    entry.puzzle = result.puzzle;
    entry.key = result.key;
    entry.grade = result.grade;
    entry.origin = result.origin;
    pool_.Offer(entry);
}

long long NeighbourhoodSearch::Round(long long steps, const ParallelFor& parallel, const std::function<bool()>& stop,
                                     std::vector<SearchFind>& finds)
{
    if (steps <= 0 || !HasPool())
        return 0;
    const std::vector<PoolEntry> from = pool_.Entries();
    std::vector<StepResult> results(static_cast<size_t>(steps));
    const long long first = stepsDone_ + 1;
    parallel(steps, [&](long long i) {
        if (stop())
            return;
        RunStep(first + i, from, results[static_cast<size_t>(i)]);
        results[static_cast<size_t>(i)].done = true;
    });
    long long taken = 0;
    // If results 0 to 299 and 301 are done but 300 is not, 300 steps are taken; result 301 is
    // dropped and its step number comes up again in the next round.
    while (taken < steps && results[static_cast<size_t>(taken)].done) {
        TakeIn(results[static_cast<size_t>(taken)], first + taken, finds);
        ++taken;
    }
    stepsDone_ += taken;
    return taken;
}
