// "Save" as a user expects "write this file" to behave, run as the
// unprivileged user 65534 where permissions decide: the file's own
// permission counts, not the folder's; long names save; hard links, owner,
// group, mode and symbolic links stay; a write that fails puts the old bytes
// back. Every case checks the bytes of the files and the folders afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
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
#include "io/ProcessSignals.h"

namespace {
// Runs a table of saves and judges each one by what is left on disk. For each row the test makes a
// fresh work folder, lets the row's setup build files as root, then saves through OnSave with a
// scripted choice of path, either as the unprivileged user or as root. The dialog is checked in
// the process that saves. Bytes, folder listings and the row's further checks are read back as
// root, so the permissions under test cannot hide a result.
constexpr uid_t kNobody = 65534;
constexpr gid_t kUsers = 100;

const std::string kOld = "good old board\n";
// 64 bytes, more than the 40 that the failing cases allow, while kOld has only 15.
const std::string kOldLong = "a good old board that is longer than the limit on the file size\n";
// The board ShowOtherBoard puts in the grid, as Save writes it.
const std::string kNew = "123456789\n000000000\n000000000\n000000000\n000000000\n"
                         "000000000\n000000000\n000000000\n000000000\n";

// The mode is set last and by chmod, so the umask cannot take bits away: 0666 stays 0666.
void MakeFile(const std::string& path, const std::string& text, uid_t owner, gid_t group, mode_t mode)
{
    WriteText(path, text);
    chown(path.c_str(), owner, group);
    chmod(path.c_str(), mode);
}

void MakeFolder(const std::string& path, mode_t mode)
{
    std::filesystem::create_directory(path);
    chmod(path.c_str(), mode);
}

struct Owner {
    uid_t uid;
    gid_t gid;
    mode_t mode;
};

// The mask drops the file type bits, so a regular file's 0100640 compares equal to 0640. If stat
// fails, the zeroed struct gives 0 for all three.
Owner OwnerOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

struct SaveCase {
    const char* name;
    bool unprivileged;              // save as user 65534, else as root
    std::function<void()> setup;    // run as root in the run folder
    std::string savePath;           // what the user chooses
    bool saved;                     // written, else refused with the alert
    // Less than the 90 bytes of kNew makes the write fail part-way.
    rlim_t sizeLimit;               // a limit on file sizes during the save; 0 for none
    std::vector<std::pair<std::string, std::string>> files;           // path, bytes afterwards
    // Whole listings, so a temporary file left behind fails the case. They are compared in order,
    // so names are listed alphabetically here.
    std::vector<std::pair<std::string, std::vector<std::string>>> folders;  // folder, names afterwards
    std::function<std::string()> more;  // further checks of the files: "" when they hold
};

// Leaves six characters before 255, the usual longest file name on Linux; kLongestName leaves
// none.
const std::string kLongName(249, 'b');
// Set by the case's setup and read by its last check, both in the test's own process, so it
// outlives the save.
ino_t oldInode = 0;  // of the file a case replaces

ino_t InodeOf(const std::string& path)
{
    struct stat info {};
    stat(path.c_str(), &info);
    return info.st_ino;
}
const std::string kLongestName(255, 'n');

std::vector<SaveCase> Cases()
{
    return {
        {"a writable file in a folder the user may not write: written in place",
         true,
         [] {
             MakeFolder("locked", 0755);
             MakeFile("locked/board.txt", kOld, 0, 0, 0666);
             // Root owns both, so user 65534 gets the last digit of each mode: 6 lets it write the
             // file, 5 keeps it from adding a name to the folder. No temporary file can be made
             // beside the board.
             chmod("locked", 0555);
         },
         "locked/board.txt", true, 0, {{"locked/board.txt", kNew}}, {{"locked", {"board.txt"}}},
         [] { return OwnerOf("locked/board.txt").uid == 0 ? "" : "the owner changed"; }},
        {"a new file in a folder the user may not write",
         true,
         [] {
             MakeFolder("locked", 0755);
             MakeFile("locked/board.txt", kOld, 0, 0, 0666);
             chmod("locked", 0555);
         },
         "locked/new.txt", false, 0, {{"locked/board.txt", kOld}}, {{"locked", {"board.txt"}}}, nullptr},
        {"an existing file with a 249-character name, replaced through a temporary file",
         true,
         [] {
             MakeFile(kLongName, kOld, kNobody, kNobody, 0644);
             oldInode = InodeOf(kLongName);
         },
         kLongName, true, 0, {{kLongName, kNew}}, {{".", {kLongName}}},
         [] { return InodeOf(kLongName) != oldInode ? "" : "written in place, not replaced"; }},
        {"a new file with a 255-character name",
         true, [] {}, kLongestName, true, 0, {{kLongestName, kNew}}, {{".", {kLongestName}}}, nullptr},
        {"a file with a second hard link: both names see the new board",
         true,
         [] {
             MakeFile("a.txt", kOld, kNobody, kNobody, 0644);
             link("a.txt", "b.txt");
         },
         "a.txt", true, 0, {{"a.txt", kNew}, {"b.txt", kNew}}, {{".", {"a.txt", "b.txt"}}},
         [] {
             // Renaming a new file over a.txt would leave b.txt on the old inode with the old
             // bytes. Same inode and a link count of 2 show that neither name was cut off.
             struct stat a {}, b {};
             stat("a.txt", &a);
             stat("b.txt", &b);
             return a.st_ino == b.st_ino && a.st_nlink == 2 ? "" : "the names are no longer one file";
         }},
        {"root keeps the file's group and mode",
         false, [] { MakeFile("board.txt", kOld, 0, kUsers, 0640); }, "board.txt", true, 0, {{"board.txt", kNew}},
         {{".", {"board.txt"}}},
         [] {
             // A new file made by root would normally get root's group, so a replacement has to
             // take over group 100 and mode 0640 from the old file.
             const Owner owner = OwnerOf("board.txt");
             return owner.uid == 0 && owner.gid == kUsers && owner.mode == 0640 ? "" : "owner, group or mode changed";
         }},
        {"another user's writable file in a folder the user may write: owner and group stay",
         true, [] { MakeFile("board.txt", kOld, 0, 0, 0666); }, "board.txt", true, 0, {{"board.txt", kNew}},
         {{".", {"board.txt"}}},
         [] {
             // The folder would allow a replacement, but that file would belong to user 65534, who
             // cannot give it to root. Owner 0 therefore means the write was done in place.
             const Owner owner = OwnerOf("board.txt");
             return owner.uid == 0 && owner.gid == 0 && owner.mode == 0666 ? "" : "owner, group or mode changed";
         }},
        {"a dangling symbolic link: the file it names is made, the link stays",
         true,
         [] {
             MakeFolder("sub", 0777);
             symlink("sub/real.txt", "link.txt");
         },
         "link.txt", true, 0, {{"sub/real.txt", kNew}}, {{".", {"link.txt", "sub"}}, {"sub", {"real.txt"}}},
         [] {
             std::error_code error;
             return std::filesystem::is_symlink("link.txt", error) &&
                            std::filesystem::read_symlink("link.txt", error) == "sub/real.txt"
                        ? ""
                        : "the link was replaced";
         }},
        {"a link to a link to a file: the file is written",
         true,
         [] {
             MakeFile("real.txt", kOld, kNobody, kNobody, 0644);
             symlink("real.txt", "inner.txt");
             symlink("inner.txt", "outer.txt");
         },
         "outer.txt", true, 0, {{"real.txt", kNew}}, {{".", {"inner.txt", "outer.txt", "real.txt"}}},
         [] {
             return std::filesystem::is_symlink("inner.txt") && std::filesystem::is_symlink("outer.txt")
                        ? ""
                        : "a link was replaced";
         }},
        {"a file without write permission in a writable folder",
         true, [] { MakeFile("board.txt", kOld, kNobody, kNobody, 0444); }, "board.txt", false, 0,
         {{"board.txt", kOld}}, {{".", {"board.txt"}}}, nullptr},
        {"a file the user may write but not read",
         true, [] { MakeFile("board.txt", kOld, kNobody, kNobody, 0222); }, "board.txt", false, 0,
         {{"board.txt", kOld}}, {{".", {"board.txt"}}}, nullptr},
        {"a write in place that fails part-way: the old bytes come back",
         true,
         [] {
             MakeFolder("locked", 0755);
             // The first 40 of 90 new bytes fit, then the write fails. Undoing it means restoring
             // 15 old bytes and also cutting the file back to that length.
             MakeFile("locked/board.txt", kOld, 0, 0, 0666);
             chmod("locked", 0555);
         },
         "locked/board.txt", false, 40, {{"locked/board.txt", kOld}}, {{"locked", {"board.txt"}}}, nullptr},
        {"a write in place that fails over an old file longer than the limit",
         true,
         [] {
             MakeFolder("locked", 0755);
             // Old bytes 40 to 63 lie past the limit, so this process could not write them again
             // if the file had been cut short first.
             MakeFile("locked/board.txt", kOldLong, 0, 0, 0666);
             chmod("locked", 0555);
         },
         "locked/board.txt", false, 40, {{"locked/board.txt", kOldLong}}, {{"locked", {"board.txt"}}}, nullptr},
        {"a hard-linked file whose write fails: both names keep the old bytes",
         true,
         [] {
             MakeFile("a.txt", kOld, kNobody, kNobody, 0644);
             link("a.txt", "b.txt");
         },
         "b.txt", false, 40, {{"a.txt", kOld}, {"b.txt", kOld}}, {{".", {"a.txt", "b.txt"}}}, nullptr},
        {"a replacement whose write fails: no temporary file stays",
         true, [] { MakeFile("board.txt", kOld, kNobody, kNobody, 0644); }, "board.txt", false, 40,
         {{"board.txt", kOld}}, {{".", {"board.txt"}}}, nullptr},
        {"a new file whose write fails: nothing stays",
         true, [] {}, "new.txt", false, 40, {}, {{".", {}}}, nullptr},
    };
}

// The save as the case's user; true when the dialog shows what it should.
bool SaveAndCheckDialog(const SaveCase& c)
{
    if (c.sizeLimit > 0) {
        SetUpProcessSignals();  // the program's own: a failed write instead of the signal
        // The hard limit is lowered as well, and an unprivileged process cannot raise it again. It
        // lasts as long as the process.
        const rlimit limit{c.sizeLimit, c.sizeLimit};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return false;
    }
    TextDialog dialog;
    EnterBoard(dialog, "123456789");
    // Makes a cleared message, expected after a save, differ from an untouched one, expected after
    // a refusal.
    dialog.message.SetText("earlier text");
    ScriptedChooser chooser;
    chooser.savePath = c.savePath;
    OnSave(dialog, chooser);
    // Without a size limit, a refusal must come before any question about replacing the file. With
    // one, the failure shows only while writing, so the question may already have been asked.
    const bool refusedBeforeAsking = c.sizeLimit > 0 || chooser.replaceAsked.empty();
    return (c.saved ? dialog.alerts.empty() && dialog.message.Text().empty()
                    : dialog.alerts == std::vector<std::string>{text::kCannotSave} &&
                          dialog.message.Text() == "earlier text" && refusedBeforeAsking) &&
           dialog.filledCells.Text() == "9";
}

}  // namespace

