// The run: the starts are read (or made, on every thread), then rounds of
// steps are shared out to the threads, and the finds of each round are
// written in step order once it ends. --time stops the steps not yet begun,
// so that a timed run writes a beginning of what an untimed one writes.
#include "cli/SearchSubcommand.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <cerrno>
#include <thread>

#include "cli/Choices.h"
#include "cli/GradedGenerateSubcommand.h"
#include "cli/LineWork.h"
#include "cli/Progress.h"
#include "cli/PuzzleLines.h"
#include "formats/BoardLine.h"
#include "generator/SearchGrade.h"
#include "model/Texts.h"
#include "solver/SolutionCounter.h"

namespace {

using Clock = std::chrono::steady_clock;


// A decimal number, digits only, from lo to hi.
long long DecimalOption(const std::string& name, const std::string& text, long long lo, long long hi)
{
    // Built digit by digit: "42" gives 4, then 10 * 4 + 2 = 42. Signs, blanks and an empty text
    // are refused, while leading zeros pass, so "007" is 7. The error thrown is one of CLI11's
    // parse errors and names the option and its range.
    long long value = 0;
    bool ok = !text.empty() && text.size() <= 19;
    for (char ch : text) {
        if (ch < '0' || ch > '9') {
            ok = false;
            break;
        }
        value = 10 * value + (ch - '0');
    }
    if (!ok || value < lo || value > hi)
        throw CLI::ValidationError(name, "\"" + text + "\" is not a decimal number from " + std::to_string(lo)
                                             + " to " + std::to_string(hi));
    return value;
}

// Runs body once for each index from 0 to n - 1 and returns when all are done. The threads draw
// indices from a shared counter, so a slow item holds up only its own thread. The order is not
// fixed and calls overlap: body must write only to places of its own index or guard what it
// shares.
void ParallelOn(int threads, long long n, const std::function<void(long long)>& body)
{
    std::atomic<long long> next{0};
    const auto work = [&]() {
        for (long long i = next++; i < n; i = next++)
            body(i);
    };
    // The calling thread works too, hence one helper fewer, and there are never more threads than
    // items: 8 threads and 3 items start 2 helpers. With n = 0 this is -1 and the loop starts
    // none.
    const long long helpers = std::min<long long>(threads, n) - 1;
    std::vector<std::thread> pool;
    for (long long t = 0; t < helpers; ++t)
        pool.emplace_back(work);
    work();
    // The helpers hold references to next and body, so they must be finished before this function
    // returns.
    for (std::thread& thread : pool)
        thread.join();
}

// Seven columns between tabs: puzzle, ER, EP, ED, hardest technique or "-", origin and step.
std::string FindLine(const SearchFind& find)
{
    std::string line = FormatBoardLine(find.puzzle);
    for (int tenths : {find.grade.er, find.grade.ep, find.grade.ed}) {
        line += '\t';
        line += text::TenthsText(tenths);
    }
    line += '\t';
    line += find.grade.hardest.empty() ? "-" : find.grade.hardest;
    line += '\t';
    line += std::to_string(find.origin);
    line += '\t';
    line += std::to_string(find.step);
    line += '\n';
    return line;
}

// The starts from the files: puzzles with exactly one solution that keep the
// symmetry; any other line gets a message and makes the status 1.
std::vector<SearchStart> ReadStarts(const SearchOptions& options, bool& bad)
{
    std::vector<SearchStart> starts;
    PuzzleLines lines(options.files);
    InputLine item;
    while (lines.Next(item)) {
        SearchStart start;
        ItemResult result;
        const std::string where = "kavlet-cli: " + *item.source + ":" + std::to_string(item.line) + ": ";
        // The order matters: solutions are counted only for a board that was read, and the
        // symmetry is checked only for a puzzle with one solution, so a line gets one message at
        // most.
        if (!ReadPuzzleOrBad(item, start.puzzle, result)) {
            std::fputs(result.err.c_str(), stderr);
            // A refused line does not end the reading; the search goes on with the good starts and
            // the status tells of the bad one.
            bad = true;
        } else if (CountSolutions(start.puzzle, 2).count != 1) {
            std::fputs((where + "not a puzzle with exactly one solution\n").c_str(), stderr);
            bad = true;
        } else if (!KeepsSymmetry(start.puzzle, options.settings.move.symmetry)) {
            std::fputs((where + "does not keep the symmetry " + SymmetryName(options.settings.move.symmetry) + "\n")
                           .c_str(),
                       stderr);
            bad = true;
        } else {
            // The number over all the files together, not the line within one file, so starts from
            // different files keep different origins.
            start.origin = item.number;
            starts.push_back(start);
        }
    }
    if (lines.Failures() > 0)
        bad = true;
    return starts;
}

std::vector<SearchStart> MadeStarts(const SearchOptions& options, int threads)
{
    std::vector<SearchStart> starts(static_cast<size_t>(options.startCount));
    // Char and not bool: vector<bool> packs several elements into one byte, and threads setting
    // neighbouring ones would race.
    std::vector<char> found(starts.size(), 0);
    // Each start is made from the run's seed and its index and goes into the slot of that index,
    // so which thread makes it has no bearing on the result.
    ParallelOn(threads, static_cast<long long>(starts.size()), [&](long long i) {
        found[static_cast<size_t>(i)] = MadeStart(options.settings.seed, static_cast<int>(i),
                                                  options.settings.move.symmetry, starts[static_cast<size_t>(i)])
                                            ? 1
                                            : 0;
    });
    // Indices that gave no start are dropped with the others kept in order. The list can be
    // shorter than startCount, or empty.
    std::vector<SearchStart> kept;
    for (size_t i = 0; i < starts.size(); ++i) {
        if (found[i] != 0)
            kept.push_back(starts[i]);
    }
    return kept;
}

// The search's own status line on standard error, rewritten in place. It is used from the thread
// of RunSearch between rounds, so it has no locking. Wipe must come before other text is written,
// or that text would land on the end of the line.
class SearchProgress {
public:
    explicit SearchProgress(bool enabled) : enabled_(enabled), start_(Clock::now()), drawn_(start_) {}

