/*
 * Answers a line that is no puzzle with an output record and a message, and reads a dialog's cells
 * back as one line.
 */
#include "cli/LineWork.h"

#include "cli/ShownText.h"
#include "formats/BoardLine.h"

bool ReadPuzzleOrBad(const InputLine& item, Luach& board, ItemResult& result)
{
    // A cut line is refused without parsing, since the part that is left could still read as a
    // puzzle.
    if (!item.cut && ParseBoardText(item.text, board))
        return true;
    result.out += ShownText(item.text);
    result.out += "\tbad\n";
    result.err += "kavlet-cli: " + *item.source + ":" + std::to_string(item.line) + ": not a puzzle: " +
                  (item.cut ? std::string("longer than a line may be") : BoardTextFault(item.text)) + "\n";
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
