// "Load" and "Save" on the in-memory dialog, with the file choice answered
// by the test: the files of the fixtures, bad and unopenable files, and the
// replacement and failure rules of Save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "BoardTexts.h"
#include "AsUser.h"
#include "Puzzles.h"
#include "ScriptedChooser.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "commands/LoadSave.h"
#include "controls/TextControls.h"
#include "model/Texts.h"

namespace {

// The cell texts row by row, each row's nine texts joined with blanks.
std::vector<std::string> Rows(const TextDialog& dialog)
{
    const std::vector<std::string> texts = dialog.CellTexts();
    std::vector<std::string> rows(9);
    // The row's first text gets no blank before it, so the strings compare directly with
    // kDigitRows.
    for (int i = 0; i < 81; ++i)
        rows[static_cast<size_t>(i / 9)] += (i % 9 ? " " : "") + texts[static_cast<size_t>(i)];
    return rows;
}

// The board has 30 digits other than 0, the filled count that the tests expect after loading it.
const std::vector<std::string> kDigitRows = {
    "5 3 0 0 7 0 0 0 0", "6 0 0 1 9 5 0 0 0", "0 9 8 0 0 0 0 6 0", "8 0 0 0 6 0 0 0 3", "4 0 0 8 0 3 0 0 1",
    "7 0 0 0 2 0 0 0 6", "0 6 0 0 0 0 2 8 0", "0 0 0 4 1 9 0 0 5", "0 0 0 0 8 0 0 7 9",
};

// A dialog showing a board that no fixture holds, with a message to keep.
void ShowOtherBoard(TextDialog& dialog)
{
    EnterBoard(dialog, "123456789");
    dialog.message.SetText("earlier text");
}


}  // namespace

TEST(OnLoad, BoardFilesOfEveryLayout)
{
    // The layouts differ only on disk, so all three files must give the same rows.
    for (const char* name : {"board_digits.txt", "board_digits_crlf.txt", "board_one_line.txt"}) {
        TextDialog dialog;
        ScriptedChooser chooser;
        chooser.loadPaths = {TestDataPath(name)};
        OnLoad(dialog, chooser);
        EXPECT_EQ(Rows(dialog), kDigitRows) << name;
        EXPECT_EQ(dialog.filledCells.Text(), "30") << name;
        EXPECT_EQ(dialog.solutions.Text(), " 0") << name;
        EXPECT_TRUE(dialog.alerts.empty()) << name;
    }
}

TEST(OnLoad, ShortSignedAndLongRows)
{
    TextDialog dialog;
    ScriptedChooser chooser;
    chooser.loadPaths = {TestDataPath("board_short_rows.txt")};
    OnLoad(dialog, chooser);
    // A short row stands at the right end with zeros before it, and a sign goes to each digit, as
    // in "-1 -2". The filled cells per row are 1, 2, 1, 8, 1, 0, 8, 1 and 2, which makes 24.
    const std::vector<std::string> expected = {
        "0 0 0 0 0 0 0 0 5", "0 0 0 0 0 0 0 -1 -2", "0 0 0 0 0 0 0 0 1",  "5 6 7 8 9 0 1 2 3",
        "0 0 0 0 0 0 0 0 7", "0 0 0 0 0 0 0 0 0",   "0 9 8 7 6 5 4 3 2",  "0 0 0 0 0 0 0 0 -9",
        "0 0 0 0 0 0 0 1 6",
    };
    EXPECT_EQ(Rows(dialog), expected);
    EXPECT_EQ(dialog.filledCells.Text(), "24") << "negative values count as filled";
}

