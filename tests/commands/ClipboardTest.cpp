// Copy and Paste of the board on the in-memory dialog, the digit keys of a
// cell, the one-line board file that Load falls back to, and the meanings
// behind the message box's tooltip.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include "BoardTexts.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "commands/Clipboard.h"
#include "commands/LoadSave.h"
#include "board/CellText.h"
#include "session/MessageMeanings.h"
#include "io/OneLineBoard.h"
#include "controls/TextControls.h"
#include "model/Texts.h"

namespace {

// Nine rows of nine characters, row by row, with 30 digits and 51 dots. The expected "30" in the
// filled-cells box below is that count of digits, so a change to this line must change those
// checks too.
const std::string kLine = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// kLine as the cells show it after Paste or Load: bare digits, "0" for empty.
std::vector<std::string> BareTexts(const std::string& line)
{
    std::vector<std::string> texts;
    for (const char ch : line)
        texts.push_back(ch == '.' ? "0" : std::string(1, ch));
    return texts;
}

// Stands in for the file dialog. OnLoad gets the one path given here, while saving and replacing
// are both refused.
class OneFileChooser : public FileChooser {
public:
    explicit OneFileChooser(std::string path) : path_(std::move(path)) {}
    bool ChooseFilesToLoad(std::vector<std::string>& paths) override
    {
        // Assignment rather than push_back: whatever the caller's list held is dropped, so exactly
        // one file is loaded.
        paths = {path_};
        return true;
    }
    bool ChooseFileToSave(std::string&) override { return false; }
    bool ConfirmReplace(const std::string&) override { return false; }

private:
    std::string path_;
};

// The digits of kLine written as a grid drawing, with row and box rules.
std::string Drawing()
{
    std::string text;
    for (int r = 0; r < 9; ++r) {
        if (r == 3 || r == 6)
            text += "------+-------+------\n";
        // Row 0 comes out as "5 3 . | . 7 . | . . . " with a blank after each cell.
        for (int c = 0; c < 9; ++c) {
            if (c == 3 || c == 6)
                text += "| ";
            text += kLine[static_cast<size_t>(9 * r + c)];
            text += ' ';
        }
        // Rows end in CR LF while the rules between boxes end in a bare LF, so the drawing also
        // tests mixed line ends.
        text += "\r\n";
    }
    return text;
}

}  // namespace

TEST(OnCopyBoard, OneLineOfDigitsAndDots)
{
    TextDialog dialog;
    EnterBoard(dialog, kLine);
    // Anything but 1-9 copies as ".": step texts, marks, values above 9.
    dialog.cells[2].SetText(" 0");
    // Cells 2, 3 and 5 are dots in kLine, so texts that copy as "." leave the expected line as it
    // is there.
    dialog.cells[3].SetText("-3");
    dialog.cells[5].SetText("12");
    dialog.cells[6].SetText(" 4");
    std::string expected = kLine + "\n";
    // Cell 6 is empty in kLine but now holds " 4", a digit behind a blank, which must be copied as
    // a plain 4.
    expected[6] = '4';
    EXPECT_EQ(OnCopyBoard(dialog), expected);
}

TEST(OnPasteBoard, GoodTextsShowTheBoardAndRunTheGridCheck)
{
    std::string zeros = kLine;
    for (char& ch : zeros)
        ch = ch == '.' ? '0' : ch;
    const std::pair<const char*, std::string> texts[] = {
        {"the copied line", kLine + "\n"},
        {"zeros for empty cells", zeros},
        {"a grid drawing", Drawing()},
        {"nine lines with tabs", [] {
             std::string t;
             for (int r = 0; r < 9; ++r)
                 t += "\t" + kLine.substr(static_cast<size_t>(9 * r), 9) + "\n";
             return t;
         }()},
    };
    for (const auto& [name, text] : texts) {
        TextDialog dialog;
        // Set beforehand so that a paste that wrote or cleared the message would show.
        dialog.message.SetText("earlier text");
        EXPECT_EQ(OnPasteBoard(dialog, text), PasteResult::Pasted) << name;
        EXPECT_EQ(dialog.CellTexts(), BareTexts(kLine)) << name;
        EXPECT_EQ(dialog.filledCells.Text(), "30") << name;
        EXPECT_EQ(dialog.solutions.Text(), " 0") << name;
        EXPECT_EQ(dialog.message.Text(), "earlier text") << name << ": no collision, no new message";
    }
}

