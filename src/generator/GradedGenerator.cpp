// The search. Every grid is first carved to a minimal puzzle by its orbits in
// a drawn order (without a minimal puzzle, to one where each further orbit
// would break uniqueness or the ceiling). A puzzle not yet as asked is then
// moved: a few cleared orbits are given back and the puzzle carved again,
// the old givens first, so that other orbits fall away; a move is kept when
// it comes no farther from the target. Ratings run under the target's
// ceiling, so a puzzle that grows too hard costs no more than the rungs
// below. After a number of moves without success the search takes a new
// grid from the same sequence. A level is aimed at one of its scores,
// drawn first from the sequence, so that a level's puzzles spread over it:
// the search walks towards that score, and when a few grids have not met
// it, takes the puzzle of the level that came nearest (or, when none was
// of the level, goes on for any score of it).
#include "generator/GradedGenerator.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "generator/OrbitCarving.h"
#include "generator/SolutionGrid.h"
#include "logic/Ladder.h"
#include "model/Random.h"

namespace {

constexpr int kMovesPerGrid = 10;
// While aiming at a level's drawn score: its rarer scores lie farther from
// where carving lands.
constexpr int kAimedMovesPerGrid = 60;
// Grids walked towards a level's drawn score before the nearest puzzle of
// the level will do.
constexpr int kAimedGrids = 8;
constexpr int kLevelSpan = 1000;  // a level's keys: level * kLevelSpan + score

// Spreads nearby seeds over the generator's whole state: the generator's
// first draws for seeds 1 and 2 are nearly the same.
unsigned int ScrambledSeed(int seed)
{
    unsigned int x = static_cast<unsigned int>(seed);
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The hardest level a puzzle meeting the target can have.
Level CeilingOf(const GradeTarget& target)
{
    if (target.bySe)
        return Level::Beyond;
    if (!target.byScore)
        return target.level;
    if (target.maxTenths >= WeightOf(Technique::Search))
        return Level::Beyond;
    Level ceiling = Level::Easy;
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    for (int i = 0; i < count; ++i) {
        if (WeightOf(rungs[i].technique) <= target.maxTenths && LevelOf(rungs[i].technique) > ceiling)
            ceiling = LevelOf(rungs[i].technique);
    }
    return ceiling;
}

// Where a rating stands on the scale of difficulty: by level, then score,
// as the hardest step is chosen; above every key when the puzzle was harder
// than the ceiling.
int KeyOf(bool rated, const Rating& rating)
{
    if (!rated)
        return INT_MAX;
    return static_cast<int>(rating.level) * kLevelSpan + rating.scoreTenths;
}

int KeyOf(Technique technique)
{
    return static_cast<int>(LevelOf(technique)) * kLevelSpan + WeightOf(technique);
}

struct KeyRange {
    int low = 0;
    int high = 0;
};

// The keys that meet the target: a level's span (up to Beyond's when the
// ladder has no rung of the level), or the key of each technique whose
// weight lies in the range of scores.
std::vector<KeyRange> RangesOf(const GradeTarget& target)
{
    std::vector<KeyRange> ranges;
    if (!target.byScore) {
        const int level = static_cast<int>(target.level);
        ranges.push_back({level * kLevelSpan, level * kLevelSpan + kLevelSpan - 1});
        return ranges;
    }
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    for (int i = 0; i <= count; ++i) {
        const Technique technique = i < count ? rungs[i].technique : Technique::Search;
        const int weight = WeightOf(technique);
        if (target.minTenths <= weight && weight <= target.maxTenths)
            ranges.push_back({KeyOf(technique), KeyOf(technique)});
    }
    return ranges;
}

// The keys of a level's scores, each once, from the lowest: one for every
// weight its rungs have.
std::vector<int> LevelKeys(Level level)
{
    std::vector<int> keys;
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    for (int i = 0; i < count; ++i) {
        if (LevelOf(rungs[i].technique) == level)
            keys.push_back(KeyOf(rungs[i].technique));
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

long long DistanceOf(int key, const std::vector<KeyRange>& ranges)
{
    long long nearest = LLONG_MAX;
    for (const KeyRange& range : ranges) {
        long long distance = 0;
        if (key < range.low)
            distance = static_cast<long long>(range.low) - key;
        else if (key > range.high)
            distance = static_cast<long long>(key) - range.high;
        if (distance < nearest)
            nearest = distance;
    }
    return nearest;
}

class Search {
public:
    explicit Search(const GradedRequest& request)
        : request_(request), ceiling_(CeilingOf(request.target)), ranges_(RangesOf(request.target)),
          orbits_(OrbitsOf(request.symmetry))
    {
    }

    GradedPuzzle Run()
    {
        GradedPuzzle result;
        const std::vector<KeyRange> level = ranges_;
        const std::vector<int> keys = request_.target.byScore ? std::vector<int>() : LevelKeys(request_.target.level);
        if (!keys.empty()) {
            const int aim = keys[static_cast<size_t>(IndexFromDraw(static_cast<int>(keys.size()), NextRandom()))];
            ranges_ = {{aim, aim}};
            nearest_.level = level;
        }
        while (result.grids < request_.mostGrids && std::chrono::steady_clock::now() <= request_.deadline) {
            ++result.grids;
            if (FromNewGrid(result))
                return result;
            if (!nearest_.level.empty() && result.grids >= kAimedGrids) {
                // The drawn score was not met: the nearest of the level, else
                // any score of it.
                if (nearest_.found && Confirm(nearest_.puzzle, result))
                    return result;
                ranges_ = level;
                nearest_.level.clear();
            }
        }
        return result;
    }

private:
    // While a level is aimed at one of its scores: the puzzle of the level
    // nearest to it so far.
    struct Nearest {
        std::vector<KeyRange> level;  // the level's keys; empty when not aiming
        bool found = false;
        long long distance = LLONG_MAX;
        Luach puzzle;
    };

    void Remember(const Luach& puzzle, bool rated, const Rating& rating, long long distance)
    {
        if (nearest_.level.empty() || !rated || DistanceOf(KeyOf(rated, rating), nearest_.level) != 0 ||
            distance >= nearest_.distance)
            return;
        nearest_.found = true;
        nearest_.distance = distance;
        nearest_.puzzle = puzzle;
    }

    bool FromNewGrid(GradedPuzzle& result)
    {
        grid_ = RandomSolutionGrid();
        Luach puzzle = grid_;
        std::vector<int> order = AllOrbits();
        ShuffleWithDraws(order.data(), static_cast<int>(order.size()));
        Carve(puzzle, order);
        Rating rating;
        long long distance = Evaluate(puzzle, rating);
        for (int move = 0;; ++move) {
            if (distance == 0 && Confirm(puzzle, result))
                return true;
            if (move == (nearest_.level.empty() ? kMovesPerGrid : kAimedMovesPerGrid))
                return false;
            Luach moved = Moved(puzzle);
            ++result.moves;
            Rating movedRating;
            const long long movedDistance = Evaluate(moved, movedRating);
            if (movedDistance <= distance) {
                puzzle = moved;
                distance = movedDistance;
            }
        }
    }

    std::vector<int> AllOrbits() const
    {
        std::vector<int> order(orbits_.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        return order;
    }

    void Carve(Luach& puzzle, const std::vector<int>& order) const
    {
        if (request_.minimal) {
            CarveOrbits(puzzle, request_.symmetry, order);
            return;
        }
        const Level ceiling = ceiling_;
        const GradeTarget& target = request_.target;
        if (target.bySe) {
            const CarveTest notHarderSe = [&target](const Luach& trial) {
                return RateSeUpTo(trial, target.maxTenths).erTenths <= target.maxTenths;
            };
            while (CarveOrbits(puzzle, request_.symmetry, order, notHarderSe) > 0) {
            }
            return;
        }
        const CarveTest notHarder = [ceiling, &target](const Luach& trial) {
            Rating rating;
            if (!RateUnderCeiling(trial, ceiling, rating))
                return false;
            return !target.byScore || rating.scoreTenths <= target.maxTenths;
        };
        // The rating does not always grow as givens go, so an orbit refused
        // early may pass later: passes until none is cleared.
        while (CarveOrbits(puzzle, request_.symmetry, order, notHarder) > 0) {
        }
    }

    long long Evaluate(const Luach& puzzle, Rating& rating)
    {
        if (request_.target.bySe) {
            // How far the ER is from the range; a path given up above the
            // range says only that it is above.
            const GradeTarget& target = request_.target;
            const SeRating se = RateSeUpTo(puzzle, target.maxTenths);
            if (se.outcome != SeRating::Outcome::Rated)
                return LLONG_MAX;
            if (se.erTenths < target.minTenths)
                return target.minTenths - se.erTenths;
            return se.erTenths > target.maxTenths ? se.erTenths - target.maxTenths : 0;
        }
        const bool rated = RateUnderCeiling(puzzle, ceiling_, rating);
        const long long distance = DistanceOf(KeyOf(rated, rating), ranges_);
        Remember(puzzle, rated, rating, distance);
        return distance;
    }

    // A neighbour of the puzzle: one to three cleared orbits given back from
    // the grid, then every orbit carved again, those given back last.
    Luach Moved(const Luach& puzzle) const
    {
        std::vector<int> given, cleared;
        for (size_t i = 0; i < orbits_.size(); ++i)
            (puzzle.cells[orbits_[i].front()] != 0 ? given : cleared).push_back(static_cast<int>(i));
        Luach moved = puzzle;
        ShuffleWithDraws(cleared.data(), static_cast<int>(cleared.size()));
        const int most = cleared.size() < 3 ? static_cast<int>(cleared.size()) : 3;
        const int back = most == 0 ? 0 : 1 + IndexFromDraw(most, NextRandom());
        ShuffleWithDraws(given.data(), static_cast<int>(given.size()));
        for (int i = 0; i < back; ++i) {
            for (int cell : orbits_[static_cast<size_t>(cleared[static_cast<size_t>(i)])])
                moved.cells[cell] = grid_.cells[cell];
            given.push_back(cleared[static_cast<size_t>(i)]);
        }
        Carve(moved, given);
        return moved;
    }

    // The rating that counts is RatePuzzle's own.
    bool Confirm(const Luach& puzzle, GradedPuzzle& result) const
    {
        if (request_.target.bySe) {
            const SeRating se = RateSe(puzzle);
            if (se.outcome != SeRating::Outcome::Rated || se.erTenths < request_.target.minTenths ||
                se.erTenths > request_.target.maxTenths)
                return false;
            result.found = true;
            result.puzzle = puzzle;
            result.se = se;
            result.rating = RatePuzzle(puzzle);
            return true;
        }
        const Rating rating = RatePuzzle(puzzle);
        if (rating.outcome != Rating::Outcome::Rated || !MeetsTarget(rating, request_.target))
            return false;
        result.found = true;
        result.puzzle = puzzle;
        result.rating = rating;
        return true;
    }

    const GradedRequest& request_;
    const Level ceiling_;
    std::vector<KeyRange> ranges_;  // the keys the search walks towards
    const std::vector<std::vector<int>>& orbits_;
    Luach grid_;
    Nearest nearest_;
};

}  // namespace

bool MeetsTarget(const Rating& rating, const GradeTarget& target)
{
    if (rating.outcome != Rating::Outcome::Rated)
        return false;
    if (target.byScore)
        return rating.scoreTenths >= target.minTenths && rating.scoreTenths <= target.maxTenths;
    return rating.level == target.level;
}

bool TargetReachable(const GradeTarget& target)
{
    if (target.bySe)
        return target.maxTenths >= 10 && target.minTenths <= 200;
    if (!target.byScore)
        return true;
    if (target.minTenths <= WeightOf(Technique::Search) && WeightOf(Technique::Search) <= target.maxTenths)
        return true;
    int count = 0;
    const Rung* rungs = LadderRungs(count);
    for (int i = 0; i < count; ++i) {
        const int weight = WeightOf(rungs[i].technique);
        if (target.minTenths <= weight && weight <= target.maxTenths)
            return true;
    }
    return false;
}

GradedPuzzle GenerateGraded(const GradedRequest& request)
{
    SeedRandom(ScrambledSeed(request.seed));
    return Search(request).Run();
}
