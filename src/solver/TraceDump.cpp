// The trace of a solve (and of "Unique" carving), written where the calling
// thread's TraceDestination says ("../Soduco.dump" by default): one
// block per call of DumpIteration, laid out as
//
//     (two empty lines)
//     itteration: I, direction: NAME, iptElements:T.
//     n_solutions: N
//     ===============
//     (empty line)
//     i) (row, col, value)      for i = 0 .. T + 1, the slot above the top too
//     (empty line)
//     nine rows of values       "*" for a negative value
//     (empty line)
//     nine rows of tryIndex     "*" for a negative cursor
#include <cstring>

#include "solver/Soduco.h"
#include "io/TraceDestination.h"
#include "io/TraceFile.h"
#include "io/TypeCommand.h"

namespace {

const char* DirectionName(int direction)
{
    switch (direction) {
    case BACKWARD:
        return "BACKWARD";
    case FORWARD:
        return "FORWARD";
    default:
        return "NEUTRAL";
    }
}

char* AppendText(char* out, const char* text)
{
    const size_t n = std::strlen(text);
    std::memcpy(out, text, n);
    return out + n;
}

}  // namespace

void Soduco::OpenDump()
{
    const TraceDestination& destination = CurrentTraceDestination();
    switch (destination.kind) {
    case TraceDestination::Kind::File:
        dumpFile = TraceFile::Open(destination.path.c_str());
        break;
    case TraceDestination::Kind::Memory:
        dumpFile = TraceFile::OpenInMemory(destination.memory);
        break;
    case TraceDestination::Kind::None:
        dumpFile = nullptr;
        break;
    }
}

void Soduco::DumpIteration(int iteration)
{
    if (!dumpFile)
        return;
    // The slot above the top is shown too; never read past the stack.
    int last = iptElements + 1;
    if (last > kStackSize - 1)
        last = kStackSize - 1;
    const size_t bound = 256 + static_cast<size_t>(last + 1) * StackLines::kLineMax + 2 * kGridRowsRoom;
    char* out = dumpFile->Reserve(bound);

    out = AppendText(out, "\n\nitteration: ");
    out = AppendInt(out, iteration);
    out = AppendText(out, ", direction: ");
    out = AppendText(out, DirectionName(direction));
    out = AppendText(out, ", iptElements:");
    out = AppendInt(out, iptElements);
    out = AppendText(out, ".\nn_solutions: ");
    out = AppendInt(out, n_solutions);
    out = AppendText(out, " \n=============== \n\n");
    out = dumpFile->Lines().Append(out, elements, last);
    *out++ = '\n';
    out = AppendGridRows(out, values.cells);
    *out++ = '\n';
    out = AppendGridRows(out, tryIndex.cells);
    dumpFile->Commit(out);
}

void Soduco::CloseDump()
{
    if (!dumpFile)
        return;
    delete dumpFile;
    dumpFile = nullptr;
    if (CurrentTraceDestination().runCommand)
        RunTypeCommand();
}