TEST(OnLoad, EightyOneIntegersReadAsTheCellsTheyAre)
{
    std::string spaced;  // kDigitRows as nine lines of nine integers
    for (const std::string& row : kDigitRows)
        spaced += row + "\n";
    std::string rows;  // the same as nine integers, then a tenth
    // The row is taken by value because removing its blanks must not alter kDigitRows. "5 3 0 0 7
    // 0 0 0 0" becomes the single integer 530070000.
    for (std::string row : kDigitRows) {
        row.erase(std::remove(row.begin(), row.end(), ' '), row.end());
        rows += row + "\n";
    }
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> rows;
    };
    // What the same text gives when it is not read as 81 cells: its first nine integers 5, 3, 0,
    // 0, 7, 0, 0, 0, 0 become one row each, with the digit in the last column.
    const std::vector<std::string> firstNineIntegers = {
        "0 0 0 0 0 0 0 0 5", "0 0 0 0 0 0 0 0 3", "0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 7",
        "0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0", "0 0 0 0 0 0 0 0 0",
    };
    // The second case puts a byte-order mark in front and swaps the blank at index 3 for a tab.
    // The last case cuts off the final "9" and its line end, leaving 80 integers, one too few for
    // a cell-by-cell reading.
    const Case cases[] = {
        {"nine lines of nine integers", spaced, kDigitRows},
        {"the same with a byte-order mark and tabs", "\xEF\xBB\xBF" + spaced.substr(0, 3) + "\t" + spaced.substr(4),
         kDigitRows},
        {"nine integers whole, as before", rows, kDigitRows},
        // Integers left over, but no 81-cell text: the first nine, as before.
        {"nine integers and a tenth", rows + "7\n", kDigitRows},
        {"80 integers", spaced.substr(0, spaced.size() - 2) + "\n", firstNineIntegers},
    };
    for (const Case& c : cases) {
        ScopedWorkDir dir;
        WriteText(dir.Run() + "/board.txt", c.text);
        TextDialog dialog;
        ScriptedChooser chooser;
        chooser.loadPaths = {dir.Run() + "/board.txt"};
        OnLoad(dialog, chooser);
        EXPECT_EQ(Rows(dialog), c.rows) << c.name;
        EXPECT_EQ(dialog.message.Text(), "") << c.name;
    }
}

TEST(OnLoad, CancelChangesNothing)
{
    TextDialog dialog;
    ShowOtherBoard(dialog);
    EnterBoard(dialog, "55");  // a collision the grid check would mark
    const std::vector<std::string> before = dialog.CellTexts();
    ScriptedChooser chooser;
    chooser.cancel = true;
    // A path is set in spite of the cancel, so a Load that ignored the cancel would change the
    // board and be noticed.
    chooser.loadPaths = {TestDataPath("board_digits.txt")};
    OnLoad(dialog, chooser);
    EXPECT_EQ(dialog.CellTexts(), before);
    EXPECT_EQ(dialog.message.Text(), "earlier text");
    // The board shows digits, yet the count is still "0": after a cancel the grid check does not
    // run.
    EXPECT_EQ(dialog.filledCells.Text(), "0");
}

TEST(OnLoad, SeveralFilesTheLastStays)
{
    TextDialog dialog;
    ScriptedChooser chooser;
    // The order matters: the file that should remain is last, and its count is 30 where the first
    // file's is 24.
    chooser.loadPaths = {TestDataPath("board_short_rows.txt"), TestDataPath("board_digits.txt")};
    OnLoad(dialog, chooser);
    EXPECT_EQ(Rows(dialog), kDigitRows);
    EXPECT_EQ(dialog.filledCells.Text(), "30");
}

TEST(OnLoad, BadFileLeavesTheBoardAndEndsTheCommand)
{
    for (const char* name : {"board_empty.txt", "board_truncated.txt", "board_letters.txt", "board_binary.dat"}) {
        TextDialog dialog;
        ShowOtherBoard(dialog);
        const std::vector<std::string> before = dialog.CellTexts();
        ScriptedChooser chooser;
        // A good file follows the bad one, so carrying on after the failure would show up as a
        // changed board.
        chooser.loadPaths = {TestDataPath(name), TestDataPath("board_digits.txt")};
        OnLoad(dialog, chooser);
        EXPECT_EQ(dialog.CellTexts(), before) << name << ": the later file is not read either";
        // Bad content is reported in the message box without an alert, while a file that cannot be
        // opened gives an alert and leaves the message alone.
        EXPECT_EQ(dialog.message.Text(), text::kBadBoardFile) << name;
        EXPECT_TRUE(dialog.alerts.empty()) << name;
    }
}

