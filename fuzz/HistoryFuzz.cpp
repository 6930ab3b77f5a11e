// The history file's reader on arbitrary bytes: it never fails on any input,
// a file it reads whole writes back to bytes that read to the same history,
// and a history read from a file cut short is the one of its complete lines.
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "session/HistoryFormat.h"

namespace {

bool SameHistory(const UndoHistory& a, const UndoHistory& b)
{
    if (a.UndoCount() != b.UndoCount() || a.RedoCount() != b.RedoCount())
        return false;
    for (size_t i = 0; i < a.UndoCount() + a.RedoCount(); ++i) {
        if (a.StepBefore(i) != b.StepBefore(i) || a.StepAfter(i) != b.StepAfter(i))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // A small capacity, so that inputs reach the dropping of old steps.
    const size_t capacity = 4;
    const HistoryRead read = ReadHistory(bytes, capacity);
    if (read.status == HistoryReadStatus::Foreign || read.status == HistoryReadStatus::Corrupt) {
        FUZZ_CHECK(!read.history.CanUndo() && !read.history.CanRedo(), "a refused file left steps");
        return 0;
    }
    const HistoryRead again = ReadHistory(EncodeHistory(read.history), capacity);
    FUZZ_CHECK(again.status == HistoryReadStatus::Read, "a history written back does not read whole");
    FUZZ_CHECK(SameHistory(again.history, read.history), "a history written back reads differently");
    if (read.status == HistoryReadStatus::CutShort && bytes.find('\n') != std::string::npos) {
        const HistoryRead complete = ReadHistory(bytes.substr(0, bytes.rfind('\n') + 1), capacity);
        FUZZ_CHECK(complete.status == HistoryReadStatus::Read, "the complete lines of a cut file do not read whole");
        FUZZ_CHECK(SameHistory(complete.history, read.history), "a cut file reads unlike its complete lines");
    }
    return 0;
}
