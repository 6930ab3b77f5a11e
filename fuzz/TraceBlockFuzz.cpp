// The fast block formatter against the plain one on blocks made from the
// input: each 8-byte group of the input changes one number of the block
// (a cell, a cursor, a stack field, the top, the header) and then one
// formatter of each kind writes the block; the texts must be the same.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "formats/TraceBlock.h"

namespace {

constexpr int kEntries = 1017;

struct Block {
    std::vector<Element> entries = std::vector<Element>(kEntries);
    int values[81] = {};
    int cursors[81] = {};
    int iteration = -1;
    int top = -1;
    int solutions = 0;
    int direction = 0;
};

template <typename Formatter>
std::string Formatted(Formatter& formatter, const TraceBlockFields& fields)
{
    std::vector<char> room(TraceBlockBound(fields));
    const char* begin = room.data();
    const char* end = formatter.Format(room.data(), fields);
    return std::string(begin, end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const char* const kNames[] = {"NEUTRAL", "FORWARD", "BACKWARD"};
    Block b;
    PlainBlockFormatter plain;
    static FastBlockFormatter fast;  // large; its cache starts from any earlier input
    for (size_t at = 0; at + 8 <= size; at += 8) {
        const uint8_t what = data[at];
        const uint16_t where = static_cast<uint16_t>(data[at + 1] | data[at + 2] << 8);
        int32_t number;
        std::memcpy(&number, data + at + 4, sizeof number);
        // Small numbers are what traces hold; the raw int covers the rest.
        const int value = data[at + 3] & 1 ? number : static_cast<int>(static_cast<int8_t>(number));
        switch (what % 8) {
        case 0: b.values[where % 81] = value; break;
        case 1: b.cursors[where % 81] = value; break;
        case 2: b.entries[where % kEntries].row = value; break;
        case 3: b.entries[where % kEntries].col = value; break;
        case 4: b.entries[where % kEntries].value = value; break;
        case 5: b.top = static_cast<int>(where % (kEntries - 1)) - 1; break;
        case 6: b.iteration = value; b.direction = static_cast<int>(where % 3); break;
        default: b.solutions = value; break;
        }
        TraceBlockFields fields;
        fields.iteration = b.iteration;
        fields.directionName = kNames[b.direction];
        fields.iptElements = b.top;
        fields.n_solutions = b.solutions;
        fields.entries = b.entries.data();
        fields.lastEntry = b.top + 1;
        fields.values = b.values;
        fields.cursors = b.cursors;
        const std::string want = Formatted(plain, fields);
        FUZZ_CHECK(Formatted(fast, fields) == want, "the fast block differs from the plain one:\n" + want);
    }
    return 0;
}
