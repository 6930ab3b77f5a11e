/*
 * Registers the options for puzzles of a wanted level, score or ER, checks them together, and runs
 * one search per seed. CheckGenerateChoice must run after parsing and before RunGradedGenerate,
 * since it turns the option texts into options.request. Each seed's work copies that request, adds
 * its own seed and deadline, and formats what GenerateGraded gives. For a score or ER range, a
 * second thread waits beside the run to print one notice; it shares an atomic flag with the work
 * and a mutex-guarded one with the calling thread.
 */
#include "cli/GradedGenerateSubcommand.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include "cli/Choices.h"
#include "cli/NumberOptions.h"
#include "cli/OrderedRun.h"
#include "formats/BoardLine.h"
#include "model/Texts.h"

void AddGradedOptions(CLI::App& generate, GradedGenerateOptions& options)
{
    CLI::Option* level = generate.add_option("--level", options.level,
                                             "Make puzzles of a level: " + ChoiceList(TargetLevelWords()))
                             ->check(CLI::IsMember(TargetLevelWords()));
    CLI::Option* score = generate.add_option("--score", options.score,
                                             "Make puzzles whose score (the hardest step's weight) is in MIN-MAX, "
                                             "such as 4.2-4.6")
                             ->type_name("MIN-MAX");
    // Together with the two calls for er, this leaves at most one of the three targets on a
    // command line. CheckGenerateChoice counts on that when it tests level first, then er, then
    // score.
    level->excludes(score);
    CLI::Option* er = generate.add_option("--er", options.er,
                                          "Make puzzles whose Sudoku Explainer ER is in MIN-MAX, such as 8.0-8.9 "
                                          "(with --with-rating: ER, EP, ED and the technique of the ER)")
                          ->type_name("MIN-MAX");
    er->excludes(level);
    er->excludes(score);
    generate.add_option("--symmetry", options.symmetry,
                        "With --level or --score: "
                            + ChoiceList(SymmetryWords(), options.symmetry))
        ->check(CLI::IsMember(SymmetryWords()));
    generate.add_flag("--not-minimal", options.notMinimal,
                      "With --level or --score: the puzzle need not be minimal");
    generate.add_flag("--with-rating", options.withRating,
                      "With --level or --score: add the level, the score and the hardest technique");
    generate
        .add_option("--time", options.seconds,
                    "With --level, --score or --er: the seconds a seed's search may take before it gives up "
                    "(default 30): a score met only rarely could take minutes")
        ->type_name("SECONDS")
        ->transform(DecimalInteger())
        ->check(CLI::Range(1, 24 * 3600));
}

bool GradedAsked(const GradedGenerateOptions& options)
{
    return !options.level.empty() || !options.score.empty() || !options.er.empty();
}

// Reads one or two digits, then optionally a point and one digit, without floating point: "4.2"
// gives 42 and "10" gives 100. tenths is written only on success.
bool ParseTenths(const std::string& text, int& tenths)
{
    size_t i = 0;
    int whole = 0;
    int digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 2) {
        whole = 10 * whole + (text[i++] - '0');
        ++digits;
    }
    if (digits == 0)
        return false;
    int tenth = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        // Exactly one character must follow the point. The length is tested first, so "4." fails
        // here without its missing digit being read.
        if (i + 1 != text.size() || text[i] < '0' || text[i] > '9')
            return false;
        tenth = text[i++] - '0';
    }
    // A third whole digit, as in "123", stops the loop above and is caught here, along with other
    // trailing text.
    if (i != text.size())
        return false;
    tenths = 10 * whole + tenth;
    return true;
}

void CheckGenerateChoice(const CLI::App& generate, GradedGenerateOptions& options)
{
    if (!GradedAsked(options)) {
        // count tells whether the option was given at all, which a value that has a default cannot
        // show.
        if (generate.count("--mode") == 0)
            throw CLI::RequiredError("--mode (or --level or --score)");
        for (const char* name : {"--symmetry", "--not-minimal", "--with-rating", "--time"}) {
            if (generate.count(name) != 0)
                throw CLI::ValidationError(name, "needs --level or --score");
        }
        return;
    }
    for (const char* name : {"--mode", "--percent"}) {
        if (generate.count(name) != 0)
            throw CLI::ValidationError(name, "cannot stand with --level or --score");
    }
    GradedRequest& request = options.request;
    ParseSymmetry(options.symmetry, request.symmetry);
    request.minimal = !options.notMinimal;
    if (!options.level.empty()) {
        ParseLevelWord(options.level, request.target.level);
        return;
    }
    const bool byEr = !options.er.empty();
    const std::string& score = byEr ? options.er : options.score;
    const char* name = byEr ? "--er" : "--score";
    const size_t dash = score.find('-');
    // Without a dash both ends are the same text, so "4.2" asks for 42 to 42, and "4.2-4.6" for 42
    // to 46. Only the first dash splits; a second one stays in high and fails to parse.
    const std::string low = dash == std::string::npos ? score : score.substr(0, dash);
    const std::string high = dash == std::string::npos ? score : score.substr(dash + 1);
    request.target.byScore = !byEr;
    request.target.bySe = byEr;
    if (!ParseTenths(low, request.target.minTenths) || !ParseTenths(high, request.target.maxTenths)
        || request.target.minTenths > request.target.maxTenths)
        throw CLI::ValidationError(name, "\"" + score + "\" is not MIN-MAX with MIN <= MAX, such as 4.2-4.6");
    if (!TargetReachable(request.target))
        throw CLI::ValidationError(name, byEr ? "no ER lies in " + score : "no technique has a weight in " + score);
}

