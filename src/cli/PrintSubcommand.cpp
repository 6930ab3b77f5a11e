/*
 * Turns puzzles, read from files or made to a level or an ER range, into one PDF of labelled grids
 * with an answer key. CheckPrintChoice has to run between the parse and RunPrint, as it fills the
 * target and the book settings that RunPrint uses. Entries are read or made first, Solve then
 * gives each its solution and labels in the same order, and the PDF is built in memory and written
 * last. The threads that make and solve puzzles claim indexes from an atomic counter and write
 * only to their own slots of vectors sized beforehand, so they take no lock.
 */
#include "cli/PrintSubcommand.h"

#include <atomic>
#include <climits>
#include <cstdio>
#include <thread>

#include "cli/DejaVuFonts.h"
#include "cli/GradedGenerateSubcommand.h"
#include "cli/PuzzleLines.h"
#include "generator/GradedGenerator.h"
#include "io/WholeFile.h"
#include "logic/Levels.h"
#include "logic/Rating.h"
#include "formats/BoardLine.h"
#include "model/Texts.h"
#include "solver/SolutionCounter.h"

namespace {

const char* const kMiddleDot = " \xC2\xB7 ";

// One puzzle on its way to its page. seed has a meaning only when seedKnown is true, rating only
// when rated is, and erTenths only when erKnown is.
struct Entry {
    Luach puzzle;
    long long seed = 0;
    bool seedKnown = false;
    bool rated = false;        // made by the generator, which rated it already
    Rating rating;
    bool erKnown = false;      // made by ER, which the generator rated too
    int erTenths = 0;
};

void Complain(const std::string& text)
{
    std::fprintf(stderr, "kavlet-cli: %s\n", text.c_str());
}

// Accepts an optional minus and digits; a plus, a lone minus and empty text are refused, and seed
// is then left as it was. Eleven characters are enough for -2147483648, and the limit keeps the
// sum far from overflowing a long long.
bool ParseSeed(const std::string& text, long long& seed)
{
    if (text.empty() || text.size() > 11)
        return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size())
        return false;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        value = 10 * value + (text[i] - '0');
    }
    seed = text[0] == '-' ? -value : value;
    return true;
}

// The puzzles of the input files; false after a message for each line that
// is not a puzzle and each input that could not be read.
bool ReadEntries(const std::vector<std::string>& files, std::vector<Entry>& entries)
{
    PuzzleLines lines(files);
    InputLine line;
    bool good = true;
    while (lines.Next(line)) {
        Entry entry;
        if (line.cut || !ReadPrintLine(line.text, entry.puzzle, entry.seed, entry.seedKnown)) {
            Complain(*line.source + ":" + std::to_string(line.line) + ": not a puzzle");
            // Reading goes on after a bad line, so that one run names all of them.
            good = false;
            continue;
        }
        entries.push_back(entry);
    }
    return good && lines.Failures() == 0;
}

// Entry i always gets the seed options.seed + i, whichever thread makes it, so the order of the
// book does not depend on timing. False when any seed gave no puzzle.
bool MakeEntries(const PrintOptions& options, std::vector<Entry>& entries, int threads)
{
    GradedRequest request;
    ParseSymmetry(options.symmetry, request.symmetry);
    request.target = options.target;
    entries.assign(static_cast<size_t>(options.count), Entry());
    // char rather than bool: vector<bool> packs its elements together, and threads writing
    // neighbouring ones would race.
    std::vector<char> found(entries.size(), 0);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < entries.size(); i = next++) {
            GradedRequest mine = request;
            mine.seed = static_cast<int>(options.seed + static_cast<long long>(i));
            const GradedPuzzle made = GenerateGraded(mine);
            entries[i].puzzle = made.puzzle;
            entries[i].seed = mine.seed;
            entries[i].seedKnown = true;
            entries[i].rated = true;
            entries[i].rating = made.rating;
            entries[i].erKnown = request.target.bySe;
            entries[i].erTenths = made.se.erTenths;
            found[i] = made.found;
        }
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the calling thread works too: 4 threads means 3 in the pool.
    for (int t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
    // Reported after the join, so the messages come in seed order and from one thread.
    bool good = true;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!found[i]) {
            Complain("seed " + std::to_string(entries[i].seed) + ": no puzzle found as asked");
            good = false;
        }
    }
    return good;
}

