// "Load" and "Save" through OnLoad and OnSave, with the file choice answered
// here and write failures injected by a limit on file sizes. The input is
// two bytes of settings, then the text of an existing board file:
//   byte 0, bits 0-1: where Save writes: 0 the existing file, 1 a new file,
//           2 a symbolic link to the existing file, 3 the existing file,
//           which has a second hard link; bit 2: the answer to "replace?"
//   byte 1: a limit on file sizes during the save, 1..127 bytes, 0 none.
// Load agrees with the plain reading, or else the one-line reading (the
// board shown and the grid checked, or "Err.No.14: Bad board file." and the
// board left); Save writes exactly
// the cell values, or fails with "Image failed save" exactly when the limit
// is below the text, leaving every old byte and no temporary file; a saved
// board of digits loads back the same.
#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "BruteForce.h"
#include "FuzzInput.h"
#include "formats/PlainBoardFile.h"
#include "TestFiles.h"
#include "commands/LoadSave.h"
#include "board/CellText.h"
#include "io/OneLineBoard.h"
#include "io/ProcessSignals.h"
#include "formats/BoardLine.h"
#include "model/Texts.h"

namespace {
const char kEarlier[] = "earlier text";

class MemoryChooser : public FileChooser {
public:
    bool ChooseFilesToLoad(std::vector<std::string>& paths) override
    {
        paths = {loadPath};
        return true;
    }
    bool ChooseFileToSave(std::string& path) override
    {
        path = savePath;
        return true;
    }
    bool ConfirmReplace(const std::string&) override
    {
        ++asked;
        return replace;
    }

    std::string loadPath;
    std::string savePath;
    bool replace = true;
    int asked = 0;
};

std::string Slurp(const std::string& path)
{
    std::string text;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[4096];
        size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
            text.append(chunk, got);
        std::fclose(file);
    }
    return text;
}

// The folder's names and the bytes of each regular file.
std::vector<std::string> FolderState(const std::string& folder)
{
    std::vector<std::string> state;
    for (const std::string& name : FolderNames(folder)) {
        const std::string path = folder + "/" + name;
        state.push_back(name);
        std::error_code error;
        if (!std::filesystem::is_symlink(path, error))
            state.push_back(Slurp(path));
    }
    return state;
}

// The text Save must write: each cell's value ("%d"), nine a line, a mark
// (a value outside 0..9) as 0.
std::string ExpectedText(const TextDialog& dialog)
{
    std::string text;
    for (int i = 0; i < 81; ++i) {
        const int v = CellValue(dialog.cells[i].Text());
        text += std::to_string(v < 0 || v > 9 ? 0 : v);
        if (i % 9 == 8)
            text += '\n';
    }
    return text;
}

void CheckLoad(TextDialog& dialog, const std::string& path, const std::string& text)
{
    Luach expected;
    const bool good = LoadBoardTextPlainly(text, expected);
    const std::vector<std::string> before = dialog.CellTexts();
    dialog.message.SetText(kEarlier);
    MemoryChooser chooser;
    chooser.loadPath = path;
    OnLoad(dialog, chooser);
    FUZZ_CHECK(dialog.alerts.empty(), "Load of a readable file alerted " + dialog.alerts.front());
    if (!good) {
        FUZZ_CHECK(dialog.message.Text() == text::kBadBoardFile, "a bad file loaded with message " + dialog.message.Text());
        FUZZ_CHECK(dialog.CellTexts() == before, "a bad file changed the board");
        return;
    }
    // The grid check ran after the board was shown: either it marked a
    // collision, or every cell shows its digit.
    int filled = 0;
    int marked = -1;
    for (int i = 0; i < 81; ++i) {
        const int v = expected.cells[i];
        const std::string& shown = dialog.cells[i].Text();
        if (shown != std::to_string(v)) {
            FUZZ_CHECK(marked < 0 && shown == "-3", "cell " + std::to_string(i) + " shows \"" + shown +
                                                        "\", the file says " + std::to_string(v));
            marked = i;
        }
        if (marked < 0 || i == marked)
            filled += v != 0;
    }
    FUZZ_CHECK(dialog.message.Text() == (marked >= 0 ? text::kBoardCollision : kEarlier),
               "after a load the message is " + dialog.message.Text());
    FUZZ_CHECK(dialog.filledCells.Text() == std::to_string(filled),
               "after a load the filled cells show " + dialog.filledCells.Text() + ", not " + std::to_string(filled));
}

struct SaveSetup {
    int target = 0;  // 0 existing, 1 new, 2 link to existing, 3 existing with a second hard link
    bool replace = true;
    rlim_t sizeLimit = 0;
};

