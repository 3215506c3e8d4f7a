#pragma once
// A storm of signals at one thread of the test, for as long as this lives,
// with a handler that does nothing installed without SA_RESTART: every wait
// the thread is in is cut short with EINTR, as a signal that lands on a
// thread of the programs cuts theirs (the handler of a library for SIGCHLD,
// the editor's own for SIGTERM). The handler the signal had before comes
// back after, unless it was the default one: a signal of the storm may still
// be pending on its target after the storm's thread ended, and the default
// action of SIGUSR1 would end the whole test program when it lands, so the
// handler that does nothing stays.
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace teststorm {

inline std::atomic<long> g_caught{0};

inline void countSignal(int)
{
    g_caught.fetch_add(1, std::memory_order_relaxed);
}

class SignalStorm
{
public:
    explicit SignalStorm(pthread_t target, int signal = SIGUSR1)
        : m_signal(signal)
    {
        struct sigaction caught = {};
        caught.sa_handler = countSignal;
        caught.sa_flags = 0;
        sigemptyset(&caught.sa_mask);
        m_installed = sigaction(m_signal, &caught, &m_before) == 0;
        m_first = g_caught.load();
        if (m_installed)
            m_thread = std::thread([this, target] {
                while (!m_stop.load()) {
                    pthread_kill(target, m_signal);
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
            });
    }
    ~SignalStorm()
    {
        stop();
        if (m_installed && m_before.sa_handler != SIG_DFL)
            sigaction(m_signal, &m_before, nullptr);
    }
    SignalStorm(const SignalStorm&) = delete;
    SignalStorm& operator=(const SignalStorm&) = delete;

    bool installed() const { return m_installed; }
    // The signals the handler caught since the storm began.
    long caught() const { return g_caught.load() - m_first; }
    // Ends the storm; the target may end after this.
    void stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    int m_signal;
    struct sigaction m_before = {};
    bool m_installed = false;
    long m_first = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// Makes the wait on a thread of its own under a storm; once the handler
// caught the given number of signals (the storm going on), calls release,
// which lets the wait end. Gives the wait's result, or nothing when it did
// not end within the limit (its thread is left to the end of the test).
// A wait that ended before the release shows in its result.
template<typename Wait, typename Release>
auto underStorm(Wait wait, Release release, long signals = 500,
                std::chrono::milliseconds limit = std::chrono::seconds(10)) -> std::optional<decltype(wait())>
{
    using Result = decltype(wait());
    auto ended = std::make_shared<std::promise<Result>>();
    std::future<Result> result = ended->get_future();
    std::thread waiter([ended, wait] { ended->set_value(wait()); });
    bool done = false;
    {
        SignalStorm storm(waiter.native_handle());
        if (storm.installed()) {
            // A wait that ended meanwhile takes no more signals.
            const auto end = std::chrono::steady_clock::now() + limit;
            while (storm.caught() < signals && std::chrono::steady_clock::now() < end &&
                   result.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready) {
            }
            release();
            done = result.wait_for(limit) == std::future_status::ready;
        }
    }
    if (!done) {
        waiter.detach();
        return std::nullopt;
    }
    waiter.join();
    return result.get();
}

} // namespace teststorm
