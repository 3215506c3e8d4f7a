/*
 * Sends one signal over and over to a process's threads from a worker thread, and reads from /proc
 * the thread lists, names and caught signals. Sending starts in the constructor and ends with
 * stop() or the destructor. The per-thread counts sit behind a mutex, so they can be polled
 * meanwhile.
 */
#include "tests/e2e/ProcessSignalStorm.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::string procFolder(pid_t process)
{
    return "/proc/" + std::to_string(process);
}

} // namespace

// m_thread is declared last, so the flag, mutex and map exist before storm() uses them.
ProcessSignalStorm::ProcessSignalStorm(pid_t process, int signal)
    : m_process(process)
    , m_signal(signal)
    , m_thread([this] { storm(); })
{}

ProcessSignalStorm::~ProcessSignalStorm()
{
    stop();
}

void ProcessSignalStorm::stop()
{
    m_stop = true;
    // False on a second call, as when the destructor follows an explicit stop().
    if (m_thread.joinable())
        m_thread.join();
}

void ProcessSignalStorm::storm()
{
    while (!m_stop.load()) {
        for (const pid_t thread : threadsOf(m_process)) {
            // A thread may end after it was listed; a failed send isn't counted.
            if (syscall(SYS_tgkill, m_process, thread, m_signal) != 0)
                continue;
            ++m_sent;
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_sentTo[thread];
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

long ProcessSignalStorm::leastSentTo(const std::vector<pid_t>& threads) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // -1 means none looked at yet; an empty list ends as 0.
    long least = -1;
    for (const pid_t thread : threads) {
        const auto found = m_sentTo.find(thread);
        // A thread not reached yet counts as 0 and holds the minimum there.
        const long sent = found == m_sentTo.end() ? 0 : found->second;
        least = least < 0 ? sent : std::min(least, sent);
    }
    return std::max(0L, least);
}

std::vector<pid_t> ProcessSignalStorm::threadsOf(pid_t process)
{
    std::vector<pid_t> threads;
    std::error_code error;
    // With the error code, a folder that can't be opened gives an empty list instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(procFolder(process) + "/task", error))
        threads.push_back(static_cast<pid_t>(std::atol(entry.path().filename().c_str())));
    std::sort(threads.begin(), threads.end());
    return threads;
}

std::string ProcessSignalStorm::threadName(pid_t process, pid_t thread)
{
    std::ifstream comm(procFolder(process) + "/task/" + std::to_string(thread) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

bool ProcessSignalStorm::catches(pid_t process, int signal)
{
    std::ifstream status(procFolder(process) + "/status");
    std::string line;
    // The mask is hexadecimal, with signal n at bit n - 1: signal 17 is bit 16, 0x10000.
    while (std::getline(status, line))
        if (line.rfind("SigCgt:", 0) == 0)
            return (std::strtoull(line.c_str() + 7, nullptr, 16) >> (signal - 1)) & 1;
    return false;
}
