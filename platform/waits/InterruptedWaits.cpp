/*
 * Wraps blocking system calls in the header's two retry loops: those with a time-out go through
 * repeatWithin, the others through repeatWhileInterrupted. Only EINTR is retried, so other errors
 * reach the caller with errno as the system set it, and a short read or write is returned as it
 * is.
 */
#include "platform/waits/InterruptedWaits.h"

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace waits {

int poll(pollfd* descriptors, nfds_t count, int timeoutMilliseconds)
{
    // A wait of 1,000 ms interrupted after 300 goes on with 700.
    return repeatWithin(timeoutMilliseconds, [&](int left) { return ::poll(descriptors, count, left); });
}

ssize_t read(int descriptor, void* buffer, std::size_t size)
{
    return repeatWhileInterrupted([&] { return ::read(descriptor, buffer, size); });
}

ssize_t pread(int descriptor, void* buffer, std::size_t size, off_t offset)
{
    return repeatWhileInterrupted([&] { return ::pread(descriptor, buffer, size, offset); });
}

ssize_t write(int descriptor, const void* buffer, std::size_t size)
{
    return repeatWhileInterrupted([&] { return ::write(descriptor, buffer, size); });
}

pid_t waitpid(pid_t process, int* status, int options)
{
    return repeatWhileInterrupted([&] { return ::waitpid(process, status, options); });
}

int sigtimedwait(const sigset_t* awaited, siginfo_t* info, const timespec* timeout)
{
    if (!timeout)
        return repeatWhileInterrupted([&] { return ::sigtimedwait(awaited, info, nullptr); });
    constexpr long kNanosecondsPerMillisecond = 1'000'000;
    // Counted in whole milliseconds: {2, 500'000'000} becomes 2,500, and once 1,200 have passed
    // the remaining 1,300 go back as {1, 300'000'000}.
    const long long milliseconds =
        static_cast<long long>(timeout->tv_sec) * 1000 + timeout->tv_nsec / kNanosecondsPerMillisecond;
    return repeatWithin(static_cast<int>(milliseconds), [&](int left) {
        const timespec rest{left / 1000, static_cast<long>(left % 1000) * kNanosecondsPerMillisecond};
        return ::sigtimedwait(awaited, info, &rest);
    });
}

int flock(int descriptor, int operation)
{
    return repeatWhileInterrupted([&] { return ::flock(descriptor, operation); });
}

} // namespace waits