TEST(OnPasteBoard, ACollisionIsMarkedAsAfterLoad)
{
    TextDialog dialog;
    // Five characters and 76 dots make the 81 cells. Both fives stand in row 0, at columns 0 and
    // 4. A collision is no reason to refuse the text: the result is still Pasted, the later five
    // becomes "-3" and the filled count is 2.
    EXPECT_EQ(OnPasteBoard(dialog, "5...5" + std::string(76, '.')), PasteResult::Pasted);
    EXPECT_EQ(dialog.cells[4].Text(), "-3");
    EXPECT_EQ(dialog.filledCells.Text(), "2");
    EXPECT_EQ(dialog.message.Text(), text::kBoardCollision);
}

TEST(OnPasteBoard, BadTextsLeaveTheBoard)
{
    // The letter case keeps the length at 81, so only the character is wrong. The comma and NUL
    // cases keep all 81 good cells and add one foreign character in the middle. The NUL needs a
    // std::string, as a C string would end there after 40 cells.
    const std::pair<const char*, std::string> texts[] = {
        {"empty", ""},
        {"80 cells", kLine.substr(1)},
        {"82 cells", kLine + "."},
        {"a letter", kLine.substr(0, 80) + "x"},
        {"nine rows of integers", "530070000 600195000 098000060 800060003 400803001 700020006 060000280 000419005"},
        {"a comma", kLine.substr(0, 40) + "," + kLine.substr(40)},
        {"a NUL byte", kLine.substr(0, 40) + std::string(1, '\0') + kLine.substr(40)},
    };
    for (const auto& [name, text] : texts) {
        TextDialog dialog;
        // A board unlike kLine, which starts with 5, so that even a partly pasted text would
        // change the cells compared below.
        EnterBoard(dialog, "123");
        dialog.filledCells.SetText("3");
        const std::vector<std::string> before = dialog.CellTexts();
        EXPECT_EQ(OnPasteBoard(dialog, text), PasteResult::BadText) << name;
        EXPECT_EQ(dialog.CellTexts(), before) << name;
        EXPECT_EQ(dialog.filledCells.Text(), "3") << name;
        EXPECT_EQ(dialog.message.Text(), text::kBadBoardText) << name;
    }
}

TEST(OnPasteBoard, CopyThenPasteGivesTheSameDigits)
{
    TextDialog from;
    EnterBoard(from, kLine);
    from.cells[1].SetText(" 3");
    TextDialog to;
    ASSERT_EQ(OnPasteBoard(to, OnCopyBoard(from)), PasteResult::Pasted);
    // Compares the two copies and not the cell texts, because these differ by design: " 3" in the
    // source arrives as "3".
    EXPECT_EQ(OnCopyBoard(to), OnCopyBoard(from));
    EXPECT_EQ(to.cells[1].Text(), "3");
}

TEST(SetCellValue, WritesTheValueAsACellStepDoes)
{
    for (int v = 0; v <= 9; ++v) {
        TextDialog dialog;
        // Starts from a mark, so that the write must replace the old text for every value, 0
        // included.
        dialog.cells[80].SetText("-3");
        SetCellValue(80, v, dialog.cellButtons);
        // Two characters, a blank and the digit: 7 gives " 7".
        const std::string expected = {' ', static_cast<char>('0' + v)};
        EXPECT_EQ(dialog.cells[80].Text(), expected);
        EXPECT_EQ(dialog.cells[79].Text(), " 0");
        // The last cell now holds a digit for every v but 0, yet the box stays at "0" because
        // counting belongs to the grid check.
        EXPECT_EQ(dialog.filledCells.Text(), "0") << "no grid check";
    }
}

TEST(OnLoad, TheOneLineFormWhenNineIntegersFail)
{
    const ScopedWorkDir dir;
    const std::pair<const char*, std::string> files[] = {
        {"the copied line", kLine + "\n"},
        {"no line end", kLine},
        {"CR LF", kLine + "\r\n"},
        {"a grid drawing", Drawing()},
    };
    for (const auto& [name, text] : files) {
        WriteText("board.txt", text);
        TextDialog dialog;
        OneFileChooser chooser("board.txt");
        OnLoad(dialog, chooser);
        EXPECT_EQ(dialog.CellTexts(), BareTexts(kLine)) << name;
        EXPECT_EQ(dialog.filledCells.Text(), "30") << name;
        // The failed first reading must leave no trace: no bad-file message once the one-line form
        // has been accepted.
        EXPECT_EQ(dialog.message.Text(), "") << name;
        EXPECT_TRUE(dialog.alerts.empty()) << name;
    }
}

