// GO - Solve on arbitrary cell texts with its trace going through the trace
// writer into a file, read back the moment Solve returns: the file must
// already hold the whole trace, every block in its layout and order, ending
// on iteration 20003 when the limit's message shows. The writer's thread is
// slowed (this program's write() waits before each write made off the
// fuzzing thread), so that a close that does not wait for the chunk being
// written leaves a gap or a block out of order.
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "FuzzInput.h"
#include "Puzzles.h"
#include "TraceCheck.h"
#include "commands/Solve.h"
#include "io/TraceDestination.h"

namespace {

const std::thread::id kFuzzingThread = std::this_thread::get_id();
const char kCutOff[] = "Err.No.5: Too many trials.>10";

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size)
{
    if (std::this_thread::get_id() != kFuzzingThread)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    return syscall(SYS_write, fd, data, size);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = EnterWorkFolder() + "/trace.dump";
    TextDialog dialog;
    FillCells(dialog, data, size);
    {
        ScopedTraceDestination trace(TraceDestination::File(path, false));
        Solve(dialog);
    }
    const std::string written = ReadFile(path);
    TraceSummary summary;
    const std::string fault = ReadTrace(written, summary);
    FUZZ_CHECK(fault.empty(), "the trace file when Solve returned: " + fault);
    if (dialog.message.Text() == kCutOff)
        FUZZ_CHECK(summary.lastIteration == 20003, "the trace file lacks its last blocks when Solve returned");
    return 0;
}
