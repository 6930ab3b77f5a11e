// kavlet-cli: the solver and the generator of Kavlet over files of
// one-line puzzles, on every core. Parses the command line; usage errors
// exit 2, --help exits 0, and the subcommands give the other statuses.
#include <CLI/CLI.hpp>

#include <climits>
#include <cstdio>
#include <string>
#include <thread>

#include "cli/NumberOptions.h"
#include "cli/Subcommands.h"
#include "commands/GenerateInputs.h"
#include "commands/GenerateModes.h"
#include "io/ProcessSignals.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kMostThreads = 1024;

// The default for --jobs. hardware_concurrency may return 0 when the number is not known, and 1
// then keeps the default inside the range from 1 to kMostThreads that the option checks.
int AllCores()
{
    const unsigned int cores = std::thread::hardware_concurrency();
    return cores == 0 ? 1 : static_cast<int>(cores);
}

// Every subcommand that calls this binds the same CommonOptions, which works because one run
// parses a single subcommand.
void AddCommonOptions(CLI::App& command, CommonOptions& common)
{
    // The transform runs before the range check and drops leading zeros, so -j 010 asks for ten
    // threads, while -j 0 stays 0 and is refused by the range.
    command.add_option("-j,--jobs", common.threads, "Threads to work on (default: all cores)")
        ->transform(DecimalInteger())
        ->check(CLI::Range(1, kMostThreads))
        ->default_val(AllCores());
    command.add_flag("-q,--quiet", common.quiet, "No progress line on standard error");
}

void AddFiles(CLI::App& command, std::vector<std::string>& files)
{
    command.add_option("FILE", files, "Files of puzzles, one a line (default or \"-\": standard input)");
}

}  // namespace

