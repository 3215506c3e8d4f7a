#pragma once
// Keeps a test of code that must not wait on a FIFO from hanging when that
// code does wait: while the guard lives, a thread of its own opens the FIFO's
// other end, so that an open waiting on it returns (a reader then reads the
// end of the file, a writer's bytes are taken and dropped), and the test fails
// instead. Opening a FIFO's writing end without waiting succeeds only while
// some reader has it open; opening its reading end without waiting always
// succeeds, and lets a waiting writer go on.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class FifoGuard
{
public:
    // What the code under test may do with the FIFO.
    enum class Opening
    {
        // Not open it at all, only look at what it is: a reader that has it
        // open is let go at once and fails the test.
        Never,
        // Open it without waiting (and refuse it then, as the key file and
        // the lock file are refused): only a wait past the limit fails.
        WithoutWaiting,
    };

    // The time the guarded code may take while the guard lives: past it the
    // test fails and every waiting open on the FIFO is let go. Should the
    // code not end within as long again, it waits for something else, and
    // the test program ends, failed, rather than hang. A sanitizer build
    // runs the same work several times slower.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    static constexpr std::chrono::seconds kLimit{50};
#else
    static constexpr std::chrono::seconds kLimit{10};
#endif

    explicit FifoGuard(std::string fifo, Opening opening = Opening::Never, std::chrono::seconds limit = kLimit)
        : m_fifo(std::move(fifo))
        , m_opening(opening)
        , m_limit(limit)
        , m_thread([this] { guard(); })
    {}
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    ~FifoGuard()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_changed.notify_all();
        m_thread.join();
        EXPECT_FALSE(m_readerSeen) << m_fifo << ": the FIFO was opened for reading (the reader was let go)";
        EXPECT_FALSE(m_limitPassed) << m_fifo << ": still going after " << m_limit.count()
                                    << " s (every open waiting on the FIFO was let go then)";
    }

private:
    // The FIFO opened without waiting, or -1 (nothing there, no FIFO, or,
    // for its writing end, no reader).
    int openEnd(int access) const
    {
        struct stat named {};
        if (::stat(m_fifo.c_str(), &named) != 0 || !S_ISFIFO(named.st_mode))
            return -1;
        const int fd = ::open(m_fifo.c_str(), access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat opened {};
        if (fd >= 0 && (::fstat(fd, &opened) != 0 || !S_ISFIFO(opened.st_mode))) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // Opens and closes the writing end: a reader that has the FIFO open,
    // waiting in its open or not, reads the end of it. True when there was
    // one.
    bool letReadersGo() const
    {
        const int fd = openEnd(O_WRONLY);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }

    void guard()
    {
        const auto start = std::chrono::steady_clock::now();
        // The reading end, held open once the limit has passed so that a
        // writer let go never writes to a FIFO without a reader (which would
        // end the test program with SIGPIPE).
        int reader = -1;
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_finished) {
            const auto taken = std::chrono::steady_clock::now() - start;
            if (taken >= 2 * m_limit) {
                std::fprintf(stderr, "%s: still going %lld s after every open waiting on the FIFO was let go\n",
                             m_fifo.c_str(), static_cast<long long>(m_limit.count()));
                std::fflush(nullptr);
                std::_Exit(EXIT_FAILURE);
            }
            if (taken >= m_limit) {
                m_limitPassed = true;
                if (reader < 0)
                    reader = openEnd(O_RDONLY);
                char dropped[4096];
                while (reader >= 0 && ::read(reader, dropped, sizeof dropped) > 0) {
                }
                letReadersGo();
            } else if (m_opening == Opening::Never && letReadersGo()) {
                m_readerSeen = true;
            }
            m_changed.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_finished; });
        }
        if (reader >= 0)
            ::close(reader);
    }

    const std::string m_fifo;
    const Opening m_opening;
    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_finished = false;
    bool m_readerSeen = false;
    bool m_limitPassed = false;
    std::thread m_thread;
};
