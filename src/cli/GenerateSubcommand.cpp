/*
 * Makes each puzzle by running the dialog's generate command on a text-only dialog, one for each
 * seed. SeedItems numbers the work, RunInOrder spreads it over threads, and the cell texts come
 * back as a line through GridLine.
 */
#include "cli/GenerateSubcommand.h"

#include <cstdio>

#include "cli/LineWork.h"
#include "cli/OrderedRun.h"
#include "commands/Generate.h"
#include "io/TraceDestination.h"

std::string GeneratedPuzzle(int seed, int mode, const std::string& percentText)
{
    TextDialog dialog;
    dialog.seed.SetText(std::to_string(seed));
    dialog.percent.SetText(percentText);
    dialog.mode.SetSelection(mode);
    {
        ScopedTraceDestination trace(TraceDestination::None());
        OnGenerate(dialog);
    }
    return GridLine(dialog);
}

ItemSource SeedItems(const GenerateOptions& options)
{
    long long next = 0;
    return [next, seed = options.seed, count = options.count](InputLine& item) mutable {
        if (next == count)
            return false;
        item.number = seed + next;
        item.line = ++next;
        return true;
    };
}

int RunGenerate(const CommonOptions& common, const GenerateOptions& options)
{
    const auto work = [&options](const InputLine& item, ItemResult& result) {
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
    settings.totalItems = options.count;
    settings.progress = ProgressWanted(common.quiet);
    return RunInOrder(SeedItems(options), work, settings, stdout).outputFailed ? 1 : 0;
}
