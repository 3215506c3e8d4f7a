#include "tests/link/support/CaughtSignal.h"

namespace linktest {

namespace {

void ignoreSignal(int) {}

} // namespace

CaughtSignal::CaughtSignal(int signal)
    : m_signal(signal)
{
    // With SA_RESTART, as the editor's own handler: a wait in poll is cut
    // short all the same, with EINTR.
    struct sigaction caught = {};
    caught.sa_handler = ignoreSignal;
    caught.sa_flags = SA_RESTART;
    sigemptyset(&caught.sa_mask);
    m_installed = sigaction(m_signal, &caught, &m_before) == 0;
}

CaughtSignal::~CaughtSignal()
{
    if (m_installed)
        sigaction(m_signal, &m_before, nullptr);
}

} // namespace linktest
