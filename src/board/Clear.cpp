/*
 * Writes a default grid, checks it, then empties the message last.
 */
#include "board/Clear.h"

#include "board/Grid.h"
#include "board/GridCheck.h"

void OnClear(DialogControls& dialog)
{
    WriteGrid(Luach(), dialog.Cells());
    CheckGrid(dialog);
    dialog.Message().SetText("");
}
