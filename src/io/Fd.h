// The file-descriptor calls every file of this folder makes, each written
// once: a call retried while a signal interrupts it, whole reads and writes
// that go on after a short one, and a lock a fork cannot leave held.
#pragma once

#include <cerrno>
#include <cstddef>
#include <mutex>
#include <sys/types.h>

struct iovec;

// Makes call() again while it fails with EINTR; its last result. For calls
// that return a negative value on failure and set errno.
template <typename Call>
auto RetryInterrupted(Call call) -> decltype(call())
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

// The shape of write(2), for a caller that writes through another.
using WriteCall = ssize_t (*)(int fd, const void* data, size_t size);

// Writes all size bytes at the file's offset, through call (write(2) when
// none is given); false with errno (ENOSPC for a write that took nothing)
// when it stops short.
bool WriteAll(int fd, const void* data, size_t size, WriteCall call = nullptr);
// Writes all size bytes at offset; done counts those that reached the file,
// also when it stops short (false, errno set).
bool WriteAllAt(int fd, const void* data, size_t size, off_t offset, size_t& done);
// Writes the count parts in order, as few calls as it takes; parts are used
// up on the way. 0 when all are written, else the error number.
int WriteAllParts(int fd, iovec* parts, int count);
// Reads exactly size bytes at offset; false at an error or an early end.
bool ReadAllAt(int fd, void* data, size_t size, off_t offset);
// Reads up to size bytes at offset, stopping at the end of the file; the
// bytes read, or -1 with errno.
ssize_t ReadUpToAt(int fd, void* data, size_t size, off_t offset);
// One read at the file's offset, retried while interrupted.
ssize_t ReadSome(int fd, void* data, size_t size);

// A mutex that a fork never leaves held by a thread the child does not
// have: a fork waits for it, and in the child, whose one thread then holds
// it, forgetInChild runs (to drop what belongs to the parent's threads)
// before it is let go. For objects of static storage duration only, made
// before any thread starts: each registers itself as it is made, for the
// life of the process.
class ForkSafeLock {
public:
    using ForgetInChild = void (*)();
    explicit ForkSafeLock(ForgetInChild forgetInChild);
    ForkSafeLock(const ForkSafeLock&) = delete;
    ForkSafeLock& operator=(const ForkSafeLock&) = delete;

    void lock() { mutex_.lock(); }
    void unlock() { mutex_.unlock(); }

private:
    friend struct ForkHandlers;
    std::mutex mutex_;
    ForgetInChild forget_;
};