TEST(OnLoad, ADigitsOnlyLineStillReadsAsNineIntegers)
{
    // 81 digits on one line followed by eight more integers: the first
    // integer's last nine digits fill row 0, as the nine-integer reading has it.
    const ScopedWorkDir dir;
    std::string zeros = kLine;
    for (char& ch : zeros)
        ch = ch == '.' ? '0' : ch;
    WriteText("board.txt", zeros + " 1 2 3 4 5 6 7 8\n");
    TextDialog dialog;
    OneFileChooser chooser("board.txt");
    OnLoad(dialog, chooser);
    const std::vector<std::string> texts = dialog.CellTexts();
    const std::vector<std::string> row0(texts.begin(), texts.begin() + 9);
    // The last nine digits of the long integer are 000080079, the bottom row of kLine, and they
    // land in the top row.
    EXPECT_EQ(row0, BareTexts("....8..79"));
    // Cell 17 is row 1, column 8: the integer 1 fills its row from the right, with zeros before
    // it.
    EXPECT_EQ(texts[17], "1");
}

TEST(OnLoad, NeitherFormIsABadFile)
{
    const ScopedWorkDir dir;
    // One cell too few, 162 cells in place of 81, and a good board that ends 81 bytes past the
    // limit.
    const std::pair<const char*, std::string> files[] = {
        {"80 cells", kLine.substr(1) + "\n"},
        {"two boards", kLine + "\n" + kLine + "\n"},
        {"a long file", std::string(kOneLineFileLimit, ' ') + kLine},
    };
    for (const auto& [name, text] : files) {
        WriteText("board.txt", text);
        TextDialog dialog;
        EnterBoard(dialog, "123");
        const std::vector<std::string> before = dialog.CellTexts();
        OneFileChooser chooser("board.txt");
        OnLoad(dialog, chooser);
        EXPECT_EQ(dialog.CellTexts(), before) << name;
        EXPECT_EQ(dialog.message.Text(), text::kBadBoardFile) << name;
    }
}

TEST(ReadOneLineBoard, ReadsFromTheStartUpToTheLimit)
{
    const ScopedWorkDir dir;
    // Blanks up to the limit exactly still read; one byte more does not.
    const std::string padded = std::string(kOneLineFileLimit - kLine.size(), ' ') + kLine;
    // The mark, the board and the line end take 85 bytes. The 100 blanks after them let the read
    // of 100 bytes below succeed in full.
    const std::string withByteOrderMark = "\xEF\xBB\xBF" + kLine + "\n" + std::string(100, ' ');
    for (const auto& [text, good] :
         {std::pair{padded, true}, std::pair{" " + padded, false}, std::pair{withByteOrderMark, true}}) {
        WriteText("board.txt", text);
        const int fd = open("board.txt", O_RDONLY);
        ASSERT_GE(fd, 0);
        char skip[100];
        // Moves the offset past the whole board in the byte order mark case, so a reader that went
        // on from there would find only blanks.
        ASSERT_EQ(read(fd, skip, sizeof skip), static_cast<ssize_t>(sizeof skip)) << "the offset plays no part";
        Luach board;
        EXPECT_EQ(ReadOneLineBoard(fd, board), good) << text.size();
        close(fd);
        if (good) {
            // Cell 0 is the 5 that starts kLine, so neither the leading blanks nor the byte order
            // mark were taken for cells.
            EXPECT_EQ(board.At(0, 0), 5);
        }
    }
}

TEST(MessageMeaning, EveryOutcomeOfASolveHasWords)
{
    const char* messages[] = {
        text::kFinished, text::kNoSolutionEmptyStack, text::kTooManyTrials, text::kBadSoduco,
        text::kBoardCollision, text::kBadBoardText, text::kBadBoardFile,
    };
    // This message yields the general words, which serve as the yardstick: a message with the same
    // meaning has no words of its own.
    const std::string general = MessageMeaning(text::kOneCellAlreadyExists);
    for (const char* message : messages) {
        const std::string meaning = MessageMeaning(message);
        EXPECT_NE(meaning, general) << message;
        EXPECT_EQ(meaning.find(message), std::string::npos) << "words, not the message again";
    }
    EXPECT_NE(MessageMeaning(""), general);
    // The words must name the cap, since the solutions box shows 1008 for boards with more
    // solutions too.
    EXPECT_NE(SolutionsMeaning().find("1008"), std::string::npos);
}
