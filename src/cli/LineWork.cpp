#include "cli/LineWork.h"

#include "commands/Generate.h"
#include "commands/Solve.h"
#include "io/TraceDestination.h"
#include "model/BoardLine.h"

bool ReadPuzzleOrBad(const InputLine& item, Luach& board, ItemResult& result)
{
    if (!item.cut && ParseBoardText(item.text, board))
        return true;
    std::string shown = item.text;
    for (char& ch : shown) {
        if (ch == '\t')
            ch = ' ';
    }
    result.out += shown;
    result.out += "\tbad\n";
    result.err += "kavlet-cli: " + *item.source + ":" + std::to_string(item.line) + ": not a puzzle\n";
    result.bad = true;
    return false;
}

std::string GridLine(const TextDialog& dialog)
{
    std::string line(81, '.');
    for (int i = 0; i < 81; ++i) {
        const std::string& text = dialog.cells[i].Text();
        if (text.size() == 1 && text[0] >= '1' && text[0] <= '9')
            line[static_cast<size_t>(i)] = text[0];
    }
    return line;
}

void SolveItem(const InputLine& item, const std::string& traceDir, ItemResult& result)
{
    Luach board;
    if (!ReadPuzzleOrBad(item, board, result))
        return;
    const std::string puzzle = FormatBoardLine(board);
    TextDialog dialog;
    dialog.SetBoard(puzzle);
    {
        ScopedTraceDestination trace(traceDir.empty()
                                         ? TraceDestination::None()
                                         : TraceDestination::File(traceDir + "/" + std::to_string(item.number) + ".dump", false));
        Solve(dialog);
    }
    result.out += puzzle;
    for (const TextControl* box : {&dialog.message, &dialog.solutions, &dialog.filledCells}) {
        result.out += '\t';
        result.out += box->Text();
    }
    result.out += '\t';
    result.out += GridLine(dialog);
    result.out += '\n';
}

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
