#pragma once
// Every blocking system call that a thread of the programs makes goes through
// here. A signal that lands on a thread while a handler is installed (the
// editor's own for SIGTERM and SIGINT, or one a library installs for SIGCHLD)
// cuts the thread's wait short with EINTR, whether the handler asked for
// SA_RESTART or not: poll and the waits with a time-out are never restarted
// by the system. Each call here waits again, for what is left of its time,
// so that a signal never ends a loop nor stretches a time-out.
//
// The raw calls are made nowhere else in the programs: a test reads the
// objects of every library the programs link for them.
#include <poll.h>
#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <ctime>

namespace waits {

// Calls wait(milliseconds) until it ends otherwise than interrupted (a
// result of -1 with errno EINTR), each time with the milliseconds left of
// timeoutMilliseconds; a negative time-out (no limit) is passed on as it is.
// Gives wait's last result.
template<typename Wait> int repeatWithin(int timeoutMilliseconds, Wait wait)
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    int left = timeoutMilliseconds;
    for (;;) {
        const int result = wait(left);
        if (result != -1 || errno != EINTR)
            return result;
        if (timeoutMilliseconds >= 0) {
            const auto waited =
                std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
            left = waited >= timeoutMilliseconds ? 0 : static_cast<int>(timeoutMilliseconds - waited);
        }
    }
}

// Calls call() until it ends otherwise than interrupted; gives its result.
template<typename Call> auto repeatWhileInterrupted(Call call) -> decltype(call())
{
    for (;;) {
        const auto result = call();
        if (result != -1 || errno != EINTR)
            return result;
    }
}

// The system's calls of the same names, each repeated after an
// interruption (the time-outs of poll and sigtimedwait count the time
// already waited). write is safe to call from a signal handler.
int poll(pollfd* descriptors, nfds_t count, int timeoutMilliseconds);
ssize_t read(int descriptor, void* buffer, std::size_t size);
ssize_t pread(int descriptor, void* buffer, std::size_t size, off_t offset);
ssize_t write(int descriptor, const void* buffer, std::size_t size);
pid_t waitpid(pid_t process, int* status, int options);
int sigtimedwait(const sigset_t* awaited, siginfo_t* info, const timespec* timeout);
int flock(int descriptor, int operation);

} // namespace waits
