/*
 * Turns the dialog's board into a line of text and back; a paste is parsed into a local board
 * first, so text that fails changes the message but no cell.
 */
#include "commands/BoardClipboard.h"

#include "commands/BoardCells.h"
#include "commands/Grid.h"
#include "model/BoardLine.h"

std::string OnCopyBoard(DialogControls& dialog)
{
    return FormatBoardLine(GridValues(dialog.Cells())) + "\n";
}

int OnPasteBoard(DialogControls& dialog, const std::string& text)
{
    Luach board;
    if (!ParseBoardText(text, board)) {
        dialog.Message().SetText("Err.No.15: Bad board text.");
        return kBadBoardText;
    }
    ShowBoard(board, dialog.Cells());
    CheckGrid(dialog);
    return kBoardPasted;
}
