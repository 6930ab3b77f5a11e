// "Load" and "Save". Load reads each chosen file completely and checks it
// before the board changes; Save replaces an existing file only when the user
// agrees, and never leaves a half-written one behind.
#include "commands/BoardCommands.h"

#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "io/CommandProcessor.h"
#include "io/BoardFile.h"
#include "commands/BoardCells.h"
#include "commands/Grid.h"
#include "commands/OneLineBoard.h"

namespace {

constexpr char kCannotOpen[] = "Image already open";
constexpr char kCannotSave[] = "Image failed save";
constexpr char kBadBoardFile[] = "Err.No.14: Bad board file.";

// Opens a file to load: only a regular file that can be opened for reading.
// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the type
// check then turns it away with folders and devices. -1 when refused.
int OpenForLoad(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

void OnLoad(DialogControls& dialog, FileChooser& chooser)
{
    std::vector<std::string> paths;
    if (!chooser.ChooseFilesToLoad(paths))
        return;
    // Each file in turn replaces the board; a file that fails ends the
    // command and leaves the board of the files before it.
    for (const std::string& path : paths) {
        const int fd = OpenForLoad(path);
        if (fd < 0) {
            dialog.Alert(kCannotOpen);
            return;
        }
        Luach board;
        int read = ReadBoardFile(fd, board);
        // A file without nine integers may hold the board as one line.
        if (read == kBoardNotNineIntegers && ReadOneLineBoard(fd, board))
            read = kBoardRead;
        close(fd);
        RunTypeCommand();
        if (read == kBoardReadError) {
            dialog.Alert(kCannotOpen);
            return;
        }
        if (read != kBoardRead) {
            dialog.Message().SetText(kBadBoardFile);
            return;
        }
        ShowBoard(board, dialog.Cells());
        CheckGrid(dialog);
    }
}

void OnSave(DialogControls& dialog, FileChooser& chooser)
{
    std::string path;
    if (chooser.ChooseFileToSave(path)) {
        // What cannot be written (a folder, a device, a file this user may
        // not write) is refused before the user is asked to replace it.
        const int probe = ProbeBoardFile(path);
        if (probe == kSaveRefused) {
            dialog.Alert(kCannotSave);
        } else if (probe == kSaveCreates || chooser.ConfirmReplace(path)) {
            if (WriteBoardFile(path, FormatBoardText(GridValues(dialog.Cells()))) == kBoardWritten) {
                RunTypeCommand();
                dialog.Message().SetText("");
            } else {
                dialog.Alert(kCannotSave);
            }
        }
    }
    // Also after a cancel, a refused replacement or a failure.
    CheckGrid(dialog);
}