TEST(OnLoad, PathsThatCannotBeOpenedNeverBlock)
{
    ScopedWorkDir dir;
    WriteText("plain.txt", "1 2 3 4 5 6 7 8 9\n");
    std::filesystem::create_directory("folder");
    // Opening a FIFO for reading normally waits until a writer appears, and here none ever does.
    ASSERT_EQ(mkfifo("fifo", 0644), 0);
    // The two links point at each other, so following either one never reaches a file.
    ASSERT_EQ(symlink("loop-b", "loop-a"), 0);
    ASSERT_EQ(symlink("loop-a", "loop-b"), 0);
    ASSERT_EQ(symlink("nowhere.txt", "dangling"), 0);
    // "plain.txt/x" uses a regular file as a folder, and the last entry is an empty path.
    const char* paths[] = {"missing.txt", "folder", "fifo", "/dev/null", "loop-a", "dangling", "plain.txt/x", ""};

    for (const char* path : paths) {
        TextDialog dialog;
        ShowOtherBoard(dialog);
        ScriptedChooser chooser;
        // The board of the first file stays; the one after the failure is never read.
        chooser.loadPaths = {TestDataPath("board_digits.txt"), path, TestDataPath("board_short_rows.txt")};
        alarm(20);  // an open or read that blocks kills the test instead of hanging the suite
        OnLoad(dialog, chooser);
        // Cancels the pending alarm, which would otherwise kill a later test; every path gets its
        // own 20 seconds.
        alarm(0);
        // Comparing the whole list also proves that there was just one alert.
        EXPECT_EQ(dialog.alerts, std::vector<std::string>{text::kCannotOpen}) << '"' << path << '"';
        EXPECT_EQ(Rows(dialog), kDigitRows) << '"' << path << '"';
        EXPECT_EQ(dialog.message.Text(), "earlier text") << '"' << path << '"';
    }
}

TEST(OnLoad, FileThatCannotBeReadIsRefused)
{
    // Opens, but reading it fails.
    TextDialog dialog;
    ShowOtherBoard(dialog);
    const std::vector<std::string> before = dialog.CellTexts();
    ScriptedChooser chooser;
    // On Linux a process may open its own memory file, but reading from offset 0 fails because
    // nothing is mapped at that address.
    chooser.loadPaths = {"/proc/self/mem"};
    OnLoad(dialog, chooser);
    EXPECT_EQ(dialog.alerts, std::vector<std::string>{text::kCannotOpen});
    EXPECT_EQ(dialog.CellTexts(), before);
}

TEST(OnLoad, FileWithoutReadPermissionIsRefused)
{
    ScopedWorkDir dir;
    const std::string path = dir.Run() + "/secret.txt";
    WriteText(path, "1 2 3 4 5 6 7 8 9\n");
    // Leaves the owner the write permission alone, so opening for reading is refused.
    chmod(path.c_str(), 0200);
    // Root reads any file: check as an unprivileged user.
    chmod(dir.Parent().c_str(), 0755);
    // Other users must be able to pass through both folders; otherwise the refusal would come from
    // a folder and not from the file under test.
    chmod(dir.Run().c_str(), 0755);
    // The callback sums up its checks in one bool, and an empty string comes back when it is true.
    const std::string problem = AsUnprivilegedUser([&] {
        TextDialog dialog;
        ShowOtherBoard(dialog);
        const std::vector<std::string> before = dialog.CellTexts();
        ScriptedChooser chooser;
        chooser.loadPaths = {path};
        OnLoad(dialog, chooser);
        return dialog.alerts == std::vector<std::string>{text::kCannotOpen} && dialog.CellTexts() == before;
    });
    EXPECT_EQ(problem, "") << "the unreadable file was not refused";
}

TEST(OnSave, WritesTheValuesOfTheCells)
{
    ScopedWorkDir dir;
    TextDialog dialog;  // every cell " 0"
    // " 5" and "5" are two spellings of the same value and must be written alike. Cells 0 and 13
    // share no row, column or box, so the two fives do not collide.
    dialog.cells[0].SetText(" 5");
    dialog.cells[13].SetText("5");
    dialog.cells[22].SetText("-3");
    dialog.message.SetText("earlier text");
    ScriptedChooser chooser;
    chooser.savePath = dir.Run() + "/board.txt";
    OnSave(dialog, chooser);

    // The mark is written as an empty cell, so the file loads back as the
    // board shown with its marks emptied; the message says so.
    EXPECT_EQ(ReadFile(chooser.savePath),
              "500000000\n000050000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000000\n");
    EXPECT_TRUE(chooser.replaceAsked.empty()) << "a new file needs no confirmation";
    EXPECT_EQ(dialog.message.Text(), text::kSaveMarkedCellsAsZero);
    // The two fives and the mark make three: a marked cell counts as filled.
    EXPECT_EQ(dialog.filledCells.Text(), "3") << "the grid check ran";
    EXPECT_EQ(dialog.cells[22].Text(), "-3") << "the board itself keeps its mark";
    EXPECT_TRUE(dialog.alerts.empty());

    // A second dialog is used, so that the rows can come only from the file.
    TextDialog loaded;
    chooser.loadPaths = {chooser.savePath};
    OnLoad(loaded, chooser);
    EXPECT_EQ(Rows(loaded)[0], "5 0 0 0 0 0 0 0 0");
    EXPECT_EQ(Rows(loaded)[1], "0 0 0 0 5 0 0 0 0");
    EXPECT_EQ(Rows(loaded)[2], "0 0 0 0 0 0 0 0 0");
    EXPECT_EQ(Rows(loaded)[8], "0 0 0 0 0 0 0 0 0");

    // Without marks the message box is emptied, as before.
    dialog.cells[22].SetText("0");
    // This Save meets the file written by the first one, with the mark now gone from the board.
    OnSave(dialog, chooser);
    EXPECT_EQ(dialog.message.Text(), "");
}

