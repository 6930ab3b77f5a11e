// The board-file reader and writer: the integer rules, chunked input, the
// bounds on what is read, and the safe replacement of a file on save.
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "Puzzles.h"
#include "SolveHelpers.h"
#include "TestFiles.h"
#include "WorkDir.h"
#include "io/BoardFile.h"

namespace {

// A board from nine rows of nine ints.
Luach BoardOfRows(const std::vector<std::vector<int>>& rows)
{
    // Cells are filled in row order with unchecked indexing, so rows must hold at least nine lists
    // of at least nine values; a shorter literal would read past its end.
    Luach board;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            board.At(r, c) = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
    }
    return board;
}

// Scans text handed over in pieces of the given size.
BoardRead Scan(const std::string& text, size_t piece, Luach& board)
{
    // The scanner keeps its state between calls, so an integer or a byte-order mark may be split
    // across two pieces. std::min trims the last piece: 90 bytes in pieces of 7 end with one of 6.
    // A piece of 0 is harmless only for empty text, since the loop would otherwise never advance.
    BoardScanner scanner;
    for (size_t at = 0; at < text.size() && !scanner.Done(); at += piece)
        scanner.Feed(text.data() + at, std::min(piece, text.size() - at));
    return scanner.Finish(board);
}

// Each row is nine digits and a line end, 90 bytes in all. The test of where scanning stops relies
// on the last byte being a line end that follows the ninth integer.
const std::string kNineRows = "530070000\n600195000\n098000060\n800060003\n400803001\n"
                              "700020006\n060000280\n000419005\n000080079\n";



}  // namespace

TEST(BoardScanner, IntegerRules)
{
    const Luach nineRows = LuachOf("530070000600195000098000060800060003400803001700020006060000280000419005000080079");
    struct Case {
        const char* name;
        std::string text;
        Luach expected;
    };
    // An integer fills its row from the right: 16 becomes seven zeros, 1, 6. Only the last nine
    // digits count, so 1234567890123 gives 567890123. A minus sign goes to each digit, so -12 ends
    // in -1, -2. Blanks of every kind separate integers alike, and blank lines add no rows.
    const std::vector<Case> cases = {
        {"nine lines", kNineRows, nineRows},
        {"byte-order mark", "\xEF\xBB\xBF" + kNineRows, nineRows},
        {"byte-order mark, then blanks", "\xEF\xBB\xBF \r\n" + kNineRows, nineRows},
        {"one line", "530070000 600195000 098000060 800060003 400803001 700020006 060000280 000419005 000080079",
         nineRows},
        {"CRLF and tabs", "530070000\r\n600195000\r\n098000060\t800060003\r\n\r\n400803001\v700020006\f060000280 "
                          "000419005\r\n000080079\r\n",
         nineRows},
        {"short, signed and long rows", "5\n-12\n000000001\n1234567890123\n+7\n0\n98765432\n-000000009\n16",
         BoardOfRows({{0, 0, 0, 0, 0, 0, 0, 0, 5},
                  {0, 0, 0, 0, 0, 0, 0, -1, -2},
                  {0, 0, 0, 0, 0, 0, 0, 0, 1},
                  {5, 6, 7, 8, 9, 0, 1, 2, 3},
                  {0, 0, 0, 0, 0, 0, 0, 0, 7},
                  {0, 0, 0, 0, 0, 0, 0, 0, 0},
                  {0, 9, 8, 7, 6, 5, 4, 3, 2},
                  {0, 0, 0, 0, 0, 0, 0, 0, -9},
                  {0, 0, 0, 0, 0, 0, 0, 1, 6}})},
        // Far beyond any integer type: the last nine digits, no overflow.
        {"hundred digits", std::string(91, '9') + "123456789 -" + std::string(95, '8') + "7654 1 2 3 4 5 6 7",
         BoardOfRows({{1, 2, 3, 4, 5, 6, 7, 8, 9},
                  {-8, -8, -8, -8, -8, -7, -6, -5, -4},
                  {0, 0, 0, 0, 0, 0, 0, 0, 1},
                  {0, 0, 0, 0, 0, 0, 0, 0, 2},
                  {0, 0, 0, 0, 0, 0, 0, 0, 3},
                  {0, 0, 0, 0, 0, 0, 0, 0, 4},
                  {0, 0, 0, 0, 0, 0, 0, 0, 5},
                  {0, 0, 0, 0, 0, 0, 0, 0, 6},
                  {0, 0, 0, 0, 0, 0, 0, 0, 7}})},
        // A sign ends an integer and starts the next one; text after the ninth is ignored.
        {"sign inside a row", "1-2 3 4 5 6 7 8 9 junk \x01\xff",
         BoardOfRows({{0, 0, 0, 0, 0, 0, 0, 0, 1},
                  {0, 0, 0, 0, 0, 0, 0, 0, -2},
                  {0, 0, 0, 0, 0, 0, 0, 0, 3},
                  {0, 0, 0, 0, 0, 0, 0, 0, 4},
                  {0, 0, 0, 0, 0, 0, 0, 0, 5},
                  {0, 0, 0, 0, 0, 0, 0, 0, 6},
                  {0, 0, 0, 0, 0, 0, 0, 0, 7},
                  {0, 0, 0, 0, 0, 0, 0, 0, 8},
                  {0, 0, 0, 0, 0, 0, 0, 0, 9}})},
    };
    for (const Case& c : cases) {
        // Pieces of 1 and 2 cut the three-byte mark and every long integer, pieces of 7 drift
        // across the ten-byte lines, and the full size hands over everything in one call. The
        // result must not depend on the cuts.
        for (size_t piece : {size_t(1), size_t(2), size_t(7), c.text.size()}) {
            // A new board for each piece size keeps a correct result of one pass from hiding a
            // failure in the next.
            Luach board;
            ASSERT_EQ(Scan(c.text, piece, board), BoardRead::Read) << c.name << ", pieces of " << piece;
            EXPECT_TRUE(board == c.expected) << c.name << ", pieces of " << piece << "\n" << FormatBoardText(board);
        }
    }
}

