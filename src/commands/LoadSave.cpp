// "Load" and "Save". Load reads each chosen file completely and checks it
// before the board changes; Save replaces an existing file only when the user
// agrees, and never leaves a half-written one behind.
#include "commands/LoadSave.h"

#include <string>
#include <vector>

#include "board/Grid.h"
#include "board/GridCheck.h"
#include "io/BoardFile.h"
#include "io/BoardFileLoad.h"
#include "io/CommandProcessor.h"
#include "model/Texts.h"

void OnLoad(DialogControls& dialog, FileChooser& chooser)
{
    std::vector<std::string> paths;
    if (!chooser.ChooseFilesToLoad(paths))
        return;
    // Each file in turn replaces the board; a file that fails ends the
    // command and leaves the board of the files before it.
    for (const std::string& path : paths) {
        Luach board;
        const BoardLoad read = LoadBoardFile(path, board);
        if (read == BoardLoad::CannotOpen) {
            dialog.Alert(text::kCannotOpen);
            return;
        }
        RunTypeCommand();
        if (read == BoardLoad::ReadError) {
            dialog.Alert(text::kCannotOpen);
            return;
        }
        if (read == BoardLoad::NotABoard) {
            dialog.Message().SetText(text::kBadBoardFile);
            return;
        }
        WriteGrid(board, dialog.Cells());
        CheckGrid(dialog);
    }
}

void OnSave(DialogControls& dialog, FileChooser& chooser)
{
    std::string path;
    if (chooser.ChooseFileToSave(path)) {
        // What cannot be written (a folder, a device, a file this user may
        // not write) is refused before the user is asked to replace it.
        const SaveProbe probe = ProbeBoardFile(path);
        if (probe == SaveProbe::Refused) {
            dialog.Alert(text::kCannotSave);
        } else if (probe == SaveProbe::Creates || chooser.ConfirmReplace(path)) {
            // A mark such as -3 would write a row that reads back as two
            // integers; the file holds the board with its marks emptied.
            Luach values = GridValues(dialog.Cells());
            bool marked = false;
            for (int& v : values.cells) {
                marked = marked || v < 0 || v > 9;
                v = v < 0 || v > 9 ? 0 : v;
            }
            if (WriteBoardFile(path, FormatBoardText(values)) == BoardWrite::Written) {
                RunTypeCommand();
                dialog.Message().SetText(marked ? text::kSaveMarkedCellsAsZero : "");
            } else {
                dialog.Alert(text::kCannotSave);
            }
        }
    }
    // Also after a cancel, a refused replacement or a failure.
    CheckGrid(dialog);
}
