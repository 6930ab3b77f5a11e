/*
 * Counts the solutions of one puzzle a line and formats the result as tab-separated columns;
 * RunCheck hands CheckItem to RunLines as the work for each line.
 */
#include "cli/CheckSubcommand.h"

#include "cli/LineWork.h"
#include "cli/RunLines.h"
#include "formats/BoardLine.h"
#include "solver/SolutionCounter.h"

namespace {

// A count of kCap means kCap or more, shown as more than kCap - 1.
constexpr int kCap = 1009;

}  // namespace

void CheckItem(const InputLine& item, bool solution, ItemResult& result)
{
    Luach board;
    if (!ReadPuzzleOrBad(item, board, result))
        return;
    const SolutionCount count = CountSolutions(board, kCap);
    result.out += FormatBoardLine(board);
    result.out += '\t';
    // 1008 solutions print as "1008", while 1009 reach the cap and print as ">1008".
    result.out += count.count >= kCap ? ">" + std::to_string(kCap - 1) : std::to_string(count.count);
    if (solution) {
        result.out += '\t';
        result.out += count.count > 0 ? FormatBoardLine(count.first) : std::string("-");
    }
    result.out += '\n';
}

int RunCheck(const CommonOptions& common, const CheckOptions& options)
{
    // Copied into the lambda, so the work holds no reference to options.
    const bool solution = options.solution;
    return RunLines(common, options.files,
                    [solution](const InputLine& item, ItemResult& result) { CheckItem(item, solution, result); });
}
