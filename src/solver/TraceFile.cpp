#include "solver/TraceFile.h"

TraceFile* TraceFile::Open(const char* path)
{
    std::FILE* file = std::fopen(path, "w+");
    return file ? new TraceFile(file) : nullptr;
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
