/*
 * Sends the lines of the input files through RunInOrder and folds the result into an exit status:
 * a bad item, failed output or an unreadable input gives 1, otherwise 0.
 */
#include "cli/RunLines.h"

#include <cstdio>

int RunLines(const CommonOptions& common, const std::vector<std::string>& files, const ItemWork& work)
{
    PuzzleLines lines(files);
    RunSettings settings;
    settings.threads = common.threads;
    settings.totalBytes = lines.TotalBytes();
    settings.progress = ProgressWanted(common.quiet);
    const RunOutcome outcome = RunInOrder([&lines](InputLine& item) { return lines.Next(item); }, work, settings, stdout);
    return outcome.bad > 0 || outcome.outputFailed || lines.Failures() > 0 ? 1 : 0;
}
