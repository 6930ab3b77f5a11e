// Sudoku Explainer's rating path (RateSe: the uniqueness check and the whole
// path), one thread: puzzles a second over each rated set of
// tests/data/rating and the median time a puzzle, with the share of ER, EP
// and ED equal to Sudoku Explainer's own; and the forum-hardest sample's
// worst time a puzzle, and on each set the puzzles the path could not finish
// (ER 20.0: those need the nested forcing chains it does not have). Targets: 225 puzzles a second on the development set,
// a median of 20 ms on qqwing_any, 1.5 s a forum-hardest puzzle. A puzzle
// that is not rated fails the program.
// KAVLET_BENCH_QUICK=1: a few puzzles of each set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "BenchTiming.h"
#include "Puzzles.h"
#include "formats/BoardLine.h"
#include "logic/SeRating.h"
#include "model/Texts.h"

namespace {

bool g_failed = false;

struct Rated {
    Luach board;
    std::string triple;  // "ER/EP/ED" as Sudoku Explainer gives them; empty when unknown
};

std::vector<Rated> LoadRated(const std::string& file)
{
    std::vector<Rated> all;
    std::ifstream in(TestDataPath("rating/" + file));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const size_t tab = line.find('\t');
        Rated r;
        if (!ParseBoardText(line.substr(0, tab), r.board))
            continue;
        std::string rest = line.substr(tab + 1);
        std::string fields[3];
        for (std::string& f : fields) {
            const size_t t = rest.find('\t');
            f = rest.substr(0, t);
            rest = t == std::string::npos ? "" : rest.substr(t + 1);
        }
        r.triple = fields[0] + "/" + fields[1] + "/" + fields[2];
        all.push_back(r);
    }
    return all;
}

std::vector<Rated> LoadPlain(const std::string& file)
{
    std::vector<Rated> all;
    for (const std::string& puzzle : LoadPuzzles(PuzzleSetPath(file))) {
        Rated r;
        if (ParseBoardText(puzzle, r.board))
            all.push_back(r);
    }
    return all;
}

struct SetCase {
    const char* file;
    bool rated;            // a file of tests/data/rating, else of the puzzle sets
    size_t most;           // at most this many puzzles (0: all)
    double perSecondGoal;  // 0: none
    double medianMsGoal;   // 0: none
    double worstMsGoal;    // 0: none
};

void BM_SeRateSet(benchmark::State& state, SetCase set)
{
    std::vector<Rated> puzzles = set.rated ? LoadRated(set.file) : LoadPlain(set.file);
    if (set.most && puzzles.size() > set.most)
        puzzles.resize(set.most);
    if (Quick() && puzzles.size() > 10)
        puzzles.resize(10);
    if (puzzles.empty()) {
        g_failed = true;
        state.SkipWithError("puzzle set not found");
        return;
    }
    std::vector<double> ms;
    double total = 0;
    int agree = 0;
    int unfinished = 0;
    for (auto _ : state) {
        ms.clear();
        total = 0;
        agree = 0;
        unfinished = 0;
        for (const Rated& r : puzzles) {
            const Clock::time_point start = Clock::now();
            const SeRating rating = RateSe(r.board);
            const double seconds = SecondsSince(start);
            total += seconds;
            ms.push_back(seconds * 1e3);
            if (rating.outcome != SeRating::Outcome::Rated) {
                g_failed = true;
                state.SkipWithError("not rated");
                return;
            }
            unfinished += rating.erTenths == 200;
            agree += r.triple == text::TenthsText(rating.erTenths) + "/" + text::TenthsText(rating.epTenths) + "/" +
                                     text::TenthsText(rating.edTenths);
        }
    }
    std::vector<double> sorted = ms;
    std::sort(sorted.begin(), sorted.end());
    const double perSecond = static_cast<double>(puzzles.size()) / total;
    const double median = sorted[sorted.size() / 2];
    const double worst = sorted.back();
    state.counters["puzzles_per_s"] = perSecond;
    const auto goal = [](bool met) { return met ? " (target met)" : " (target MISSED)"; };
    std::printf("%s (%zu puzzles): %.1f puzzles/s%s, median %.2f ms%s, worst %.1f ms%s", set.file, puzzles.size(),
                perSecond, set.perSecondGoal > 0 ? goal(perSecond >= set.perSecondGoal) : "", median,
                set.medianMsGoal > 0 ? goal(median <= set.medianMsGoal) : "", worst,
                set.worstMsGoal > 0 ? goal(worst <= set.worstMsGoal) : "");
    if (set.rated)
        std::printf(", ER/EP/ED as Sudoku Explainer on %d (%.2f%%)", agree,
                    100.0 * agree / static_cast<double>(puzzles.size()));
    std::printf(", ER 20.0 (the path could not finish) on %d\n", unfinished);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    for (const SetCase& set : {SetCase{"se121_dev_300.tsv", true, 0, 225, 0, 0},
                               SetCase{"se121_qqwing_any_2000.tsv", true, 0, 0, 20, 0},
                               SetCase{"se121_17clue_2000.tsv", true, 0, 0, 0, 0},
                               SetCase{"forum_hardest_1905_11plus_2000.txt", false, 50, 0, 0, 1500}}) {
        benchmark::RegisterBenchmark((std::string("SeRateSet/") + set.file).c_str(), BM_SeRateSet, set)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