TEST(BoardScanner, NotNineIntegers)
{
    // Texts with a NUL byte pass their length, 8 and 18, because a plain literal would end at the
    // first NUL. Literals are split after an escape such as \xBF because a hex escape takes in
    // every hex digit that follows, so the 1 of the first integer would become part of it.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"blanks only", " \n\t\r\n "},
        {"eight rows", "1\n2\n3\n4\n5\n6\n7\n8\n"},
        {"letters first", "abc 1 2 3 4 5 6 7 8 9"},
        {"letters in a row", "1 2 3x 4 5 6 7 8 9"},
        {"sign alone", "1 2 3 4 5 6 7 8 -"},
        {"sign and blank", "1 2 3 4 5 6 7 8 + 9"},
        {"binary", std::string("\x7f" "ELF\x02\x01\x00\x00", 8)},
        {"nul before the ninth", std::string("1 2 3 4 5 6 7 8\0 9", 18)},
        // Only one whole mark, and only at the very start.
        {"mark after a blank", " \xEF\xBB\xBF" "1 2 3 4 5 6 7 8 9"},
        {"mark between rows", "1 \xEF\xBB\xBF" "2 3 4 5 6 7 8 9"},
        {"two marks", "\xEF\xBB\xBF\xEF\xBB\xBF" "1 2 3 4 5 6 7 8 9"},
        {"part of a mark", "\xEF\xBB" "1 2 3 4 5 6 7 8 9"},
        {"first byte of a mark", "\xEF 1 2 3 4 5 6 7 8 9"},
        {"mark alone", "\xEF\xBB\xBF"},
    };
    for (const auto& [name, text] : cases) {
        // The board starts full of 4s, a value that no failed scan would leave by clearing or
        // partly filling it, so any write before success shows up against the copy.
        Luach board = LuachOf(std::string(81, '4'));
        const Luach before = board;
        EXPECT_EQ(Scan(text, 3, board), BoardRead::NotNineIntegers) << name;
        EXPECT_TRUE(board == before) << name << ": the board changes only on success";
    }
}

TEST(BoardScanner, StopsWhereTheNinthIntegerEnds)
{
    // Feed returns how many bytes it used. The ninth integer is known to be over only when the
    // line end at offset 89 is seen, and that byte is not counted, so the result is 90 - 1 = 89.
    // Once done, a further Feed uses nothing.
    const std::string text = kNineRows + "more text that is never looked at";
    BoardScanner scanner;
    EXPECT_EQ(scanner.Feed(text.data(), text.size()), kNineRows.size() - 1) << "the line end after row 8 ends it";
    EXPECT_TRUE(scanner.Done());
    EXPECT_EQ(scanner.Feed(text.data(), text.size()), 0u);
}

TEST(ReadBoardFile, ReturnsWithoutWaitingForTheEndOfThePipe)
{
    int ends[2];
    // The 90 bytes fit in the pipe's buffer, so the write finishes with no reader running. The
    // write end stays open during the read, so no end of file ever comes and the reader must stop
    // at the ninth integer by itself.
    ASSERT_EQ(pipe(ends), 0);
    ASSERT_EQ(write(ends[1], kNineRows.data(), kNineRows.size()), static_cast<ssize_t>(kNineRows.size()));
    alarm(20);  // a reader that waits for more is killed rather than hanging the suite
    Luach board;
    EXPECT_EQ(ReadBoardFile(ends[0], board), BoardRead::Read);
    // Cancels the pending alarm, which would otherwise kill the process during a later test.
    alarm(0);
    EXPECT_EQ(board.At(0, 0), 5);
    EXPECT_EQ(board.At(8, 8), 9);
    close(ends[0]);
    close(ends[1]);
}