TEST(SavePermissions, WhatTheUserMayWrite)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to run the saves as another user";
    for (const SaveCase& c : Cases()) {
        ScopedWorkDir dir;
        // Others may pass through the parent but not change it; the run folder is open so that
        // user 65534 can create files there.
        chmod(dir.Parent().c_str(), 0755);
        chmod(dir.Run().c_str(), 0777);
        c.setup();
        std::string problem;
        if (c.unprivileged) {
            problem = AsUnprivilegedUser([&] { return SaveAndCheckDialog(c); });
        } else if (c.sizeLimit > 0) {
            problem = "a size limit needs a child process";
        } else if (!SaveAndCheckDialog(c)) {
            problem = "the dialog shows the wrong outcome";
        }
        EXPECT_EQ(problem, "") << c.name;
        // Root reads the files, so even the one with mode 0222 can be compared.
        for (const auto& [path, bytes] : c.files)
            EXPECT_EQ(ReadFile(path), bytes) << c.name << ": " << path;
        for (const auto& [folder, names] : c.folders)
            EXPECT_EQ(FolderNames(folder), names) << c.name << ": " << folder;
        if (c.more) {
            EXPECT_EQ(c.more(), "") << c.name;
        }
        for (const auto& [folder, names] : c.folders)
            chmod(folder.c_str(), 0755);  // so that the folder can go
    }
}
