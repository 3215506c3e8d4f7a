#pragma once
// Orders the end of a QThread subclass's run() before the end of the object
// it reads. QThread::wait() and finished() order themselves inside Qt (on
// futexes and the event queue's lock), which the thread sanitizer cannot
// see, so run() holds this guard while it reads the object, and the guard's
// destructor takes it once more. Declared as the object's last member, it is
// destroyed first: a run() that is still going is waited for before any other
// member goes. The owner starts the thread and waits for it (or never starts
// it) before the object is destroyed.
#include <mutex>

class ThreadRunGuard
{
public:
    ThreadRunGuard() = default;
    ThreadRunGuard(const ThreadRunGuard&) = delete;
    ThreadRunGuard& operator=(const ThreadRunGuard&) = delete;
    ~ThreadRunGuard() { std::lock_guard ended(m_running); }

    // Held by run() for as long as it reads the object.
    [[nodiscard]] std::unique_lock<std::mutex> enter() { return std::unique_lock(m_running); }

private:
    std::mutex m_running;
};