TEST(ReadBoardFile, LargeFilesInBoundedSteps)
{
    ScopedWorkDir dir;
    struct Case {
        const char* name;
        std::string text;
        BoardRead result;
        int lastCell;
    };
    // The five million 3s are followed directly by 987654321, so they form one integer whose last
    // nine digits make row 0; the integers 1 to 8 fill the other rows and leave 8 in the last
    // cell.
    const Case cases[] = {
        {"eight megabytes of blanks first", std::string(8 << 20, ' ') + kNineRows, BoardRead::Read, 9},
        {"one integer of five million digits", std::string(5000000, '3') + "987654321 1 2 3 4 5 6 7 8", BoardRead::Read, 8},
        {"eight megabytes of blanks only", std::string(8 << 20, '\n'), BoardRead::NotNineIntegers, 0},
    };
    for (const Case& c : cases) {
        WriteText("big.txt", c.text);
        const int fd = open("big.txt", O_RDONLY);
        ASSERT_GE(fd, 0);
        Luach board;
        // The case that fails expects 0 here, which holds because a failed read leaves the board
        // alone.
        board.At(8, 8) = 0;
        EXPECT_EQ(ReadBoardFile(fd, board), c.result) << c.name;
        close(fd);
        EXPECT_EQ(board.At(8, 8), c.lastCell) << c.name;
        // A last cell of 8 picks out the long integer, whose row 0 must begin with 9; the case
        // with leading blanks has 5 there.
        if (c.result == BoardRead::Read && c.lastCell == 8) {
            EXPECT_EQ(board.At(0, 0), 9) << c.name;
        }
    }
}

TEST(ReadBoardFile, ReadErrorIsReported)
{
    // Opens as a regular file, yet reading at its start fails.
    const int fd = open("/proc/self/mem", O_RDONLY);
    // Offset 0 stands for address 0 of this process, which is not mapped, so read() gives an error
    // instead of an end of file. That must not be reported as a file without nine integers.
    ASSERT_GE(fd, 0);
    Luach board;
    EXPECT_EQ(ReadBoardFile(fd, board), BoardRead::ReadError);
    close(fd);
}

TEST(FormatBoardText, EachValueAsDecimalRowsEndWithLineEnds)
{
    // A negative value takes two characters, so row 2 is ten characters long. Read back, its sign
    // would start a new integer and split the row, which is why the round trip below uses digit
    // boards only.
    Luach board = LuachOf(std::string(81, '0'));
    board.At(0, 0) = 5;
    board.At(2, 4) = -3;
    board.At(8, 8) = 9;
    EXPECT_EQ(FormatBoardText(board),
              "500000000\n000000000\n0000-30000\n000000000\n000000000\n000000000\n000000000\n000000000\n000000009\n");
}

TEST(FormatBoardText, RoundTripOfDigitBoards)
{
    const std::vector<std::string> puzzles = SamplePuzzles(LoadPuzzles(PuzzleSetPath("qqwing_any_2000.txt")), 200);
    // Without this check a short or empty puzzle list would let the loop pass while testing little
    // or nothing.
    ASSERT_EQ(puzzles.size(), 200u);
    for (const std::string& puzzle : puzzles) {
        const Luach board = LuachOf(puzzle);
        Luach back;
        ASSERT_EQ(Scan(FormatBoardText(board), 4096, back), BoardRead::Read) << puzzle;
        EXPECT_TRUE(back == board) << puzzle;
    }
}

