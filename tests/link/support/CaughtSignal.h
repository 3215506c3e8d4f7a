#pragma once
// A signal caught by a handler that does nothing, for as long as this lives:
// a test sends it to one thread (pthread_kill) as a SIGTERM or SIGINT that
// the editor handles may land on any of its threads, and sees that the
// thread's wait goes on. The handler the signal had before comes back after.
#include <signal.h>

namespace linktest {

class CaughtSignal
{
public:
    explicit CaughtSignal(int signal);
    ~CaughtSignal();
    CaughtSignal(const CaughtSignal&) = delete;
    CaughtSignal& operator=(const CaughtSignal&) = delete;

    // False when the handler could not be installed.
    bool installed() const { return m_installed; }

private:
    int m_signal;
    struct sigaction m_before = {};
    bool m_installed = false;
};

} // namespace linktest
