/*
 * Turns single system calls, which may move fewer bytes than asked or be interrupted, into whole
 * transfers, and keeps a table of locks that a fork must take. WriteAll and WriteAllAt share one
 * loop and differ only in the call they pass it; ReadAllAt is ReadUpToAt with a check of the
 * count. Each ForkSafeLock enters itself in the table, and the first one installs the fork
 * handlers that walk it.
 */
#include "io/Fd.h"

#include <pthread.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

// Writes size bytes through write(done), which writes from the byte done on
// and returns what one call wrote, until all are written or it fails (a
// zero-byte write counts as a full device).
template <typename WriteOnce>
bool WriteLoop(size_t size, size_t& done, WriteOnce write)
{
    done = 0;
    while (done < size) {
        // Through the reference, done holds the progress at each return, so a caller can tell how
        // much was written before a failure.
        const ssize_t wrote = RetryInterrupted([&] { return write(done); });
        if (wrote <= 0) {
            if (wrote == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace

bool WriteAll(int fd, const void* data, size_t size, WriteCall call)
{
    if (call == nullptr)
        call = write;
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    return WriteLoop(size, done, [&](size_t from) { return call(fd, bytes + from, size - from); });
}

bool WriteAllAt(int fd, const void* data, size_t size, off_t offset, size_t& done)
{
    const char* bytes = static_cast<const char*>(data);
    return WriteLoop(size, done, [&](size_t from) {
        return pwrite(fd, bytes + from, size - from, offset + static_cast<off_t>(from));
    });
}

int WriteAllParts(int fd, iovec* part, int count)
{
    while (count > 0) {
        const ssize_t n = RetryInterrupted([&] { return writev(fd, part, count); });
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        size_t done = static_cast<size_t>(n);
        // Steps over the parts written whole, then trims the one cut short. With parts of 10 and
        // 20 bytes and n = 15, the first is passed, done drops to 5, and the second goes on from
        // its byte 5 with 15 left.
        while (count > 0 && done >= part->iov_len) {
            done -= part->iov_len;
            ++part;
            --count;
        }
        if (count > 0) {
            part->iov_base = static_cast<char*>(part->iov_base) + done;
            part->iov_len -= done;
        }
    }
    return 0;
}

ssize_t ReadUpToAt(int fd, void* data, size_t size, off_t offset)
{
    char* bytes = static_cast<char*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t got = RetryInterrupted(
            [&] { return pread(fd, bytes + done, size - done, offset + static_cast<off_t>(done)); });
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

bool ReadAllAt(int fd, void* data, size_t size, off_t offset)
{
    // The sign is tested first, since -1 cast to size_t would become a huge count.
    const ssize_t got = ReadUpToAt(fd, data, size, offset);
    return got >= 0 && static_cast<size_t>(got) == size;
}

ssize_t ReadSome(int fd, void* data, size_t size)
{
    return RetryInterrupted([&] { return read(fd, data, size); });
}

// The locks made so far, in the order they were made; a fork takes them in
// that order.
struct ForkHandlers {
    static constexpr int kMost = 8;
    static ForkSafeLock* locks[kMost];
    static int count;

    static void Prepare()
    {
        for (int i = 0; i < count; ++i)
            locks[i]->mutex_.lock();
    }
    static void Parent()
    {
        for (int i = count - 1; i >= 0; --i)
            locks[i]->mutex_.unlock();
    }
    static void Child()
    {
        for (int i = count - 1; i >= 0; --i) {
            // Runs with the mutex still held, so forget_ must not take its own lock: std::mutex is
            // not recursive.
            locks[i]->forget_();
            locks[i]->mutex_.unlock();
        }
    }
};

// Both are set by constant initialization, before constructors in other files run, so a lock made
// there finds the table ready and its entry is not wiped later.
ForkSafeLock* ForkHandlers::locks[ForkHandlers::kMost] = {};
int ForkHandlers::count = 0;

ForkSafeLock::ForkSafeLock(ForgetInChild forgetInChild) : forget_(forgetInChild)
{
    if (ForkHandlers::count == 0)
        pthread_atfork(ForkHandlers::Prepare, ForkHandlers::Parent, ForkHandlers::Child);
    if (ForkHandlers::count < ForkHandlers::kMost)
        ForkHandlers::locks[ForkHandlers::count++] = this;
}