void CheckSave(TextDialog& dialog, const std::string& folder, const SaveSetup& setup)
{
    static const char* const kPaths[] = {"board.txt", "new.txt", "link.txt", "board.txt"};
    const std::string path = folder + "/" + kPaths[setup.target];
    const std::string text = ExpectedText(dialog);
    bool marked = false;
    for (const TextControl& cell : dialog.cells) {
        const int v = CellValue(cell.Text());
        marked |= v < 0 || v > 9;
    }
    const std::vector<std::string> before = FolderState(folder);
    // The grid check at the end of every Save has the last word on a
    // board that repeats a digit.
    std::string digits;
    for (int i = 0; i < 81; ++i) {
        const int v = CellValue(dialog.cells[i].Text());
        digits += v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '.';
    }
    const std::string collision = HasNoCollision(digits) ? "" : text::kBoardCollision;
    dialog.message.SetText(kEarlier);
    dialog.alerts.clear();
    MemoryChooser chooser;
    chooser.savePath = path;
    chooser.replace = setup.replace;

    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    if (setup.sizeLimit > 0) {
        const rlimit limit{setup.sizeLimit, previous.rlim_max};
        FUZZ_CHECK(setrlimit(RLIMIT_FSIZE, &limit) == 0, "cannot limit file sizes");
    }
    OnSave(dialog, chooser);
    setrlimit(RLIMIT_FSIZE, &previous);

    const bool existing = setup.target != 1;
    FUZZ_CHECK(chooser.asked == (existing ? 1 : 0), "asked to replace " + std::to_string(chooser.asked) + " times");
    const std::vector<std::string> after = FolderState(folder);
    if (existing && !setup.replace) {
        FUZZ_CHECK(dialog.alerts.empty() && dialog.message.Text() == (collision.empty() ? kEarlier : collision),
                   "a declined save said something");
        FUZZ_CHECK(after == before, "a declined save changed the folder");
        return;
    }
    const bool fits = setup.sizeLimit == 0 || text.size() <= setup.sizeLimit;
    if (!fits) {
        FUZZ_CHECK(dialog.alerts == std::vector<std::string>{text::kCannotSave}, "a save beyond the size limit not refused");
        FUZZ_CHECK(dialog.message.Text() == (collision.empty() ? kEarlier : collision),
                   "a failed save changed the message to " + dialog.message.Text());
        FUZZ_CHECK(after == before, "a failed save changed the folder (old bytes or a file left behind)");
        return;
    }
    FUZZ_CHECK(dialog.alerts.empty(), "a save within the limit failed");
    // The grid check's collision message has the last word.
    const std::string said = marked ? text::kSaveMarkedCellsAsZero : "";
    FUZZ_CHECK(dialog.message.Text() == (collision.empty() ? said : collision),
               "a save said " + dialog.message.Text() + " instead of " + (collision.empty() ? said : collision));
    const std::string written = setup.target == 1 ? path : folder + "/board.txt";
    FUZZ_CHECK(Slurp(written) == text, "the saved file holds other bytes than the cell values");
    if (setup.target == 3)
        FUZZ_CHECK(Slurp(folder + "/other.txt") == text, "the second hard link keeps the old board");
    std::vector<std::string> names = {"board.txt"};
    if (setup.target == 1)
        names.push_back("new.txt");
    if (setup.target == 2)
        names.push_back("link.txt");
    if (setup.target == 3)
        names.push_back("other.txt");
    std::sort(names.begin(), names.end());
    FUZZ_CHECK(FolderNames(folder) == names, "a save left other names in the folder");
}

void Prepare(const std::string& folder, const SaveSetup& setup, const std::string& text)
{
    std::error_code error;
    for (const std::string& name : FolderNames(folder))
        std::filesystem::remove(folder + "/" + name, error);
    WriteText(folder + "/board.txt", text);
    if (setup.target == 2)
        symlink("board.txt", (folder + "/link.txt").c_str());
    if (setup.target == 3)
        link((folder + "/board.txt").c_str(), (folder + "/other.txt").c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The program's own signal setup: a write past the size limit fails
    // instead of killing the process.
    static const bool setUp = (SetUpProcessSignals(), true);
    (void)setUp;
    if (size < 2)
        return 0;
    SaveSetup setup;
    setup.target = data[0] & 3;
    setup.replace = (data[0] & 4) == 0;
    setup.sizeLimit = data[1] % 128;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string folder = EnterWorkFolder();
    Prepare(folder, setup, text);

    TextDialog dialog;
    // The board that Save writes: the file's, when it loads, else the text's
    // lines as cell texts (markers, large and odd numbers).
    CheckLoad(dialog, folder + "/board.txt", text);
    if (dialog.message.Text() == text::kBadBoardFile)
        FillCells(dialog, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    bool digits = true;
    Luach values;
    for (int i = 0; i < 81; ++i) {
        values.cells[i] = CellValue(dialog.cells[i].Text());
        digits &= values.cells[i] >= 0 && values.cells[i] <= 9;
    }
    CheckSave(dialog, folder, setup);

    // A saved board of digits loads back as it was saved.
    if (digits && dialog.alerts.empty() && setup.replace) {
        const std::string path = folder + "/" + (setup.target == 1 ? "new.txt" : "board.txt");
        const std::string saved = Slurp(path);
        Luach back;
        FUZZ_CHECK(ReadBoardTextPlainly(saved, back) && back == values, "a saved board of digits reads back differently");
        TextDialog again;
        CheckLoad(again, path, saved);
    }
    return 0;
}
