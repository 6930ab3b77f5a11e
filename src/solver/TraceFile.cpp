#include "solver/TraceFile.h"

#include <cstring>
#include <fcntl.h>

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
    int i = 0;
    while (i < n && i < lines_ && entries[i].row == row_[i] && entries[i].col == col_[i]
           && entries[i].value == value_[i])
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

char* GridRows::Append(char* out, const int* cells)
{
    for (int r = 0; r < 9; ++r) {
        const int* row = cells + 9 * r;
        char* text = text_[r];
        if (!valid_[r] || std::memcmp(row, cells_ + 9 * r, 9 * sizeof(int)) != 0) {
            // Nearly every row holds "*" and single digits only: written one
            // character a cell without a branch.
            bool wide = false;
#pragma GCC unroll 9
            for (int c = 0; c < 9; ++c) {
                wide |= row[c] > 9;
                // Unsigned: a large number (redone below) must not overflow.
                text[c] = row[c] < 0 ? '*' : static_cast<char>(static_cast<unsigned>(row[c]) + '0');
            }
            text[9] = '\n';
            valid_[r] = !wide;
            if (wide) {
                for (int c = 0; c < 9; ++c) {
                    if (row[c] < 0)
                        *out++ = '*';
                    else
                        out = AppendInt(out, row[c]);
                }
                *out++ = '\n';
                continue;
            }
            std::memcpy(cells_ + 9 * r, row, 9 * sizeof(int));
        }
        std::memcpy(out, text, kRowText);
        out += kRowText;
    }
    return out;
}
