// pshost: plays Photoshop's side for BrindlewickPSPlugin on machines without
// Photoshop (see psHostHelp for what it does).
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <vector>

#include "platform/memhost/HostFixture.h"
#include "link/curve/LinkPorts.h"
#include "platform/memhost/MemHost.h"
#include "platform/system/DescriptorLimit.h"
#include "platform/waits/InterruptedWaits.h"
#include "tools/pshost/PlayLog.h"
#include "tools/pshost/PluginHost.h"
#include "tools/pshost/PortCheck.h"
#include "tools/pshost/PsHostOptions.h"
#include "tools/pshost/StepOutcome.h"

namespace {

constexpr long kLogPollNanoseconds = 100'000'000; // the log catches up ten times a second
// An interrupted step has this long to stop before pshost ends without it.
constexpr auto kStopLimit = std::chrono::milliseconds(900);
constexpr auto kCancelRepeat = std::chrono::milliseconds(20);

// The stop signal that came, 0 while none.
int takeStopSignal(const sigset_t& stopSignals)
{
    const timespec poll{0, kLogPollNanoseconds};
    const int signal = waits::sigtimedwait(&stopSignals, nullptr, &poll);
    return signal == SIGTERM || signal == SIGINT ? signal : 0;
}

// Waits for SIGTERM or SIGINT, writing the log as plays come in, and says
// on the standard output which one came.
void serveUntilSignal(const sigset_t& stopSignals, PlayLog& log)
{
    int signal = 0;
    while (!(signal = takeStopSignal(stopSignals)))
        log.flush();
    // Beside "loaded": an orderly end, no error.
    std::printf("pshost: %s received: shutting the plug-in down\n", signal == SIGTERM ? "SIGTERM" : "SIGINT");
    std::fflush(stdout);
}

// While a replayed step runs on the image editor's thread: writes the log
// as plays come in, and on SIGTERM or SIGINT stops the step. A step that
// does not stop within the limit ends pshost with the log written.
class StepWatch
{
public:
    StepWatch(const sigset_t& stopSignals, PlayLog& log, PluginHost& plugin)
        : m_thread([this, stopSignals, &log, &plugin] { watch(stopSignals, log, plugin); })
    {}
    ~StepWatch() { finish(); }

    // The step returned; gives the signal that interrupted it, or 0.
    int finish()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_signal;
    }

private:
    void watch(const sigset_t& stopSignals, PlayLog& log, PluginHost& plugin)
    {
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_done)
                    return;
            }
            log.flush();
            if (const int signal = takeStopSignal(stopSignals)) {
                m_signal = signal;
                break;
            }
        }
        std::fprintf(stderr, "pshost: interrupted, stopping the replayed step\n");
        // The signal may come before the step's run has begun (a loaded
        // machine is slow to get there), when a cancel finds no run to stop:
        // it is repeated until the step returns or the limit is reached.
        const auto limit = std::chrono::steady_clock::now() + kStopLimit;
        std::unique_lock<std::mutex> lock(m_mutex);
        do {
            lock.unlock();
            plugin.cancelRun();
            lock.lock();
            if (m_changed.wait_for(lock, kCancelRepeat, [this] { return m_done; }))
                return;
        } while (std::chrono::steady_clock::now() < limit);
        lock.unlock();
        log.flush(true);
        std::fprintf(stderr, "pshost: the replayed step did not stop; ending without it\n");
        std::fflush(nullptr);
        std::_Exit(128 + m_signal);
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_done = false;
    std::atomic<int> m_signal{0};
    std::thread m_thread;
};

} // namespace

int main(int argc, char* argv[])
{
    // Before any thread: the plug-in's ports are served in this process, and
    // every local peer's connection costs a descriptor until the handshake
    // gives up on it.
    raiseDescriptorLimit();
    PsHostOptions options;
    std::string error;
    if (!parsePsHostOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "pshost: %s\n%s", error.c_str(), psHostHelp());
        return 2;
    }
    if (options.help) {
        std::fputs(psHostHelp(), stdout);
        return 0;
    }
    if (options.pluginPath.empty())
        options.pluginPath = BW_DEFAULT_PLUGIN;
    // A pshost that cannot have its ports would sit beside the one that
    // serves them and answer nothing; it says so and ends before it touches
    // the log, which may be the other one's.
    if (options.serve) {
        const std::vector<BusyPort> busy = busyServerPorts(portOffsetFromEnvironment());
        for (const BusyPort& port : busy)
            std::fprintf(stderr, "pshost: cannot serve: port %d is in use (%s)\n", port.port, port.reason.c_str());
        if (!busy.empty()) {
            std::fputs("pshost: another pshost, or another program, holds the plug-in's ports; stop it or move "
                       "the ports with BRINDLEWICK_PORT_OFFSET\n",
                       stderr);
            return 1;
        }
    }

    // Blocked before any thread exists, so every thread of the plug-in
    // inherits the mask and the signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    std::FILE* out = stdout;
    if (!options.logPath.empty()) {
        out = std::fopen(options.logPath.c_str(), "w");
        if (!out) {
            std::fprintf(stderr, "pshost: cannot write the log %s\n", options.logPath.c_str());
            return 1;
        }
    }

    MemHost host;
    // As the image editor, pshost refuses a command whose file it cannot read.
    host.setChecksFileInputs(true);
    if (!options.fixturePath.empty() && !loadHostFixtureFile(host, options.fixturePath, error)) {
        std::fprintf(stderr, "pshost: the fixture %s cannot be read: %s\n", options.fixturePath.c_str(),
                     error.c_str());
        return 1;
    }
    PlayLog log(host, out);
    int status = 0;
    {
        PluginHost plugin(host);
        if (!plugin.load(options.pluginPath, error)) {
            std::fprintf(stderr, "pshost: %s\n", error.c_str());
            return 1;
        }
        std::printf("pshost: loaded %s\n", options.pluginPath.c_str());
        std::fflush(stdout);
        if (const std::int32_t started = plugin.startUp(); started != 0) {
            std::fprintf(stderr, "pshost: the plug-in's start-up failed (%d)\n", static_cast<int>(started));
            status = 1;
        }
        int interrupted = 0;
        if (options.playFile) {
            std::int32_t played = 0;
            {
                StepWatch watch(stopSignals, log, plugin);
                played = plugin.replayStep(*options.playFile, options.playParameters, error);
                interrupted = watch.finish();
            }
            if (!error.empty())
                std::fprintf(stderr, "pshost: %s\n", error.c_str());
            host.waitUntilIdle(5000);
            log.flush();
            log.line("do-it " + *options.playFile + " result " + std::to_string(played));
            // A step that could not run, failed, stopped or had nodes fail is
            // no success.
            const StepOutcome outcome = stepOutcome(*options.playFile, played, plugin.failedNodesOfLastStep());
            if (!outcome.line.empty())
                std::fprintf(stderr, "%s\n", outcome.line.c_str());
            if (outcome.status != 0)
                status = outcome.status;
        }
        if (interrupted)
            status = 128 + interrupted;
        else if (options.serve)
            serveUntilSignal(stopSignals, log);
        if (const std::int32_t stopped = plugin.shutDown(); stopped != 0) {
            std::fprintf(stderr, "pshost: the plug-in's shut-down failed (%d)\n", static_cast<int>(stopped));
            status = 1;
        }
        host.waitUntilIdle(5000);
        log.flush(true);
    }
    if (out != stdout)
        std::fclose(out);
    return status;
}
