// The neighbourhood search beside random generation, on one core each: how
// many distinct puzzles of ER 8.0 or more each finds in a core-minute of
// CPU time. The search runs seeds 1, 2, ... from starts of its own (their
// making counted), a share of the budget each; random generation makes
// minimal puzzles from random grids (and, as a second yardstick, the graded
// generator's Diabolical puzzles) and grades every one the same way.
//   search_bench [core-seconds a side, default 60] [min ER in tenths, default 80]
// KAVLET_BENCH_QUICK=1: 2 core-seconds a side.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "generator/GradedGenerator.h"
#include "generator/NeighbourhoodSearch.h"
#include "generator/OrbitCarving.h"
#include "generator/SearchGrade.h"
#include "generator/SolutionGrid.h"
#include "model/Random.h"
#include "solver/SolutionCounter.h"

namespace {

constexpr int kSeeds = 4;
constexpr int kStartsPerSeed = 4;

// Processor time of the whole process, not wall time, so waiting for a busy core does not use up a
// side's budget.
double CpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The set holds puzzle keys, so a puzzle found again, even under another seed, counts once, while
// graded counts repeats too.
struct Tally {
    std::set<std::string> found;
    long long graded = 0;
    double seconds = 0;
    bool faulty = false;  // a find without exactly one solution or below the ER asked
};

// Counting may stop at 2 solutions, as that already tells a unique puzzle from an ambiguous one.
// The flag is only ever set here, so one bad find marks the whole tally.
void Check(const Luach& puzzle, const PuzzleGrade& grade, int minEr, Tally& tally)
{
    if (CountSolutions(puzzle, 2).count != 1 || grade.er < minEr)
        tally.faulty = true;
}

// Gives each seed its own starts and its own search, then merges the finds into one tally.
Tally Search(double budget, int minEr)
{
    Tally tally;
    const double begun = CpuSeconds();
    // Runs the search's loop bodies one after another on the calling thread, which keeps this side
    // to one core.
    const ParallelFor inLine = [](long long n, const std::function<void(long long)>& body) {
        for (long long i = 0; i < n; ++i)
            body(i);
    };
    for (int seed = 1; seed <= kSeeds; ++seed) {
        // Deadlines count from the common beginning: a budget of 60 ends the seeds at 15, 30, 45
        // and 60 seconds. Time a seed leaves unused passes to the next, and an overrun shortens
        // the next one's share.
        const double end = begun + budget * seed / kSeeds;
        SearchSettings settings;
        settings.seed = static_cast<unsigned long long>(seed);
        settings.move = NeighbourMove{1, 1, Symmetry::None};
        settings.minEr = minEr;
        std::vector<SearchStart> starts;
        for (int i = 0; i < kStartsPerSeed; ++i) {
            SearchStart start;
            // A start that could not be made is left out, so a seed may search from fewer than
            // four.
            if (MadeStart(settings.seed, i, Symmetry::None, start))
                starts.push_back(start);
        }
        NeighbourhoodSearch search(settings, SearchGrade, starts);
        const auto late = [end] { return CpuSeconds() >= end; };
        std::vector<SearchFind> finds;
        // All the work is in the condition: a round runs only before the deadline, and a result of
        // 0 or less ends the seed early. The same deadline test goes into the round, so that it
        // can be consulted there as well.
        for (int round = 0; !late() && search.Round(SearchRoundSteps(round), inLine, late, finds) > 0; ++round) {
        }
        // Checking comes after the seed's deadline but still costs processor time, which is taken
        // from the next seed or, after the last, added to the measured seconds.
        for (const SearchFind& find : finds) {
            Check(find.puzzle, find.grade, minEr, tally);
            tally.found.insert(PuzzleKey(find.puzzle));
        }
        tally.graded += search.Graded();
    }
    tally.seconds = CpuSeconds() - begun;
    return tally;
}

// Makes one puzzle per seed until the budget is spent. The budget is tested only between puzzles,
// so the last may run over; the rate stays fair because it divides by the seconds really used.
Tally RandomMinimal(double budget, int minEr)
{
    Tally tally;
    const double begun = CpuSeconds();
    std::vector<int> order(81);
    for (unsigned seed = 1; CpuSeconds() < begun + budget; ++seed) {
        SeedRandom(seed);
        Luach puzzle = RandomSolutionGrid();
        // Refilled with 0 to 80 for every puzzle, so that the shuffled order depends on this
        // seed's draws and not on the previous shuffle.
        std::iota(order.begin(), order.end(), 0);
        ShuffleWithDraws(order.data(), 81);
        CarveOrbits(puzzle, Symmetry::None, order);
        PuzzleGrade grade;
        ++tally.graded;
        // The grade is read only after grading succeeded; a puzzle that fails here has already
        // been counted as graded.
        if (SearchGrade(puzzle, grade) && grade.er >= minEr) {
            Check(puzzle, grade, minEr, tally);
            tally.found.insert(PuzzleKey(puzzle));
        }
    }
    tally.seconds = CpuSeconds() - begun;
    return tally;
}

// Same loop as for random minimal puzzles, with the graded generator as the source. A request that
// yields no puzzle still counts as graded and its time still counts.
Tally GradedDiabolical(double budget, int minEr)
{
    Tally tally;
    const double begun = CpuSeconds();
    for (int seed = 1; CpuSeconds() < begun + budget; ++seed) {
        GradedRequest request;
        request.seed = seed;
        request.target.level = Level::Diabolical;
        request.symmetry = Symmetry::None;
        const GradedPuzzle made = GenerateGraded(request);
        PuzzleGrade grade;
        ++tally.graded;
        if (made.found && SearchGrade(made.puzzle, grade) && grade.er >= minEr) {
            Check(made.puzzle, grade, minEr, tally);
            tally.found.insert(PuzzleKey(made.puzzle));
        }
    }
    tally.seconds = CpuSeconds() - begun;
    return tally;
}

// Finds scaled to 60 seconds of measured time: 12 distinct puzzles in 90 seconds give 8. Zero
// seconds gives 0 instead of a division by zero.
double PerMinute(const Tally& tally)
{
    return tally.seconds > 0 ? 60.0 * static_cast<double>(tally.found.size()) / tally.seconds : 0;
}

void Report(const char* name, const Tally& tally)
{
    std::printf("%-36s %8zu found %9lld graded %7.1f core-s %10.1f a core-minute\n", name, tally.found.size(),
                tally.graded, tally.seconds, PerMinute(tally));
}

}  // namespace

