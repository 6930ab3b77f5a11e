/*
 * Copies the cells out as one line of text and pastes such a line back, parsing it fully before
 * any cell changes.
 */
#include "commands/Clipboard.h"

#include "board/Grid.h"
#include "board/GridCheck.h"
#include "formats/BoardLine.h"
#include "model/Texts.h"

std::string OnCopyBoard(DialogControls& dialog)
{
    return FormatBoardLine(GridValues(dialog.Cells())) + "\n";
}

PasteResult OnPasteBoard(DialogControls& dialog, const std::string& boardText)
{
    Luach board;
    if (!ParseBoardText(boardText, board)) {
        dialog.Message().SetText(text::kBadBoardText);
        return PasteResult::BadText;
    }
    WriteGrid(board, dialog.Cells());
    // Must follow WriteGrid; a collision found here still returns Pasted.
    CheckGrid(dialog);
    return PasteResult::Pasted;
}