TEST(WriteBoardFile, CreatesAndReplacesThroughATemporaryFile)
{
    ScopedWorkDir dir;
    EXPECT_EQ(WriteBoardFile("board.txt", "first\n"), BoardWrite::Written);
    EXPECT_EQ(ReadFile("board.txt"), "first\n");

    // The mode is set explicitly so that the check after the second write does not depend on the
    // umask. The second write also names the file by its full path, while the reads use the
    // relative one.
    chmod("board.txt", 0640);
    EXPECT_EQ(WriteBoardFile(dir.Run() + "/board.txt", "second\n"), BoardWrite::Written);
    EXPECT_EQ(ReadFile("board.txt"), "second\n");
    struct stat info;
    ASSERT_EQ(stat("board.txt", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u) << "a replaced file keeps its permissions";
    EXPECT_EQ(FolderNames(dir.Run()), std::vector<std::string>{"board.txt"}) << "no temporary file is left";
}

TEST(WriteBoardFile, ReplacesTheFileALinkNames)
{
    ScopedWorkDir dir;
    WriteText("real.txt", "old\n");
    ASSERT_EQ(symlink("real.txt", "link.txt"), 0);
    EXPECT_EQ(WriteBoardFile("link.txt", "new\n"), BoardWrite::Written);
    struct stat info;
    // lstat looks at the link itself, where stat would follow it. Renaming a new file onto the
    // link's own name would turn link.txt into a regular file and leave the old text in real.txt.
    ASSERT_EQ(lstat("link.txt", &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(ReadFile("real.txt"), "new\n");
}

TEST(WriteBoardFile, FailureLeavesEverythingAsItWas)
{
    ScopedWorkDir dir;
    WriteText("plain.txt", "keep\n");
    std::filesystem::create_directory("folder");
    WriteText("folder/inside.txt", "x");
    // Three ways to fail: the parent folder does not exist, the parent is a regular file, and the
    // target is itself a folder. The listings afterwards show that no attempt left a temporary
    // file.
    const char* targets[] = {"missing/board.txt", "plain.txt/board.txt", "folder"};
    for (const char* target : targets)
        EXPECT_EQ(WriteBoardFile(target, "text\n"), BoardWrite::Failed) << target;
    EXPECT_EQ(ReadFile("plain.txt"), "keep\n");
    EXPECT_EQ(ReadFile("folder/inside.txt"), "x");
    EXPECT_EQ(FolderNames("folder"), std::vector<std::string>{"inside.txt"});
    EXPECT_EQ(FolderNames(dir.Run()), (std::vector<std::string>{"folder", "plain.txt"}));
}

TEST(ReadBoardFile, FileThatStartsWithAByteOrderMark)
{
    // As some editors save a text: the mark, then CR LF line ends.
    const int fd = open(TestDataPath("board_bom.txt").c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    Luach board;
    EXPECT_EQ(ReadBoardFile(fd, board), BoardRead::Read);
    close(fd);
    EXPECT_TRUE(board == LuachOf("530070000600195000098000060800060003400803001700020006060000280000419005000080079"))
        << FormatBoardText(board);
}

TEST(WriteBoardFile, LinksAreFollowedToTheFileTheyName)
{
    ScopedWorkDir dir;
    std::filesystem::create_directory("sub");
    // A link can be made before its target exists. Writing through this one must create
    // sub/new.txt, while the two loop links name each other and never reach a file.
    ASSERT_EQ(symlink("sub/new.txt", "dangling.txt"), 0);
    ASSERT_EQ(symlink("loop-b.txt", "loop-a.txt"), 0);
    ASSERT_EQ(symlink("loop-a.txt", "loop-b.txt"), 0);
    EXPECT_EQ(WriteBoardFile("dangling.txt", "new\n"), BoardWrite::Written);
    EXPECT_EQ(ReadFile("sub/new.txt"), "new\n");
    EXPECT_TRUE(std::filesystem::is_symlink("dangling.txt"));
    EXPECT_EQ(WriteBoardFile("loop-a.txt", "new\n"), BoardWrite::Failed);
    EXPECT_EQ(ProbeBoardFile("loop-a.txt"), SaveProbe::Refused);
    // Replaces is expected because the write above has already created the link's target, so this
    // probe must come after it.
    EXPECT_EQ(ProbeBoardFile("dangling.txt"), SaveProbe::Replaces);
    EXPECT_EQ(ProbeBoardFile("missing.txt"), SaveProbe::Creates);
    EXPECT_EQ(ProbeBoardFile("sub"), SaveProbe::Refused);
    // The probes must not create anything: missing.txt is absent although its probe answered
    // Creates.
    EXPECT_EQ(FolderNames(dir.Run()), (std::vector<std::string>{"dangling.txt", "loop-a.txt", "loop-b.txt", "sub"}));
    EXPECT_EQ(FolderNames("sub"), std::vector<std::string>{"new.txt"});
}

TEST(WriteBoardFile, NewFileGetsTheModeAPlainCreateGives)
{
    ScopedWorkDir dir;
    // A plain create asks for 0666, and 0666 without the bits of 027 is 0640. A temporary file
    // made with mode 0600 and simply renamed would fail here. The umask belongs to the whole
    // process, so it is restored before the first ASSERT, which could leave the test early.
    const mode_t previous = umask(027);
    const BoardWrite result = WriteBoardFile("board.txt", "text\n");
    umask(previous);
    ASSERT_EQ(result, BoardWrite::Written);
    struct stat info;
    ASSERT_EQ(stat("board.txt", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}