    void Update(const NeighbourhoodSearch& search)
    {
        const Clock::time_point now = Clock::now();
        const double seconds = std::chrono::duration<double>(now - start_).count();
        // Nothing shows in the first second, which also keeps the division by seconds below away
        // from zero; after that at most four redraws a second.
        if (!enabled_ || seconds < 1.0 || now - drawn_ < std::chrono::milliseconds(250))
            return;
        drawn_ = now;
        const std::vector<PoolEntry>& pool = search.Pool().Entries();
        char text[160];
        std::snprintf(text, sizeof text, "search: %lld tried, %.0f rated a second, best ER %s",
                      search.StepsDone(), static_cast<double>(search.Graded()) / seconds,
                      pool.empty() ? "-" : text::TenthsText(pool.front().grade.er).c_str());
        std::string line = "\r";
        line += text;
        // Blanks cover the tail of a longer line drawn before: with 60 shown and a new line of 57,
        // three are added. The leading carriage return is counted in both lengths.
        if (line.size() < shown_)
            line.append(shown_ - line.size(), ' ');
        shown_ = line.size();
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
    }

    void Wipe()
    {
        if (shown_ == 0)
            return;
        // One less than shown_, because the carriage return counted in it takes up no column.
        std::fputs(("\r" + std::string(shown_ - 1, ' ') + "\r").c_str(), stderr);
        std::fflush(stderr);
        shown_ = 0;
    }

private:
    bool enabled_;
    Clock::time_point start_;
    Clock::time_point drawn_;
    size_t shown_ = 0;
};

}  // namespace

// The numbers are taken as text and turned into values by CheckSearchOptions, which must run after
// parsing and before RunSearch. An empty text for --steps, --count or --time thus means that the
// option was not given.
void AddSearchOptions(CLI::App& search, SearchOptions& options)
{
    search.add_option("FILE", options.files,
                      "Files of starting puzzles, one a line (\"-\": standard input; none: starts of its own)");
    search.add_option("--seed", options.seed, "The run's seed (default 0): the same seed, the same finds");
    search.add_option("--remove", options.remove, "Givens a move takes away, 0 to 3 (default 1)")->type_name("N");
    search.add_option("--add", options.add, "Givens a move puts in, 0 to 3 (default 1)")->type_name("M");
    search.add_option("--symmetry", options.symmetry,
                      ChoiceList(SymmetryWords(), options.symmetry)
                          + ": moves take away and put in whole orbits")
        ->check(CLI::IsMember(SymmetryWords()));
    search.add_option("--min-er", options.minEr, "Write the new puzzles of this ER or more (default 0.0)")
        ->type_name("ER");
    search.add_option("--pool", options.pool, "How many of the best puzzles the moves start from (default 100)")
        ->type_name("K");
    search.add_option("--starts", options.starts,
                      "Without FILE: how many starting puzzles to make (default 8)")
        ->type_name("K");
    search.add_option("--steps", options.steps, "Stop after this many moves")->type_name("N");
    search.add_option("--count", options.count, "Stop after this many puzzles written")->type_name("N");
    search.add_option("--time", options.time, "Stop after this many seconds")->type_name("SECONDS");
}

