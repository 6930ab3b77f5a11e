#include "io/TraceFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

TraceFile* TraceFile::Open(const char* path)
{
    // Never wait for the trace: a FIFO in its place that nobody reads would
    // stop the solve once its pipe is full. What cannot be written at once
    // is lost, as on a full disk. (A regular file does not block anyway.)
    //
    // The previous trace is overwritten in place and cut to the length of
    // the new one when the file closes. Emptying it first, as opening a file
    // for writing does, makes file systems such as ext4 write the file out
    // to the disk as it closes, and the next solve, emptying it again, waited
    // for that write: most of the time of a short solve. Writing over pages
    // already in memory also saves freeing them and taking new ones.
    const int fd = open(path, O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0)
        return nullptr;
    return new TraceFile(fd, nullptr);
}

TraceFile* TraceFile::OpenInMemory(std::string* memory)
{
    memory->clear();
    return new TraceFile(-1, memory);
}

TraceFile::TraceFile(int fd, std::string* memory) : fd_(fd), memory_(memory), buffer_(new char[kBufferSize]) {}

TraceFile::~TraceFile()
{
    Flush();
    if (memory_)
        return;
    struct stat status {};
    if (fstat(fd_, &status) == 0 && S_ISREG(status.st_mode))
        (void)ftruncate(fd_, static_cast<off_t>(written_));
    close(fd_);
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
    const char* from = buffer_.get();
    size_t left = used_;
    if (memory_) {
        memory_->append(from, left);
        used_ = 0;
        return;
    }
    while (left > 0) {
        const ssize_t n = write(fd_, from, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        from += n;
        left -= static_cast<size_t>(n);
        written_ += n;
    }
    used_ = 0;
}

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

}  // namespace

char* AppendInt(char* out, int v)
{
    // Nearly every number of a trace is a cell, a digit, a stack index, a
    // marker (-1, -2) or an iteration number.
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
    // Written from the last digit back, two at a time.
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

int StackLines::FirstChanged(const Element* entries, int kept) const
{
    int i = 0;
#if defined(__SSE2__)
    // The stack is compared on every block, nearly all of it unchanged.
    // Where an entry's three fields lie next to each other with room for a
    // fourth inside it (as with every compiler we build with), sixteen
    // bytes from its row compare the entry at once, four entries a branch.
    const Element& probe = entries[0];
    const char* base = reinterpret_cast<const char*>(&probe);
    const char* row = reinterpret_cast<const char*>(&probe.row);
    const bool packed = reinterpret_cast<const char*>(&probe.col) == row + sizeof(int)
        && reinterpret_cast<const char*>(&probe.value) == row + 2 * sizeof(int)
        && static_cast<size_t>(row - base) + 16 <= sizeof(Element);
    if (packed) {
        const int fieldMask = 0x7;  // lanes row, col, value
        for (; i + 4 <= kept; i += 4) {
            __m128i same = _mm_set1_epi32(-1);
#pragma GCC unroll 4
            for (int j = i; j < i + 4; ++j) {
                const __m128i entry = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&entries[j].row));
                const __m128i line = _mm_load_si128(reinterpret_cast<const __m128i*>(&shown_[j]));
                same = _mm_and_si128(same, _mm_cmpeq_epi32(entry, line));
            }
            if ((_mm_movemask_ps(_mm_castsi128_ps(same)) & fieldMask) != fieldMask)
                break;
        }
    }
#endif
    while (i < kept && entries[i].row == shown_[i].row && entries[i].col == shown_[i].col
           && entries[i].value == shown_[i].value)
        ++i;
    return i;
}

char* StackLines::Append(char* out, const Element* entries, int last)
{
    const int n = last + 1;
    int i = FirstChanged(entries, n < lines_ ? n : lines_);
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
        shown_[i] = Shown{entry.row, entry.col, entry.value, 0};
        end += static_cast<size_t>(p - line);
        end_[i] = end;
    }
    lines_ = n;
    std::memcpy(out, text_, end);
    return out + end;
}

#if defined(__SSE2__)
namespace {

// The characters of sixteen cells from cells: "*" for a negative value,
// else '0' + value, packed with saturation (a negative value stays
// negative, and a large one stays above 9, which wide records).
__m128i SixteenCellChars(const int* cells, __m128i& wide)
{
    const __m128i* from = reinterpret_cast<const __m128i*>(cells);
    const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(_mm_loadu_si128(from), _mm_loadu_si128(from + 1)),
                                          _mm_packs_epi32(_mm_loadu_si128(from + 2), _mm_loadu_si128(from + 3)));
    wide = _mm_or_si128(wide, _mm_cmpgt_epi8(bytes, _mm_set1_epi8(9)));
    const __m128i negative = _mm_cmplt_epi8(bytes, _mm_setzero_si128());
    return _mm_or_si128(_mm_and_si128(negative, _mm_set1_epi8('*')),
                        _mm_andnot_si128(negative, _mm_add_epi8(bytes, _mm_set1_epi8('0'))));
}

// Row r of the grid, from byte 9r of the characters, whose sixteen-byte
// chunks are chars[]; stored at out + 10r. Bytes past the row's nine are
// left for the next row (or the next text) to overwrite.
template <int kRow>
void StoreRow(char* out, const __m128i* chars)
{
    constexpr int kChunk = 9 * kRow / 16;
    constexpr int kOffset = 9 * kRow % 16;
    __m128i row = _mm_srli_si128(chars[kChunk], kOffset);
    if (kOffset > 7)
        row = _mm_or_si128(row, _mm_slli_si128(chars[kChunk + 1], (16 - kOffset) & 15));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 10 * kRow), row);
    out[10 * kRow + 9] = '\n';
}

}  // namespace
#endif

char* AppendGridRows(char* out, const int* cells)
{
#if defined(__SSE2__)
    // Nearly every grid of a trace holds "*" and single digits only: one
    // character a cell, made sixteen cells at a time and cut into rows in
    // registers (cutting them from a buffer made each load wait for the
    // stores it straddled).
    __m128i wide = _mm_setzero_si128();
    __m128i chars[6];
#pragma GCC unroll 5
    for (int i = 0; i < 5; ++i)
        chars[i] = SixteenCellChars(cells + 16 * i, wide);
    const int last = cells[80];
    chars[5] = _mm_cvtsi32_si128(last < 0 ? '*' : '0' + last);
    if (_mm_movemask_epi8(wide) == 0 && last <= 9) {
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
#endif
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
