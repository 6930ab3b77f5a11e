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
#include "solver/Soduco.h"
#include "io/TraceDestination.h"
#include "io/TraceFile.h"
#include "io/CommandProcessor.h"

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

}  // namespace

void Soduco::OpenDump()
{
    const TraceDestination& destination = CurrentTraceDestination();
    switch (destination.kind) {
    case TraceDestination::Kind::File:
        dumpFile = TraceFile::Open(destination.path.c_str(), destination.failure);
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
    TraceBlockFields block;
    block.iteration = iteration;
    block.directionName = DirectionName(direction);
    block.iptElements = iptElements;
    block.n_solutions = n_solutions;
    block.entries = elements;
    // The slot above the top is shown too; never read past the stack.
    block.lastEntry = iptElements + 1 < kStackSize ? iptElements + 1 : kStackSize - 1;
    block.values = values.cells;
    block.cursors = tryIndex.cells;
    dumpFile->Write(block);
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