void CheckSearchOptions(SearchOptions& options)
{
    // Ten to the eighteenth, which fits a signed 64-bit number with room to spare.
    constexpr long long kMost = 1000000000000000000LL;
    SearchSettings& settings = options.settings;
    settings.seed = static_cast<unsigned long long>(DecimalOption("--seed", options.seed, 0, kMost));
    settings.move.remove = static_cast<int>(DecimalOption("--remove", options.remove, 0, NeighbourMove::kMost));
    settings.move.add = static_cast<int>(DecimalOption("--add", options.add, 0, NeighbourMove::kMost));
    // With both at zero a move would leave the puzzle as it was.
    if (settings.move.remove + settings.move.add == 0)
        throw CLI::ValidationError("--remove", "a move must take away or put in at least one given");
    // The result needs no test, as the option's own check has let through only words from
    // SymmetryWords.
    ParseSymmetry(options.symmetry, settings.move.symmetry);
    if (!ParseTenths(options.minEr, settings.minEr))
        throw CLI::ValidationError("--min-er", "\"" + options.minEr + "\" is not an ER such as 9.0");
    settings.poolSize = static_cast<size_t>(DecimalOption("--pool", options.pool, 1, 100000));
    options.startCount = static_cast<int>(DecimalOption("--starts", options.starts, 1, 100000));
    // Without the option the limit keeps its default; RunSearch takes 0 in these three limits as
    // no limit.
    if (!options.steps.empty())
        options.mostSteps = DecimalOption("--steps", options.steps, 1, kMost);
    if (!options.count.empty())
        options.mostFinds = DecimalOption("--count", options.count, 1, kMost);
    // The upper bound is a hundred years, 3,153,600,000 seconds. Even in nanoseconds that is about
    // 3.15e18, below the 9.22e18 a signed 64-bit count can hold, so the bound leaves room for
    // adding it to a clock time.
    if (!options.time.empty())
        options.mostSeconds = DecimalOption("--time", options.time, 1, 100LL * 365 * 24 * 3600);
}

int RunSearch(const CommonOptions& common, const SearchOptions& options)
{
    // Taken before the starts are read or made, so that this work counts towards --time.
    const Clock::time_point begun = Clock::now();
    bool bad = false;
    const std::vector<SearchStart> starts
        = options.files.empty() ? MadeStarts(options, common.threads) : ReadStarts(options, bad);
    NeighbourhoodSearch search(options.settings, SearchGrade, starts);
    if (!search.HasPool()) {
        std::fputs("kavlet-cli: no starting puzzle to search from\n", stderr);
        return 1;
    }
    const bool timed = options.mostSeconds > 0;
    const Clock::time_point deadline = begun + std::chrono::seconds(options.mostSeconds);
    std::atomic<bool> late{false};
    // Handed to Round as well as used by the loop here. Once the deadline has passed, late stays
    // set and later calls answer without reading the clock. Relaxed order is enough because the
    // flag guards no other data.
    const auto stop = [&]() {
        if (timed && !late.load(std::memory_order_relaxed) && Clock::now() >= deadline)
            late = true;
        return late.load(std::memory_order_relaxed);
    };
    const ParallelFor parallel = [&common](long long n, const std::function<void(long long)>& body) {
        ParallelOn(common.threads, n, body);
    };
    SearchProgress progress(ProgressWanted(common.quiet));
    long long written = 0;
    bool outputFailed = false;
    std::vector<SearchFind> finds;
    int rounds = 0;
    while (!stop() && !outputFailed && (options.mostFinds == 0 || written < options.mostFinds)) {
        // The size of a round comes from its number alone, not from the thread count or the time
        // taken.
        long long steps = SearchRoundSteps(rounds++);
        // The last round is trimmed to what is left: with a limit of 100 and 96 done it has at
        // most 4 steps. When nothing is left, the check below ends the run.
        if (options.mostSteps > 0)
            steps = std::min(steps, options.mostSteps - search.StepsDone());
        if (steps <= 0)
            break;
        finds.clear();
        search.Round(steps, parallel, stop, finds);
        if (!finds.empty())
            progress.Wipe();
        for (const SearchFind& find : finds) {
            // A round can bring more finds than are still wanted: with a limit of 10, 8 written
            // and 5 found, two are written and three dropped.
            if (options.mostFinds > 0 && written == options.mostFinds)
                break;
            const std::string line = FindLine(find);
            // Flushed line by line, so that a reader at a pipe gets a find at once and a failed
            // write is noticed here and not at exit.
            if (std::fwrite(line.data(), 1, line.size(), stdout) != line.size() || std::fflush(stdout) != 0) {
                // Saved first, because the writes in Wipe could change errno.
                const int error = errno;
                progress.Wipe();
                std::fprintf(stderr, "kavlet-cli: standard output: %s\n", std::strerror(error));
                outputFailed = true;
                break;
            }
            ++written;
        }
        progress.Update(search);
    }
    progress.Wipe();
    // Reaching a limit or the deadline is a normal end; refused starts or failed output give 1,
    // even if finds were written.
    return bad || outputFailed ? 1 : 0;
}
