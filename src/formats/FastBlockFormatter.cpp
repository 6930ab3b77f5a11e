// The trace block with the numbers written by hand: nearly every number of
// a trace is a digit, a cell, a stack index, a marker or an iteration, and
// nearly every grid holds "*" and single digits only.
#include <climits>
#include <cstring>

#include "formats/TraceBlock.h"
#include "base/Lanes.h"

namespace {

struct TwoDigits {
    char text[200];  // "00" "01" ... "99"
};

constexpr TwoDigits MakeTwoDigits()
{
    TwoDigits table{};
    for (int i = 0; i < 100; ++i) {
        table.text[2 * i] = static_cast<char>('0' + i / 10);
        table.text[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return table;
}

constexpr TwoDigits kTwoDigits = MakeTwoDigits();

template <size_t N>
char* AppendText(char* out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

// The characters of sixteen cells, '*' for a negative one, else '0' plus
// its value; wide gains the lanes of cells above 9, whose characters are no
// use.
ByteLanes CellChars(const int* sixteen, ByteLanes& wide)
{
    const ByteLanes values = ByteLanes::ClampedFromInts(sixteen);
    wide = wide | (values > ByteLanes::Splat(9));
    return ByteLanes::Select(values < ByteLanes::Splat(0), ByteLanes::Splat('*'), values + ByteLanes::Splat('0'));
}

// Row kRow (cells 9 kRow .. 9 kRow + 8 of the sixteen-cell chunks) and its
// line end at out + 10 kRow; the seven bytes after the line end are left
// for the next row or text to overwrite.
template <int kRow>
void StoreRow(char* out, const ByteLanes* chars)
{
    constexpr int kChunk = 9 * kRow / 16;
    ByteLanes::Window<9 * kRow % 16>(chars[kChunk], chars[kChunk + 1]).Store(out + 10 * kRow);
    out[10 * kRow + 9] = '\n';
}

// Nine rows of nine cells, "*" for a negative one, else its digits. Needs
// 16 bytes of room past the last row.
char* AppendGridRows(char* out, const int* cells)
{
    int lastChunk[16] = {cells[80]};
    ByteLanes wide = ByteLanes::Splat(0);
    const ByteLanes chars[6] = {CellChars(cells, wide),      CellChars(cells + 16, wide), CellChars(cells + 32, wide),
                                CellChars(cells + 48, wide), CellChars(cells + 64, wide), CellChars(lastChunk, wide)};
    if (!wide.Any()) {
        StoreRow<0>(out, chars);
        StoreRow<1>(out, chars);
        StoreRow<2>(out, chars);
        StoreRow<3>(out, chars);
        StoreRow<4>(out, chars);
        StoreRow<5>(out, chars);
        StoreRow<6>(out, chars);
        StoreRow<7>(out, chars);
        StoreRow<8>(out, chars);
        return out + 90;
    }
    for (int i = 0; i < 81; ++i) {
        if (cells[i] < 0)
            *out++ = '*';
        else
            out = AppendInt(out, cells[i]);
        if (i % 9 == 8)
            *out++ = '\n';
    }
    return out;
}

}  // namespace

char* AppendInt(char* out, int v)
{
    if (static_cast<unsigned>(v) < 10) {
        *out = static_cast<char>('0' + v);
        return out + 1;
    }
    if (static_cast<unsigned>(v) < 100) {
        std::memcpy(out, kTwoDigits.text + 2 * v, 2);
        return out + 2;
    }
    if (v < 0 && v > -10) {
        out[0] = '-';
        out[1] = static_cast<char>('0' - v);
        return out + 2;
    }
    unsigned magnitude = static_cast<unsigned>(v);
    if (v < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;
    }
    // The length first, then the digits from the last one back, two at a time.
    constexpr unsigned kPowers[] = {10u, 100u, 1000u, 10000u, 100000u, 1000000u, 10000000u, 100000000u, 1000000000u};
    int digits = 1;
    for (const unsigned power : kPowers)
        digits += magnitude >= power ? 1 : 0;
    char* end = out + digits;
    char* at = end;
    while (magnitude >= 100) {
        at -= 2;
        std::memcpy(at, kTwoDigits.text + 2 * (magnitude % 100), 2);
        magnitude /= 100;
    }
    if (magnitude >= 10)
        std::memcpy(at - 2, kTwoDigits.text + 2 * magnitude, 2);
    else
        at[-1] = static_cast<char>('0' + magnitude);
    return end;
}

char* FastBlockFormatter::AppendIteration(char* out, int iteration)
{
    // The iteration mostly counts up by one from the last block: its text
    // is the last one with one added, unless the count gains a digit.
    bool counted = false;
    if (iterationLength_ > 0 && lastIteration_ >= 0 && lastIteration_ < INT_MAX && iteration == lastIteration_ + 1) {
        int i = iterationLength_ - 1;
        while (i >= 0 && iterationText_[i] == '9')
            iterationText_[i--] = '0';
        if (i >= 0) {
            ++iterationText_[i];
            counted = true;
        }
    }
    if (!counted)
        iterationLength_ = static_cast<int>(AppendInt(iterationText_, iteration) - iterationText_);
    lastIteration_ = iteration;
    std::memcpy(out, iterationText_, sizeof iterationText_);
    return out + iterationLength_;
}

namespace {

constexpr int kStackLines = 1017;

// "i) (" for every stack index, in slots of eight bytes: the line's start
// is one eight-byte copy and the length.
struct SlotPrefixes {
    char text[kStackLines][8];
    unsigned char length[kStackLines];
};

constexpr SlotPrefixes MakeSlotPrefixes()
{
    SlotPrefixes table{};
    for (int i = 0; i < kStackLines; ++i) {
        char digits[4] = {};
        int n = 0;
        for (int v = i; n == 0 || v > 0; v /= 10)
            digits[n++] = static_cast<char>('0' + v % 10);
        int at = 0;
        while (n > 0)
            table.text[i][at++] = digits[--n];
        table.text[i][at++] = ')';
        table.text[i][at++] = ' ';
        table.text[i][at++] = '(';
        table.length[i] = static_cast<unsigned char>(at);
    }
    return table;
}

constexpr SlotPrefixes kSlotPrefixes = MakeSlotPrefixes();

// Line i of the stack, "i) (row, col, value) \n", at out; needs 8 bytes of
// room past the line. Nearly every line has a one-digit row and column and
// a value of one digit with or without a minus (the markers), so those are
// written from a pattern.
char* AppendStackLine(char* out, int i, int row, int col, int value)
{
    std::memcpy(out, kSlotPrefixes.text[i], 8);
    out += kSlotPrefixes.length[i];
    if (static_cast<unsigned>(row) < 10 && static_cast<unsigned>(col) < 10
        && static_cast<unsigned>(value) + 9u < 19u) {
        std::memcpy(out, "0, 0, -0) \n", 12);
        out[0] = static_cast<char>('0' + row);
        out[3] = static_cast<char>('0' + col);
        if (value < 0) {
            out[7] = static_cast<char>('0' - value);
            return out + 11;
        }
        out[6] = static_cast<char>('0' + value);
        std::memcpy(out + 7, ") \n", 3);
        return out + 10;
    }
    out = AppendInt(out, row);
    out = AppendText(out, ", ");
    out = AppendInt(out, col);
    out = AppendText(out, ", ");
    out = AppendInt(out, value);
    return AppendText(out, ") \n");
}

}  // namespace

char* FastBlockFormatter::AppendStackLines(char* out, const Element* entries, int last)
{
    const int n = last + 1;
    const int kept = n < lines_ ? n : lines_;
    // The first entry that differs from the one shown: four entries at a
    // time with one branch, then one at a time in the four that differ.
    const auto differs = [&](int k) {
        const Element& entry = entries[k];
        const ShownEntry& shown = shown_[k];
        return (entry.row ^ shown.row) | (entry.col ^ shown.col) | (entry.value ^ shown.value);
    };
    int i = 0;
    while (i + 4 <= kept && (differs(i) | differs(i + 1) | differs(i + 2) | differs(i + 3)) == 0)
        i += 4;
    while (i < kept && differs(i) == 0)
        ++i;
    size_t end = i == 0 ? 0 : end_[i - 1];
    for (; i < n; ++i) {
        const Element& entry = entries[i];
        char* line = text_ + end;
        char* p = AppendStackLine(line, i, entry.row, entry.col, entry.value);
        shown_[i] = ShownEntry{entry.row, entry.col, entry.value};
        end += static_cast<size_t>(p - line);
        end_[i] = end;
    }
    lines_ = n;
    std::memcpy(out, text_, end);
    return out + end;
}

char* FastBlockFormatter::Format(char* out, const TraceBlockFields& block)
{
    out = AppendText(out, "\n\nitteration: ");
    out = AppendIteration(out, block.iteration);
    out = AppendText(out, ", direction: ");
    const size_t name = std::strlen(block.directionName);
    std::memcpy(out, block.directionName, name);
    out += name;
    out = AppendText(out, ", iptElements:");
    out = AppendInt(out, block.iptElements);
    out = AppendText(out, ".\nn_solutions: ");
    out = AppendInt(out, block.n_solutions);
    out = AppendText(out, " \n=============== \n\n");
    out = AppendStackLines(out, block.entries, block.lastEntry);
    *out++ = '\n';
    out = AppendGridRows(out, block.values);
    *out++ = '\n';
    return AppendGridRows(out, block.cursors);
}

size_t TraceBlockBound(const TraceBlockFields& block)
{
    constexpr size_t kHeader = 128;           // the three header lines with 11-byte numbers
    constexpr size_t kGrid = 81 * 11 + 9 + 1;  // nine rows of 11-byte numbers, and the empty line
    return kHeader + static_cast<size_t>(block.lastEntry + 1) * 48 + 2 * kGrid;
}