// The solution and labels of each entry, on every thread asked for.
std::vector<BookPuzzle> Solve(const std::vector<Entry>& entries, int threads)
{
    std::vector<BookPuzzle> book(entries.size());
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < entries.size(); i = next++) {
            const Entry& entry = entries[i];
            BookPuzzle& page = book[i];
            page.givens = entry.puzzle;
            // Counting up to 2 is enough to tell no solution, one and several apart.
            const SolutionCount count = CountSolutions(entry.puzzle, 2);
            page.solved = count.count > 0;
            page.solution = count.first;
            std::string level;
            if (count.count == 0) {
                level = "no solution";
            } else if (count.count > 1) {
                level = "not unique";
            } else {
                // A puzzle from the generator brings its rating along; one read from a file is
                // rated here, and only when its solution is unique.
                const Rating rating = entry.rated ? entry.rating : RatePuzzle(entry.puzzle);
                level = std::string(LevelName(rating.level)) + " " + text::TenthsText(rating.scoreTenths);
                if (entry.erKnown)
                    level += kMiddleDot + std::string("ER ") + text::TenthsText(entry.erTenths);
            }
            // Both labels carry the same number, counted from 1, so that an answer can be matched
            // to its puzzle.
            const long long number = static_cast<long long>(i) + 1;
            page.label = GridLabel(number, level, entry.seed, entry.seedKnown);
            page.answerLabel = "No. " + std::to_string(number);
            if (count.count == 0)
                page.answerLabel += ": no solution";
            else if (count.count > 1)
                page.answerLabel += ", one of several";
        }
    };
    std::vector<std::thread> pool;
    // No more threads than entries: with 2 entries and 8 threads asked for, one is started beside
    // the calling thread.
    for (int t = 1; t < threads && static_cast<size_t>(t) < entries.size(); ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
    return book;
}

}  // namespace

