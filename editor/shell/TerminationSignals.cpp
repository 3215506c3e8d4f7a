#include "editor/shell/TerminationSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/waits/InterruptedWaits.h"

namespace {

// The write end is used from the signal handler, which may only call
// async-signal-safe functions.
int g_pipe[2] = {-1, -1};

void onSignal(int)
{
    // The thread the signal landed on reads errno once the handler returns.
    const int error = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = waits::write(g_pipe[0], &byte, 1);
    errno = error;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::onReadable);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}

void TerminationSignals::onReadable()
{
    char byte = 0;
    [[maybe_unused]] const ssize_t n = waits::read(g_pipe[1], &byte, 1);
    emit terminationRequested();
}