int main(int argc, char** argv)
{
    SetUpProcessSignals();
    CLI::App app("Kavlet's solver and generator over files of one-line puzzles.\n"
                 "A puzzle line holds 81 cells: 1-9 for a digit, 0 or . for an empty cell;\n"
                 "blanks and the grid drawings | + - may stand between them. Blank lines\n"
                 "and lines beginning with # are skipped. Output is in input order.",
                 "kavlet-cli");
    // Exactly one subcommand must be given, so one parsed() is true after the parse and the chain
    // of ifs at the end can finish in generate without asking for it.
    app.require_subcommand(1);
    app.set_version_flag("--version", "kavlet-cli " KAVLET_VERSION);

    CommonOptions common;
    CheckOptions check;
    SolveOptions solve;
    GenerateOptions generate;
    RateOptions rate;

    CLI::App* checkCommand = app.add_subcommand(
        "check", "Count each puzzle's solutions exactly: writes the puzzle, a tab and the count (0 to 1008, or >1008)");
    AddCommonOptions(*checkCommand, common);
    checkCommand->add_flag("--solution", check.solution,
                           "Add a tab and the first solution found (\"-\" when there is none)");
    AddFiles(*checkCommand, check.files);

    CLI::App* solveCommand = app.add_subcommand(
        "solve", "Run GO - Solve on each puzzle: writes the puzzle, the final message, the solutions, "
                 "the filled cells and the final grid, tab-separated");
    AddCommonOptions(*solveCommand, common);
    solveCommand->add_option("--trace-dir", solve.traceDir,
                             "Write each puzzle's trace to DIR/LINE.dump, LINE its line number in the whole input")
        ->type_name("DIR");
    AddFiles(*solveCommand, solve.files);

    CLI::App* rateCommand = app.add_subcommand(
        "rate", "Rate each puzzle as a person would solve it: writes the puzzle, the level, the score, "
                "the hardest technique and the number of steps, tab-separated");
    AddCommonOptions(*rateCommand, common);
    rateCommand->add_flag("--explain", rate.explain, "Add every step of the path, one a line, and a blank line");
    rateCommand->add_flag("--se", rate.se,
                          "Rate as Sudoku Explainer 1.2.1 does: writes the puzzle, ER, EP, ED and the technique of the ER, "
                          "tab-separated");
    // The callback runs after the IsMember check, so name is one of the two words and anything but
    // board means r1c1. Without --notation it does not run and rate.notation keeps its own
    // default.
    std::string notation = "r1c1";
    rateCommand
        ->add_option("--notation", notation,
                     "The names of cells and houses in the steps: r1c1 (rows and columns from 1, the default) or "
                     "board (as the dialog labels them: rows 0-8, columns A-I)")
        ->check(CLI::IsMember({"r1c1", "board"}))
        ->each([&rate](const std::string& name) {
            rate.notation = name == "board" ? Notation::Board : Notation::RowColumn;
        });
    AddFiles(*rateCommand, rate.files);

    CLI::App* generateCommand = app.add_subcommand(
        "generate", "Make puzzles as Generate does, one a line, from the seeds S, S+1, ...");
    AddCommonOptions(*generateCommand, common);
    std::string mode;
    // Kept as long long until the checks have passed: Range and SeedsFit hold it to the int range,
    // so the later casts to int lose nothing.
    long long seed = 0;
    int percent = 50;
    generateCommand->add_option("--mode", mode, std::string(kGenerateModes[0].word) + " (one solution) or "
                                                    + kGenerateModes[1].word + " (cells kept by the percent); "
                                                    "required unless --level or --score is given")
        ->check(CLI::IsMember(ModeWords()));
    generateCommand->add_option("--percent", percent, "The percent of cells that multiple keeps, 0 to 100 (default 50)")
        ->transform(DecimalInteger())
        ->check(CLI::Range(0, 100));
    GradedGenerateOptions graded;
    AddGradedOptions(*generateCommand, graded);
    // The option is kept because its count() is what tells a missing --seed from an explicit
    // --seed 0.
    CLI::Option* seedOption =
        generateCommand
            ->add_option("--seed", seed, "The first seed (default: from the clock, as the dialog's blank seed box)")
            ->transform(DecimalInteger())
            ->check(CLI::Range(static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
    generateCommand->add_option("--count", generate.count, "How many puzzles, at least 1 (default 1)")
        ->transform(DecimalInteger())
        ->check(CLI::Range(1LL, LLONG_MAX));
    generateCommand->add_flag("--with-seed", generate.withSeed, "Put each puzzle's seed and a tab before it");

    CLI::App* searchCommand = app.add_subcommand(
        "search", "Search the neighbourhoods of hard puzzles for harder ones: writes each new puzzle of the ER "
                  "asked, its ER, EP, ED, hardest technique, start and step, tab-separated, as it is found");
    AddCommonOptions(*searchCommand, common);
    SearchOptions search;
    AddSearchOptions(*searchCommand, search);

    PrintOptions print;
    CLI::App* printCommand = AddPrintCommand(app, print);
    AddCommonOptions(*printCommand, common);
    RenderOptions render;
    CLI::App* renderCommand = AddRenderCommand(app, render);

    // The try block covers the checks after the parse too, so a ValidationError thrown by hand is
    // printed and answered like an error of the parser itself.
    try {
        // A first word that names no subcommand is named in the error,
        // rather than left to "a subcommand is required".
        std::string names;
        bool known = false;
        // The empty filter asks for every subcommand that was added; the call without an argument
        // would give only the parsed ones, and nothing is parsed yet.
        for (const CLI::App* command : app.get_subcommands({})) {
            names += (names.empty() ? "" : ", ") + command->get_name();
            known = known || (argc > 1 && command->get_name() == argv[1]);
        }
        // A first word with a leading dash, such as --help, is left to the parser. For slove the
        // message reads "slove" is no subcommand (check, solve, rate, ...).
        if (argc > 1 && argv[1][0] != '-' && !known) {
            throw CLI::ExtrasError("\"" + std::string(argv[1]) + "\" is no subcommand (" + names + ")",
                                   CLI::ExitCodes::ExtrasError);
        }
        app.parse(argc, argv);
        if (searchCommand->parsed())
            CheckSearchOptions(search);
        if (printCommand->parsed())
            CheckPrintChoice(*printCommand, print);
        // The clock's seed is printed on standard error, which leaves standard output to the
        // puzzles and lets the run be repeated with --seed. It is set before SeedsFit, which has
        // to judge the seed really used.
        if (generateCommand->parsed() && seedOption->count() == 0) {
            seed = ClockSeconds();
            std::fprintf(stderr, "kavlet-cli: seed %lld\n", seed);
        }
        // Seeds run from seed to seed + count - 1: from 2147483647 a count of 1 fits, since 0 <=
        // 0, and a count of 2 does not, since 1 > 0.
        if (generateCommand->parsed() && !SeedsFit(seed, generate.count))
            throw CLI::ValidationError("--count", "the last seed would pass " + std::to_string(INT_MAX));
        if (generateCommand->parsed())
            CheckGenerateChoice(*generateCommand, graded);
    } catch (const CLI::ParseError& error) {
        // exit prints the message, or the help or version text, and returns 0 for those two;
        // CLI11's various other codes all become 2.
        return app.exit(error) == 0 ? 0 : kUsageError;
    }

    if (checkCommand->parsed())
        return RunCheck(common, check);
    if (solveCommand->parsed())
        return RunSolve(common, solve);
    if (rateCommand->parsed())
        return RunRate(common, rate);
    if (searchCommand->parsed())
        return RunSearch(common, search);
    if (printCommand->parsed())
        return RunPrint(common, print);
    if (renderCommand->parsed())
        return RunRender(render);
    // CheckGenerateChoice lets through a graded request or a mode, not both, so this branch
    // returns before mode is looked at.
    if (GradedAsked(graded)) {
        generate.seed = static_cast<int>(seed);
        return RunGradedGenerate(common, generate, graded);
    }
    ParseModeWord(mode, generate.mode);
    generate.seed = static_cast<int>(seed);
    // Goes on as text, made from the checked number: --percent 007 arrives here as 7.
    generate.percent = std::to_string(percent);
    return RunGenerate(common, generate);
}