int main(int argc, char** argv)
{
    const bool quick = std::getenv("KAVLET_BENCH_QUICK") != nullptr;
    // An argument outranks the environment variable, which only replaces the default.
    const double budget = argc > 1 ? std::atof(argv[1]) : quick ? 2.0 : 60.0;
    const int minEr = argc > 2 ? std::atoi(argv[2]) : 80;
    std::printf("puzzles of ER %d.%d or more, %.0f core-seconds a side, one thread\n", minEr / 10, minEr % 10,
                budget);
    // The sides run one after another, each measuring from its own beginning, so none pays for
    // another's time.
    const Tally search = Search(budget, minEr);
    Report("search {-1+1}, seeds 1-4", search);
    const Tally random = RandomMinimal(budget, minEr);
    Report("random minimal puzzles", random);
    const Tally graded = GradedDiabolical(budget, minEr);
    Report("generate --level diabolical", graded);
    // A side without finds has rate 0 and cannot be a divisor, so the ratio is printed only when
    // there is one.
    if (PerMinute(random) > 0)
        std::printf("search / random minimal: %.1fx\n", PerMinute(search) / PerMinute(random));
    else
        std::printf("search / random minimal: random found none\n");
    if (PerMinute(graded) > 0)
        std::printf("search / generate --level diabolical: %.1fx\n", PerMinute(search) / PerMinute(graded));
    const bool faulty = search.faulty || random.faulty || graded.faulty;
    if (faulty)
        std::printf("FAILED: a puzzle without exactly one solution or below the ER asked\n");
    return faulty ? 1 : 0;
}