CLI::App* AddPrintCommand(CLI::App& app, PrintOptions& options)
{
    CLI::App* print = app.add_subcommand(
        "print", "Print puzzles to one PDF, each grid labelled with its number, level, score and seed, "
                 "with an answer key");
    print->add_option("-o,--output", options.output, "The PDF file to write (\"-\": standard output)")
        ->required()
        ->type_name("FILE");
    print->add_flag("--force", options.force, "Write over the output file if it exists");
    print->add_option("--per-page", options.perPage, "Puzzles a page: 1, 2, 4 (default) or 6")
        ->check(CLI::IsMember({1, 2, 4, 6}));
    print->add_option("--paper", options.paper, "a4 (default) or letter")->check(CLI::IsMember({"a4", "letter"}));
    print->add_option("--title", options.book.title, "A title at the top of each page of puzzles")->type_name("TEXT");
    print->add_option("--answers", options.answers,
                      "The answer key: end (default), none, or after-each page of puzzles")
        ->check(CLI::IsMember({"end", "none", "after-each"}));
    print->add_option("--level", options.level,
                      "Print new puzzles of a level instead: easy, medium, hard, fiendish or diabolical")
        ->check(CLI::IsMember({"easy", "medium", "hard", "fiendish", "diabolical"}));
    // excludes looks the other option up by name, so --level has to be added before this.
    print->add_option("--er", options.er,
                      "Print new puzzles of a Sudoku Explainer ER range instead, such as 8.0-8.9, or one ER")
        ->type_name("MIN-MAX")
        ->excludes("--level");
    print->add_option("--symmetry", options.symmetry,
                      "With --level or --er: none, rotate180 (default), rotate90, mirror or diagonal")
        ->check(CLI::IsMember({"none", "rotate180", "rotate90", "mirror", "diagonal"}));
    print->add_option("--seed", options.seed, "With --level or --er: the first seed")
        ->check(CLI::Range(static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
    print->add_option("--count", options.count, "With --level or --er: how many puzzles (default 1)")
        ->check(CLI::PositiveNumber);
    print->add_option("FILE", options.files,
                      "Files of puzzles, one a line, or a seed, a tab and a puzzle (default or \"-\": standard input)");
    return print;
}

void CheckPrintChoice(const CLI::App& print, PrintOptions& options)
{
    // count() sees whether an option was typed, which its value could not show when it equals the
    // default.
    if (options.level.empty() && options.er.empty()) {
        for (const char* name : {"--symmetry", "--seed", "--count"}) {
            if (print.count(name) != 0)
                throw CLI::ValidationError(name, "needs --level or --er");
        }
    } else {
        const char* made = options.level.empty() ? "--er" : "--level";
        if (!options.files.empty())
            throw CLI::ValidationError(made, "makes the puzzles: no FILE with it");
        if (print.count("--seed") == 0)
            throw CLI::RequiredError(std::string("--seed (with ") + made + ")");
        if (!options.level.empty()) {
            ParseLevelWord(options.level, options.target.level);
        } else {
            // Without a dash both ends are the whole text: 8.3 gives 83 to 83 in tenths, and
            // 8.0-8.9 is split at index 3 into 80 to 89.
            const size_t dash = options.er.find('-');
            const std::string low = dash == std::string::npos ? options.er : options.er.substr(0, dash);
            const std::string high = dash == std::string::npos ? options.er : options.er.substr(dash + 1);
            options.target.bySe = true;
            if (!ParseTenths(low, options.target.minTenths) || !ParseTenths(high, options.target.maxTenths) ||
                options.target.minTenths > options.target.maxTenths)
                throw CLI::ValidationError("--er", "\"" + options.er + "\" is not MIN-MAX with MIN <= MAX, such as 8.0-8.9");
            if (!TargetReachable(options.target))
                throw CLI::ValidationError("--er", "no ER lies in " + options.er);
        }
        // The first seed is one of the count, hence count - 1: from 2147483646 a count of 2 ends
        // on INT_MAX and passes, and 3 is refused.
        if (options.seed + (options.count - 1) > INT_MAX)
            throw CLI::ValidationError("--count", "the last seed would pass " + std::to_string(INT_MAX));
    }
    // Set for both choices, since the layout does not depend on where the puzzles come from.
    options.book.perPage = options.perPage;
    options.book.paper = options.paper == "letter" ? Paper::Letter : Paper::A4;
    options.book.answers = options.answers == "none"         ? AnswerKey::None
                           : options.answers == "after-each" ? AnswerKey::AfterEach
                                                             : AnswerKey::End;
}

// Takes a puzzle alone, a puzzle with further fields after a tab, or a seed, a tab and a puzzle
// with or without further fields, which covers the lines of generate with --with-seed and
// --with-rating. The first field is tried as a puzzle before it is tried as a seed. seedKnown is
// true only for the form with a seed.
bool ReadPrintLine(const std::string& text, Luach& puzzle, long long& seed, bool& seedKnown)
{
    const size_t tab = text.find('\t');
    seedKnown = false;
    if (tab == std::string::npos)
        return ParseBoardText(text, puzzle);
    if (ParseBoardText(std::string_view(text).substr(0, tab), puzzle))
        return true;
    const size_t second = text.find('\t', tab + 1);
    // The field between the two tabs: for 42, a tab, 81 cells and another tab, tab is 2 and second
    // is 84, which leaves 84 - 2 - 1 = 81 characters.
    const std::string_view rest =
        std::string_view(text).substr(tab + 1, second == std::string::npos ? std::string::npos : second - tab - 1);
    if (!ParseSeed(text.substr(0, tab), seed) || !ParseBoardText(rest, puzzle))
        return false;
    seedKnown = true;
    return true;
}

// The seed part is left out when it is not known: number 3 with "hard 4.4" and seed 42 gives No.
// 3, hard 4.4 and seed 42, with a middle dot between the parts.
std::string GridLabel(long long number, const std::string& levelAndScore, long long seed, bool seedKnown)
{
    std::string label = "No. " + std::to_string(number) + kMiddleDot + levelAndScore;
    if (seedKnown)
        label += kMiddleDot + std::string("seed ") + std::to_string(seed);
    return label;
}

int RunPrint(const CommonOptions& common, const PrintOptions& options)
{
    // Asked before any work, so that a refusal costs nothing; the write
    // itself refuses too should a file come meanwhile.
    if (!options.force && options.output != "-" && PathTaken(options.output)) {
        Complain(options.output + ": already exists (--force writes over it)");
        return 1;
    }
    // The fonts are loaded before the puzzles are made, which may take long. BookFonts holds their
    // addresses, so they must live until MakePuzzleBook returns.
    TrueTypeFont regular, bold;
    if (!LoadDejaVuFonts(regular, bold))
        return 1;
    std::vector<Entry> entries;
    const bool good = options.level.empty() && options.er.empty() ? ReadEntries(options.files, entries)
                                            : MakeEntries(options, entries, common.threads);
    if (!good) {
        Complain("no PDF written");
        return 1;
    }
    // Input without a single puzzle line is no error to ReadEntries, so it is caught here rather
    // than giving a book without puzzles.
    if (entries.empty()) {
        Complain("no puzzles to print; no PDF written");
        return 1;
    }
    const std::vector<BookPuzzle> book = Solve(entries, common.threads);
    const std::string pdf = MakePuzzleBook(book, options.book, BookFonts{&regular, &bold});
    std::string error;
    if (!WriteWholeFile(options.output, pdf, options.force, error)) {
        Complain((options.output == "-" ? std::string("standard output") : options.output) + ": " + error);
        return 1;
    }
    return 0;
}
