#include "io/BoardFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLastNineDigits = 1000000000;
constexpr size_t kChunk = 4096;

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

}  // namespace

void BoardScanner::EndInteger()
{
    int rest = negative_ ? -lastNine_ : lastNine_;
    for (int c = 8; c >= 0; --c) {
        board_.At(rows_, c) = rest % 10;  // truncating: a negative row gives 0..-9
        rest /= 10;
    }
    ++rows_;
    state_ = rows_ == 9 ? kComplete : kBetween;
}

size_t BoardScanner::Feed(const char* data, size_t size)
{
    size_t used = 0;
    while (used < size && !Done()) {
        const char ch = data[used];
        switch (state_) {
        case kBetween:
            if (IsBlank(ch)) {
                ++used;
            } else if (ch == '+' || ch == '-') {
                negative_ = ch == '-';
                lastNine_ = 0;
                state_ = kAfterSign;
                ++used;
            } else if (IsDigit(ch)) {
                negative_ = false;
                lastNine_ = ch - '0';
                state_ = kInDigits;
                ++used;
            } else {
                state_ = kBad;
            }
            break;
        case kAfterSign:
            if (IsDigit(ch)) {
                lastNine_ = ch - '0';
                state_ = kInDigits;
                ++used;
            } else {
                state_ = kBad;
            }
            break;
        case kInDigits:
            if (IsDigit(ch)) {
                lastNine_ = (lastNine_ % (kLastNineDigits / 10)) * 10 + (ch - '0');
                ++used;
            } else {
                // The character that ends an integer is left for the next one.
                EndInteger();
            }
            break;
        default:
            break;
        }
    }
    return used;
}

int BoardScanner::Finish(Luach& board)
{
    if (state_ == kInDigits)
        EndInteger();
    if (state_ != kComplete)
        return kBoardNotNineIntegers;
    board = board_;
    return kBoardRead;
}

int ReadBoardFile(int fd, Luach& board)
{
    BoardScanner scanner;
    char chunk[kChunk];
    while (!scanner.Done()) {
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return kBoardReadError;
        }
        if (got == 0)
            break;
        scanner.Feed(chunk, static_cast<size_t>(got));
    }
    return scanner.Finish(board);
}

std::string FormatBoardText(const Luach& board)
{
    std::string text;
    for (int r = 0; r < 9; ++r) {
        for (int c = 0; c < 9; ++c)
            text += std::to_string(board.At(r, c));
        text += '\n';
    }
    return text;
}

namespace {

bool WriteAll(int fd, const std::string& text)
{
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = write(fd, text.data() + done, text.size() - done);
        if (wrote < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// The file a path names once symbolic links are followed; the path itself
// when it names nothing yet.
std::string ResolvedTarget(const std::string& path)
{
    struct stat link;
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char* real = realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

// Opens a fresh temporary file beside target; -1 when none can be made.
int OpenTemporary(const std::string& target, std::string& temporary)
{
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "." + name + ".save-" + std::to_string(getpid()) + "-" + std::to_string(attempt);
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

}  // namespace

int WriteBoardFile(const std::string& path, const std::string& text)
{
    const std::string target = ResolvedTarget(path);
    // Only a regular file is replaced: the rename would put a plain file in
    // the place of a device (as root, even of /dev/full), a FIFO or a socket.
    struct stat existing;
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        return kBoardWriteFailed;
    std::string temporary;
    const int fd = OpenTemporary(target, temporary);
    if (fd < 0)
        return kBoardWriteFailed;
    bool ok = true;
    if (exists)
        ok = fchmod(fd, existing.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, text) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    ok = ok && rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return kBoardWriteFailed;
    }
    return kBoardWritten;
}
