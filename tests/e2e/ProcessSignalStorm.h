#pragma once
// A storm of signals at every thread of another process (its threads as
// /proc/<pid>/task lists them, read again each round, so that threads made
// meanwhile get theirs too), on a thread of its own until it goes. Each
// round sends one signal to each thread, with tgkill.
#include <sys/types.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ProcessSignalStorm
{
public:
    ProcessSignalStorm(pid_t process, int signal);
    ~ProcessSignalStorm();
    ProcessSignalStorm(const ProcessSignalStorm&) = delete;
    ProcessSignalStorm& operator=(const ProcessSignalStorm&) = delete;

    // The fewest signals any of the given threads has been sent so far.
    long leastSentTo(const std::vector<pid_t>& threads) const;
    long sentInAll() const { return m_sent.load(); }
    void stop();

    // The threads of the process now, and the name of each.
    static std::vector<pid_t> threadsOf(pid_t process);
    static std::string threadName(pid_t process, pid_t thread);
    // Whether the process has a handler installed for the signal.
    static bool catches(pid_t process, int signal);

private:
    void storm();

    const pid_t m_process;
    const int m_signal;
    std::atomic<bool> m_stop{false};
    std::atomic<long> m_sent{0};
    mutable std::mutex m_mutex;
    std::map<pid_t, long> m_sentTo;
    std::thread m_thread;
};
