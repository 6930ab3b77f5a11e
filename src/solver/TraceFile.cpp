#include "solver/TraceFile.h"

#include <cstring>
#include <fcntl.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

TraceFile* TraceFile::Open(const char* path)
{
    std::FILE* file = std::fopen(path, "w+");
    if (!file)
        return nullptr;
    // Never wait for the trace: a FIFO in its place that nobody reads would
    // stop the solve once its pipe is full. What cannot be written at once
    // is lost, as on a full disk. (A regular file does not block anyway.)
    const int fd = fileno(file);
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0)
        fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    return new TraceFile(file);
}

TraceFile::TraceFile(std::FILE* file) : file_(file), buffer_(new char[kBufferSize])
{
    // Our own buffer is the only one needed.
    std::setvbuf(file_, nullptr, _IONBF, 0);
}

TraceFile::~TraceFile()
{
    Flush();
    std::fclose(file_);
}

char* TraceFile::Reserve(size_t n)
{
    if (used_ + n > kBufferSize)
        Flush();
    return buffer_.get() + used_;
}

void TraceFile::Flush()
{
    // A failed write (a full disk) loses only the trace; the solve goes on.
    if (used_ > 0)
        std::fwrite(buffer_.get(), 1, used_, file_);
    used_ = 0;
}

char* AppendInt(char* out, int v)
{
    // Nearly every number of a trace is a cell, a digit or a stack index.
    if (v >= 0 && v < 100) {
        if (v < 10) {
            *out = static_cast<char>('0' + v);
            return out + 1;
        }
        out[0] = static_cast<char>('0' + v / 10);
        out[1] = static_cast<char>('0' + v % 10);
        return out + 2;
    }
    unsigned magnitude = static_cast<unsigned>(v);
    if (v < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;
    }
    char digits[10];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    while (n > 0)
        *out++ = digits[--n];
    return out;
}

char* StackLines::Append(char* out, const Element* entries, int last)
{
    const int n = last + 1;
    const int kept = n < lines_ ? n : lines_;
    // The lowest entry that differs from its line. Four entries at a time
    // without a branch each: the stack is compared on every block, and a
    // branch per field made this loop most of the cost of the lines.
    int i = 0;
    for (; i + 4 <= kept; i += 4) {
        unsigned differs = 0;
#pragma GCC unroll 4
        for (int j = i; j < i + 4; ++j) {
            differs |= static_cast<unsigned>(entries[j].row ^ row_[j]) | static_cast<unsigned>(entries[j].col ^ col_[j])
                | static_cast<unsigned>(entries[j].value ^ value_[j]);
        }
        if (differs != 0)
            break;
    }
    while (i < kept && entries[i].row == row_[i] && entries[i].col == col_[i] && entries[i].value == value_[i])
        ++i;
    size_t end = i == 0 ? 0 : end_[i - 1];
    for (; i < n; ++i) {
        const Element& entry = entries[i];
        char* line = text_ + end;
        char* p = AppendInt(line, i);
        *p++ = ')';
        *p++ = ' ';
        *p++ = '(';
        p = AppendInt(p, entry.row);
        *p++ = ',';
        *p++ = ' ';
        p = AppendInt(p, entry.col);
        *p++ = ',';
        *p++ = ' ';
        p = AppendInt(p, entry.value);
        *p++ = ')';
        *p++ = ' ';
        *p++ = '\n';
        row_[i] = entry.row;
        col_[i] = entry.col;
        value_[i] = entry.value;
        end += static_cast<size_t>(p - line);
        end_[i] = end;
    }
    lines_ = n;
    std::memcpy(out, text_, end);
    return out + end;
}

namespace {

// One character a cell for a grid of "*" (negative) and single digits: what
// nearly every grid of a trace holds; the cells are copied to copy on the
// way. Returns false when a cell holds a number above 9, and flat and copy
// are then not all written.
bool FormatNarrowGrid(char* flat, int* copy, const int* cells)
{
#if defined(__SSE2__)
    // Sixteen cells at a time, packed to bytes with saturation: a negative
    // value stays negative, and a large one is caught by the test for wide
    // cells. Against a loop of one cell at a time (ten instructions and a
    // mispredicted branch every few rows) this formats a grid in a third of
    // the time. (The copy is made here too: a memcpy of 324 bytes became a
    // "rep movs" that cost as much as the rest.)
    const __m128i nine = _mm_set1_epi32(9);
    const __m128i zero = _mm_setzero_si128();
    const __m128i star = _mm_set1_epi8('*');
    const __m128i digitZero = _mm_set1_epi8('0');
    __m128i wide = zero;
    for (int i = 0; i < 80; i += 16) {
        __m128i quarter[4];
        for (int q = 0; q < 4; ++q) {
            quarter[q] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cells + i + 4 * q));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(copy + i + 4 * q), quarter[q]);
            wide = _mm_or_si128(wide, _mm_cmpgt_epi32(quarter[q], nine));
        }
        const __m128i bytes =
            _mm_packs_epi16(_mm_packs_epi32(quarter[0], quarter[1]), _mm_packs_epi32(quarter[2], quarter[3]));
        const __m128i negative = _mm_cmplt_epi8(bytes, zero);
        const __m128i chars =
            _mm_or_si128(_mm_and_si128(negative, star), _mm_andnot_si128(negative, _mm_add_epi8(bytes, digitZero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(flat + i), chars);
    }
    if (_mm_movemask_epi8(wide) != 0)
        return false;
#else
    for (int i = 0; i < 80; ++i) {
        if (cells[i] > 9)
            return false;
        copy[i] = cells[i];
        flat[i] = cells[i] < 0 ? '*' : static_cast<char>('0' + cells[i]);
    }
#endif
    if (cells[80] > 9)
        return false;
    copy[80] = cells[80];
    flat[80] = cells[80] < 0 ? '*' : static_cast<char>('0' + cells[80]);
    return true;
}

}  // namespace

char* GridRows::Append(char* out, const int* cells)
{
    if (!valid_ || std::memcmp(cells, cells_, sizeof cells_) != 0) {
        char flat[81];
        valid_ = FormatNarrowGrid(flat, cells_, cells);
        if (!valid_) {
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
        for (int r = 0; r < 9; ++r) {
            std::memcpy(text_ + 10 * r, flat + 9 * r, 9);
            text_[10 * r + 9] = '\n';
        }
    }
    std::memcpy(out, text_, kText);
    return out + kText;
}