TEST(OnSave, RoundTripOfDigitBoards)
{
    ScopedWorkDir dir;
    const std::vector<std::string> puzzles = SamplePuzzles(LoadPuzzles(PuzzleSetPath("17clue_2000.txt")), 20);
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_FALSE(puzzles.empty());
    for (const std::string& puzzle : puzzles) {
        TextDialog saved;
        EnterBoard(saved, puzzle);
        ScriptedChooser chooser;
        chooser.savePath = "round.txt";
        chooser.loadPaths = {"round.txt"};
        OnSave(saved, chooser);
        TextDialog loaded;
        OnLoad(loaded, chooser);
        // The texts are compared exactly, so a loaded digit must also be spelled as it was
        // entered.
        EXPECT_EQ(loaded.CellTexts(), saved.CellTexts()) << puzzle;
        EXPECT_EQ(loaded.filledCells.Text(), "17");
    }
}

TEST(OnSave, ReplacesAnExistingFileOnlyWhenConfirmed)
{
    ScopedWorkDir dir;
    const std::string path = dir.Run() + "/board.txt";
    for (bool confirm : {false, true}) {
        // Written anew in each round, so both answers start from the same old file.
        WriteText(path, "good old board\n");
        TextDialog dialog;
        EnterBoard(dialog, "98");
        dialog.message.SetText("earlier text");
        ScriptedChooser chooser;
        chooser.savePath = path;
        chooser.replace = confirm;
        OnSave(dialog, chooser);
        // The question comes once, with the full path, whatever the answer is.
        EXPECT_EQ(chooser.replaceAsked, std::vector<std::string>{path});
        // The content must be unchanged exactly when the answer was no.
        EXPECT_EQ(ReadFile(path) == "good old board\n", !confirm) << "confirmed " << confirm;
        EXPECT_EQ(dialog.message.Text(), confirm ? "" : "earlier text");
        EXPECT_EQ(dialog.filledCells.Text(), "2") << "the grid check runs either way";
    }
}

TEST(OnSave, CancelStillChecksTheGrid)
{
    ScopedWorkDir dir;
    TextDialog dialog;
    // Puts a 5 in cells 0 and 4 of the first row. The grid check marks the second one as "-3", and
    // the mark still counts, so two cells are filled.
    EnterBoard(dialog, "5000500");
    ScriptedChooser chooser;
    chooser.cancel = true;
    chooser.savePath = "never.txt";
    OnSave(dialog, chooser);
    EXPECT_FALSE(std::filesystem::exists("never.txt"));
    EXPECT_EQ(dialog.cells[4].Text(), "-3");
    EXPECT_EQ(dialog.message.Text(), text::kBoardCollision);
    EXPECT_EQ(dialog.filledCells.Text(), "2");
}

TEST(OnSave, FailureAlertsAndKeepsTheMessage)
{
    ScopedWorkDir dir;
    std::filesystem::create_directory("folder");
    // The parent folder is missing, the target is itself a folder, and the path is empty.
    for (const char* path : {"missing/board.txt", "folder", ""}) {
        TextDialog dialog;
        EnterBoard(dialog, "7");
        dialog.message.SetText("earlier text");
        ScriptedChooser chooser;
        chooser.savePath = path;
        OnSave(dialog, chooser);
        EXPECT_EQ(dialog.alerts, std::vector<std::string>{text::kCannotSave}) << '"' << path << '"';
        EXPECT_EQ(dialog.message.Text(), "earlier text") << '"' << path << '"';
        // The grid check runs even though the file could not be written.
        EXPECT_EQ(dialog.filledCells.Text(), "1") << '"' << path << '"';
        // Nobody is asked about replacing, not even for "folder", which does exist.
        EXPECT_TRUE(chooser.replaceAsked.empty()) << '"' << path << '"';
    }
    // The failed Save must not leave a file of its own inside the folder it was pointed at.
    EXPECT_TRUE(std::filesystem::is_empty("folder"));
}
