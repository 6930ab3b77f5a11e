// solve and generate, and the run over input lines that check shares.
#include "cli/Subcommands.h"

#include <cstdio>

#include "cli/LineWork.h"
#include "cli/OrderedRun.h"
#include "cli/RunLines.h"
#include "io/FileFacts.h"

namespace {

// The trace folder cannot be made: as a usage error, nothing is done.
constexpr int kCannotStart = 2;

}  // namespace

int RunLines(const CommonOptions& common, const std::vector<std::string>& files, const ItemWork& work)
{
    PuzzleLines lines(files);
    RunSettings settings;
    settings.threads = common.threads;
    settings.totalBytes = lines.TotalBytes();
    settings.progress = ProgressWanted(common.quiet);
    const long long bad = RunInOrder([&lines](InputLine& item) { return lines.Next(item); }, work, settings, stdout);
    // Failures is asked only after the run, because inputs are opened and read as the lines are
    // drawn from them.
    return bad > 0 || lines.Failures() > 0 ? 1 : 0;
}

int RunSolve(const CommonOptions& common, const SolveOptions& options)
{
    const std::string& traceDir = options.traceDir;
    if (!traceDir.empty()) {
        std::string failed;
        // Returns before RunLines is called, so no input is opened when the folder cannot be made.
        if (!MakeFolders(traceDir, failed)) {
            std::fprintf(stderr, "kavlet-cli: %s: %s\n", traceDir.c_str(), failed.c_str());
            return kCannotStart;
        }
    }
    return RunLines(common, options.files,
                    [&traceDir](const InputLine& item, ItemResult& result) { SolveItem(item, traceDir, result); });
}

int RunGenerate(const CommonOptions& common, const GenerateOptions& options)
{
    long long next = 0;
    const auto source = [&](InputLine& item) {
        // Tests for equality, so count has to be 0 or more; 0 yields no item at all.
        if (next == options.count)
            return false;
        // The number is taken before next moves on; in the other order every seed would be one too
        // high.
        item.number = options.seed + next;
        item.line = ++next;
        return true;
    };
    const auto work = [&options](const InputLine& item, ItemResult& result) {
        // The narrowing needs the last seed, options.seed + count - 1, to fit in an int.
        const int seed = static_cast<int>(item.number);
        if (options.withSeed) {
            result.out += std::to_string(seed);
            result.out += '\t';
        }
        result.out += GeneratedPuzzle(seed, options.mode, options.percent);
        result.out += '\n';
    };
    RunSettings settings;
    settings.threads = common.threads;
    // The count is known beforehand, so progress can be measured in items and needs no byte total.
    settings.totalItems = options.count;
    settings.progress = ProgressWanted(common.quiet);
    RunInOrder(source, work, settings, stdout);
    return 0;
}