std::string GradedPuzzleLine(const GradedGenerateOptions& options, int seed, bool withSeed, bool& found)
{
    // A copy, since options is const and shared by the searches of all seeds.
    GradedRequest request = options.request;
    request.seed = seed;
    // Counted from the start of this seed's search, so the seeds before it take nothing from its
    // time.
    request.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.seconds);
    const GradedPuzzle made = GenerateGraded(request);
    found = made.found;
    std::string line;
    if (withSeed) {
        line += std::to_string(seed);
        line += '\t';
    }
    // A failed seed still fills its line, with no rating columns after the "-".
    if (!made.found)
        return line + "-";
    line += FormatBoardLine(made.puzzle);
    if (options.withRating && request.target.bySe) {
        line += '\t';
        line += text::TenthsText(made.se.erTenths);
        line += '\t';
        line += text::TenthsText(made.se.epTenths);
        line += '\t';
        line += text::TenthsText(made.se.edTenths);
        line += '\t';
        line += made.se.hardest;
    } else if (options.withRating) {
        line += '\t';
        line += LevelName(made.rating.level);
        line += '\t';
        line += text::TenthsText(made.rating.scoreTenths);
        line += '\t';
        line += NameOf(made.rating.hardest);
    }
    return line;
}

int RunGradedGenerate(const CommonOptions& common, const GenerateOptions& generate, const GradedGenerateOptions& options)
{
    std::atomic<bool> finished{false};  // a seed's search has ended
    const auto work = [&](const InputLine& item, ItemResult& result) {
        const int seed = static_cast<int>(item.number);
        bool found = false;
        result.out += GradedPuzzleLine(options, seed, generate.withSeed, found);
        result.out += '\n';
        if (!found) {
            result.bad = true;
            result.err += "kavlet-cli: seed " + std::to_string(seed) + ": no puzzle found as asked\n";
        }
        // Set whether or not a puzzle was found. No notify goes with it: the notice thread looks
        // at the flag when its second is up.
        finished = true;
    };
    // A score or ER met only rarely can keep a seed searching for long:
    // after a second without a puzzle, say so and how long a seed may take,
    // even with -q, so that a quiet run is not taken for one that hangs.
    std::mutex lock;
    std::condition_variable ended;
    bool over = false;
    std::thread notice;
    if (options.request.target.byScore || options.request.target.bySe) {
        notice = std::thread([&] {
            std::unique_lock<std::mutex> held(lock);
            // wait_for returns the predicate's last value, so the message prints only when the
            // second has passed with neither flag set.
            if (!ended.wait_for(held, std::chrono::seconds(1), [&] { return over || finished.load(); }))
                std::fprintf(stderr, "kavlet-cli: searching for puzzles of %s %s; a seed gives up after %d s (--time)\n",
                             options.request.target.bySe ? "ER" : "score",
                             (options.request.target.bySe ? options.er : options.score).c_str(), options.seconds);
        });
    }
    RunSettings settings;
    settings.threads = common.threads;
    settings.totalItems = generate.count;
    settings.progress = ProgressWanted(common.quiet);
    const RunOutcome outcome = RunInOrder(SeedItems(generate), work, settings, stdout);
    if (notice.joinable()) {
        {
            // Changed under the mutex, so that the notice thread cannot test over, miss the notify
            // and then go to sleep.
            const std::lock_guard<std::mutex> held(lock);
            over = true;
        }
        ended.notify_all();
        // The thread uses this function's locals by reference and must end before they do. The
        // notify spares a short run the rest of the second.
        notice.join();
    }
    return outcome.bad > 0 || outcome.outputFailed ? 1 : 0;
}
