// The command processor: one shell for the process, reading the commands it
// is handed in order, in the working folder and environment it started with,
// with nothing on the user's terminal; a shell that dies is replaced without
// the broken pipe ending the program, and a shell whose program has ended
// exits too.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "Puzzles.h"
#include "WorkDir.h"
#include "io/CommandProcessor.h"

namespace {

// Waits, within a generous bound, for something the shell does on its own
// time; the bound only keeps a broken build from hanging.
template <typename Condition>
bool Eventually(Condition condition)
{
    for (int i = 0; i < 2000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

bool Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

// The file a shell command wrote once it is complete (its last line ends).
std::string WrittenLine(const std::string& path)
{
    std::string text;
    Eventually([&] {
        text = ReadFile(path);
        return !text.empty() && text.back() == '\n';
    });
    return text;
}

std::string LinkOf(const std::string& path)
{
    char target[256];
    const ssize_t n = readlink(path.c_str(), target, sizeof target - 1);
    return n < 0 ? std::string() : std::string(target, static_cast<size_t>(n));
}

// "Z" for a zombie, the state letter of a live process, "" once it is gone.
std::string ProcessState(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? std::string() : text.substr(close + 2, 1);
}

}  // namespace

TEST(CommandProcessor, OneShellRunsTheCommandsInTheFolderAndEnvironmentItStartedWith)
{
    ScopedWorkDir dir;
    setenv("KAVLET_COMMAND_PROBE", "from the program", 1);
    ASSERT_EQ(CommandProcessorPid(), -1);
    RunTypeCommand();
    const pid_t shell = CommandProcessorPid();
    ASSERT_GT(shell, 0);
    ASSERT_EQ(HandToCommandProcessor("echo \"$KAVLET_COMMAND_PROBE\" > probe.txt; pwd >> probe.txt; echo >> probe.txt\n"),
              0);
    for (int i = 0; i < 50; ++i)
        RunTypeCommand();
    ASSERT_EQ(HandToCommandProcessor("echo last > last.txt\n"), 0);
    EXPECT_EQ(WrittenLine(dir.Run() + "/last.txt"), "last\n");
    EXPECT_EQ(ReadFile(dir.Run() + "/probe.txt"), "from the program\n" + dir.Run() + "\n\n");
    EXPECT_EQ(CommandProcessorPid(), shell);

    // Its input is a pipe, its output and errors go nowhere, and it holds
    // none of the program's other files.
    const std::string fds = "/proc/" + std::to_string(shell) + "/fd/";
    EXPECT_EQ(LinkOf(fds + "0").rfind("pipe:", 0), 0u) << LinkOf(fds + "0");
    EXPECT_EQ(LinkOf(fds + "1"), "/dev/null");
    EXPECT_EQ(LinkOf(fds + "2"), "/dev/null");
    EXPECT_FALSE(Exists(fds + "3"));
}

TEST(CommandProcessor, AShellThatDiedIsReapedAndReplacedWithoutSigpipe)
{
    ScopedWorkDir dir;
    ASSERT_EQ(signal(SIGPIPE, SIG_DFL) == SIG_ERR, false);
    for (int round = 0; round < 3; ++round) {
        RunTypeCommand();
        const pid_t shell = CommandProcessorPid();
        ASSERT_GT(shell, 0);
        ASSERT_EQ(kill(shell, SIGKILL), 0);
        // Nobody calls into the processor here, yet the dead shell goes.
        EXPECT_TRUE(Eventually([&] { return ProcessState(shell).empty(); })) << "state " << ProcessState(shell);

        // The next command meets the broken pipe, survives it, and runs in
        // a new shell.
        RunTypeCommand();
        const pid_t next = CommandProcessorPid();
        EXPECT_NE(next, shell);
        const std::string done = dir.Run() + "/done" + std::to_string(round);
        ASSERT_EQ(HandToCommandProcessor(("echo ran > " + done + "\n").c_str()), 0);
        EXPECT_EQ(WrittenLine(done), "ran\n");
        sigset_t pending;
        sigemptyset(&pending);
        sigpending(&pending);
        EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
    }
}

// A program that ends takes its shell with it. This process adopts what
// its child leaves, so it can wait for the shell itself.
TEST(CommandProcessor, TheShellEndsWithTheProgram)
{
    ScopedWorkDir dir;
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    const std::string pidFile = dir.Run() + "/shell.pid";
    const pid_t program = fork();
    ASSERT_GE(program, 0);
    if (program == 0) {
        const int handed = HandToCommandProcessor(("echo $$ > " + pidFile + "\n").c_str());
        _exit(handed == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string text = WrittenLine(pidFile);
    const pid_t shell = std::atoi(text.c_str());
    ASSERT_GT(shell, 0) << text;
    // The shell read the end of its input and exits, now a child of ours.
    ASSERT_EQ(waitpid(shell, &status, 0), shell);
    EXPECT_TRUE(WIFEXITED(status));
}
