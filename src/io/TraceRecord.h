// A block's numbers as the search hands them to the trace writer: copied
// in one pass, formatted later on the writer's thread. A record is laid out
// in a chunk as
//
//     RecordHead                the header numbers and the two grids
//     StackLine[lastEntry + 1]  the stack lines
//     padding to 8 bytes
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <new>

#include "io/TraceBlock.h"
#include "model/Element.h"

struct RecordHead {
    const char* directionName;
    int iteration;
    int iptElements;
    int n_solutions;
    int lastEntry;
    int values[81];
    int cursors[81];
};

// The bytes a record with entries 0..lastEntry takes.
constexpr size_t TraceRecordSize(int lastEntry)
{
    return (sizeof(RecordHead) + static_cast<size_t>(lastEntry + 1) * sizeof(StackLine) + 7) / 8 * 8;
}

// What the solver hands for one block: the fields, with the stack as its
// elements.
struct TraceBlockState {
    int iteration;
    const char* directionName;
    int iptElements;
    int n_solutions;
    const Element* entries;  // 0..lastEntry are shown
    int lastEntry;
    const int* values;
    const int* cursors;
};

// Writes the record of the block at out (8-byte aligned, TraceRecordSize
// bytes of room); returns its end.
inline char* AppendTraceRecord(char* out, const TraceBlockState& block)
{
    RecordHead* head = new (out) RecordHead;
    head->directionName = block.directionName;
    head->iteration = block.iteration;
    head->iptElements = block.iptElements;
    head->n_solutions = block.n_solutions;
    head->lastEntry = block.lastEntry;
    std::memcpy(head->values, block.values, sizeof head->values);
    std::memcpy(head->cursors, block.cursors, sizeof head->cursors);
    StackLine* lines = new (out + sizeof(RecordHead)) StackLine[static_cast<size_t>(block.lastEntry + 1)];
    for (int i = 0; i <= block.lastEntry; ++i) {
        const Element& e = block.entries[i];
        lines[i] = StackLine{e.row, e.col, e.value};
    }
    return out + TraceRecordSize(block.lastEntry);
}

// The fields of the record at in, pointing into it; in moves past it.
inline TraceBlockFields ReadTraceRecord(const char*& in)
{
    const RecordHead* head = reinterpret_cast<const RecordHead*>(in);
    TraceBlockFields block;
    block.iteration = head->iteration;
    block.directionName = head->directionName;
    block.iptElements = head->iptElements;
    block.n_solutions = head->n_solutions;
    block.lastEntry = head->lastEntry;
    block.values = head->values;
    block.cursors = head->cursors;
    block.entries = reinterpret_cast<const StackLine*>(in + sizeof(RecordHead));
    in += TraceRecordSize(head->lastEntry);
    return block;
}

// Formats the records of bytes[0..used) in order with formatter, handing
// the text to emit(text, length) in pieces of at most kRecordTextSize bytes.
constexpr size_t kRecordTextSize = 128 * 1024;

template <typename Formatter, typename Emit>
void FormatTraceRecords(const char* bytes, size_t used, Formatter& formatter, Emit emit)
{
    static thread_local std::unique_ptr<char[]> room;
    if (!room)
        room.reset(new char[kRecordTextSize]);
    char* const text = room.get();
    size_t filled = 0;
    for (const char* in = bytes; in < bytes + used;) {
        const TraceBlockFields block = ReadTraceRecord(in);
        if (filled + TraceBlockBound(block) > kRecordTextSize) {
            emit(static_cast<const char*>(text), filled);
            filled = 0;
        }
        filled = static_cast<size_t>(formatter.Format(text + filled, block) - text);
    }
    if (filled > 0)
        emit(static_cast<const char*>(text), filled);
}
