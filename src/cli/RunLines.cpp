#include "cli/RunLines.h"

#include <cstdio>

int RunLines(const CommonOptions& common, const std::vector<std::string>& files, const ItemWork& work)
{
    PuzzleLines lines(files);
    RunSettings settings;
    settings.threads = common.threads;
    settings.totalBytes = lines.TotalBytes();
    settings.progress = ProgressWanted(common.quiet);
    const long long bad = RunInOrder([&lines](InputLine& item) { return lines.Next(item); }, work, settings, stdout);
    return bad > 0 || lines.Failures() > 0 ? 1 : 0;
}
