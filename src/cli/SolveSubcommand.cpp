/*
 * Runs each input puzzle through the Solve command on a text dialog and joins the texts left there
 * into one tab-separated line. RunSolve makes the trace folder first, then gives RunLines a
 * callback that calls SolveItem for each item. Each call builds its own board, dialog and trace
 * destination, and reports only through its ItemResult.
 */
#include "cli/SolveSubcommand.h"

#include <cstdio>
#include <cstring>

#include "cli/LineWork.h"
#include "board/Grid.h"
#include "cli/RunLines.h"
#include "commands/Solve.h"
#include "io/FileFacts.h"
#include "io/TraceDestination.h"
#include "formats/BoardLine.h"

namespace {

// The trace folder cannot be made: as a usage error, nothing is done.
constexpr int kCannotStart = 2;

}  // namespace

void SolveItem(const InputLine& item, const std::string& traceDir, ItemResult& result)
{
    Luach board;
    if (!ReadPuzzleOrBad(item, board, result))
        return;
    const std::string puzzle = FormatBoardLine(board);
    TextDialog dialog;
    WriteGrid(board, dialog.Cells());
    TraceDestination destination = TraceDestination::None();
    int traceFailure = 0;
    if (!traceDir.empty()) {
        destination = TraceDestination::File(traceDir + "/" + std::to_string(item.number) + ".dump", false);
        // A trace failure comes back through this pointer as an errno value, so traceFailure must
        // outlive the scope below.
        destination.failure = &traceFailure;
    }
    {
        // The inner block ends the redirection before traceFailure is tested.
        ScopedTraceDestination trace(destination);
        Solve(dialog);
    }
    // The line is still answered: the solve itself went well.
    if (traceFailure != 0) {
        result.err += "kavlet-cli: " + destination.path + ": " + std::strerror(traceFailure) + "\n";
        result.bad = true;
    }
    result.out += puzzle;
    for (const TextControl* box : {&dialog.message, &dialog.solutions, &dialog.filledCells}) {
        // The tab is written even before an empty text, which keeps the later columns in place.
        result.out += '\t';
        result.out += box->Text();
    }
    result.out += '\t';
    result.out += GridLine(dialog);
    result.out += '\n';
}

int RunSolve(const CommonOptions& common, const SolveOptions& options)
{
    const std::string& traceDir = options.traceDir;
    if (!traceDir.empty()) {
        std::string failed;
        if (!MakeFolders(traceDir, failed)) {
            std::fprintf(stderr, "kavlet-cli: %s: %s\n", traceDir.c_str(), failed.c_str());
            return kCannotStart;
        }
    }
    return RunLines(common, options.files,
                    [&traceDir](const InputLine& item, ItemResult& result) { SolveItem(item, traceDir, result); });
}
