// The history file on disk: a replacement goes through a link in the
// history's place and leaves the link, and a folder on a file system
// mounted read-only gives a history to read only (as root, where a tmpfs
// can be mounted).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "WorkDir.h"
#include "io/HistoryFile.h"

namespace {

// Checks the history file against the real file system: through a symbolic link, and on a tmpfs
// remounted read-only. Each test prepares the folder first, then opens a HistoryFile on it and
// compares what the object reports with the bytes on disk, which ReadBytes fetches without going
// through the class.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

TEST(HistoryFile, AReplacementKeepsTheLinkAndWritesTheFileItNames)
{
    ScopedWorkDir dir;
    const std::string folder = dir.Parent() + "/state";
    const std::string elsewhere = dir.Parent() + "/elsewhere";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(elsewhere.c_str(), 0700), 0);
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // history is opened.
    std::ofstream(elsewhere + "/kept") << "old\n";
    ASSERT_EQ(symlink("../elsewhere/kept", (folder + "/history").c_str()), 0);

    HistoryFile file;
    std::string error;
    ASSERT_EQ(file.Open(folder, error), HistoryFile::OpenResult::Opened) << error;
    ASSERT_TRUE(file.Replace("new\n"));
    // An append after a replacement must reach the new file; a descriptor still on the old one
    // would lose the line.
    ASSERT_TRUE(file.Append("more\n"));
    struct stat facts;
    ASSERT_EQ(lstat((folder + "/history").c_str(), &facts), 0);
    EXPECT_TRUE(S_ISLNK(facts.st_mode));
    EXPECT_EQ(ReadBytes(elsewhere + "/kept"), "new\nmore\n");
    // The file aside would stand beside the link's target, not beside the link.
    EXPECT_NE(access((elsewhere + "/kept.new").c_str(), F_OK), 0) << "the file aside is gone";
    std::string bytes;
    ASSERT_EQ(file.ReadAll(bytes), HistoryFile::ReadResult::Read);
    EXPECT_EQ(bytes, "new\nmore\n");
}

TEST(HistoryFile, AReadOnlyFileSystemGivesTheHistoryToReadOnly)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    ScopedWorkDir dir;
    const std::string folder = dir.Parent() + "/state";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no tmpfs here";
    std::ofstream(folder + "/history") << "kept\n";
    // The remount comes after the write above, since nothing can be created once the mount is
    // read-only.
    ASSERT_EQ(mount("tmpfs", folder.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=64k"), 0);
    {
        // The inner scope destroys the HistoryFile before umount, which fails as busy while a file
        // on the mount is open.
        HistoryFile file;
        std::string error;
        EXPECT_EQ(file.Open(folder, error), HistoryFile::OpenResult::ReadOnly);
        // The message has to name the lock file's path, so the user can see what could not be
        // opened.
        EXPECT_NE(error.find(folder + "/lock"), std::string::npos) << error;
        ASSERT_TRUE(file.IsOpen());
        EXPECT_FALSE(file.IsWritable());
        std::string bytes;
        EXPECT_EQ(file.ReadAll(bytes), HistoryFile::ReadResult::Read);
        EXPECT_EQ(bytes, "kept\n");
        EXPECT_FALSE(file.Append("more\n"));
        EXPECT_FALSE(file.Replace("other\n"));
    }
    EXPECT_EQ(umount(folder.c_str()), 0);
}
