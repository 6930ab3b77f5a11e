// The board file on disk: the reader's chunked input and the bounds on what
// it reads, and the safe replacement of a file on save.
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

// Exercises reading, writing and probing of board files on real descriptors and paths. The reading
// tests pass an open descriptor to ReadBoardFile and check both its result and the cells it
// filled; the writing tests work in a ScopedWorkDir and look at contents, permissions, links and
// the names left in the folder, so a stray temporary file shows up. The nine rows here are the
// board used for the pipe and, behind a long run of blanks, for the large file.
const std::string kNineRows = "530070000\n600195000\n098000060\n800060003\n400803001\n"
                              "700020006\n060000280\n000419005\n000080079\n";



}  // namespace

TEST(ReadBoardFile, ReturnsWithoutWaitingForTheEndOfThePipe)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The text is small enough for the pipe's buffer, so this write finishes although nobody is
    // reading yet.
    ASSERT_EQ(write(ends[1], kNineRows.data(), kNineRows.size()), static_cast<ssize_t>(kNineRows.size()));
    alarm(20);  // a reader that waits for more is killed rather than hanging the suite
    Luach board;
    // The write end is still open, so the pipe has no end of file; the reader has to return once
    // it has its nine integers.
    EXPECT_EQ(ReadBoardFile(ends[0], board), BoardRead::Read);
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
    // 8 << 20 is 8388608 bytes. In the second case the nine integers are one per row: the last, 8,
    // lands in the bottom right cell, and a 9 in the top left shows that the first row comes from
    // the last nine digits of its long number.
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
        // Set beforehand so that the 0 expected from the blank file means the reader put nothing
        // there.
        board.At(8, 8) = 0;
        EXPECT_EQ(ReadBoardFile(fd, board), c.result) << c.name;
        close(fd);
        EXPECT_EQ(board.At(8, 8), c.lastCell) << c.name;
        if (c.result == BoardRead::Read && c.lastCell == 8) {
            EXPECT_EQ(board.At(0, 0), 9) << c.name;
        }
    }
}

TEST(ReadBoardFile, ReadErrorIsReported)
{
    // Opens as a regular file, yet reading at its start fails.
    const int fd = open("/proc/self/mem", O_RDONLY);
    ASSERT_GE(fd, 0);
    Luach board;
    EXPECT_EQ(ReadBoardFile(fd, board), BoardRead::ReadError);
    close(fd);
}

TEST(WriteBoardFile, CreatesAndReplacesThroughATemporaryFile)
{
    ScopedWorkDir dir;
    EXPECT_EQ(WriteBoardFile("board.txt", "first\n"), BoardWrite::Written);
    EXPECT_EQ(ReadFile("board.txt"), "first\n");

    // Sets a mode that a new file would not get under the common umask 022, which gives 0644, so
    // keeping it shows that the old file's mode was carried over.
    chmod("board.txt", 0640);
    // An absolute path this time, where the first write used a bare name.
    EXPECT_EQ(WriteBoardFile(dir.Run() + "/board.txt", "second\n"), BoardWrite::Written);
    EXPECT_EQ(ReadFile("board.txt"), "second\n");
    struct stat info;
    ASSERT_EQ(stat("board.txt", &info), 0);
    // The mask drops the file type bits that st_mode also holds.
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
    // lstat describes the link itself, where stat would follow it and report the regular file.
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
    // A folder that does not exist, a plain file used as a folder, and a folder where the file
    // should go.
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
    // The target does not exist yet, and a relative target is resolved from the folder that holds
    // the link.
    ASSERT_EQ(symlink("sub/new.txt", "dangling.txt"), 0);
    ASSERT_EQ(symlink("loop-b.txt", "loop-a.txt"), 0);
    ASSERT_EQ(symlink("loop-a.txt", "loop-b.txt"), 0);
    // Creates sub/new.txt through the link, which is why the probe of the same link further down
    // answers Replaces and not Creates.
    EXPECT_EQ(WriteBoardFile("dangling.txt", "new\n"), BoardWrite::Written);
    EXPECT_EQ(ReadFile("sub/new.txt"), "new\n");
    EXPECT_TRUE(std::filesystem::is_symlink("dangling.txt"));
    // The two links name each other, so following them never reaches a file; both the write and
    // the probe must give up.
    EXPECT_EQ(WriteBoardFile("loop-a.txt", "new\n"), BoardWrite::Failed);
    EXPECT_EQ(ProbeBoardFile("loop-a.txt"), SaveProbe::Refused);
    EXPECT_EQ(ProbeBoardFile("dangling.txt"), SaveProbe::Replaces);
    EXPECT_EQ(ProbeBoardFile("missing.txt"), SaveProbe::Creates);
    EXPECT_EQ(ProbeBoardFile("sub"), SaveProbe::Refused);
    EXPECT_EQ(FolderNames(dir.Run()), (std::vector<std::string>{"dangling.txt", "loop-a.txt", "loop-b.txt", "sub"}));
    EXPECT_EQ(FolderNames("sub"), std::vector<std::string>{"new.txt"});
}

TEST(WriteBoardFile, NewFileGetsTheModeAPlainCreateGives)
{
    ScopedWorkDir dir;
    // A plain create asks for 0666, and 0666 without the bits of 027 is 0640. That differs from
    // the 0600 that mkstemp gives a temporary file, so a mode left over from one would be noticed.
    const mode_t previous = umask(027);
    const BoardWrite result = WriteBoardFile("board.txt", "text\n");
    // The umask belongs to the whole process and a failed ASSERT leaves the test at once, so it is
    // restored before the result is checked.
    umask(previous);
    ASSERT_EQ(result, BoardWrite::Written);
    struct stat info;
    ASSERT_EQ(stat("board.txt", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}
