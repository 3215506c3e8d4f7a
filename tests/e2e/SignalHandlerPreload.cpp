// Loaded into a program with LD_PRELOAD by the end-to-end tests: before the
// program's main, installs a handler for SIGCHLD that does nothing, without
// SA_RESTART, as a library the program links may install one. A SIGCHLD
// that the test then sends to a thread of the program cuts that thread's
// wait short, as any signal with a handler does.
#include <signal.h>

namespace {

void ignoreSignal(int) {}

__attribute__((constructor)) void installSignalHandler()
{
    struct sigaction caught = {};
    caught.sa_handler = ignoreSignal;
    caught.sa_flags = 0;
    sigemptyset(&caught.sa_mask);
    sigaction(SIGCHLD, &caught, nullptr);
}

} // namespace
