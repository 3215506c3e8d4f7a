// pshost: plays Photoshop's side for BrindlewickPSPlugin on machines without
// Photoshop (see psHostHelp for what it does).
#include <csignal>
#include <cstdio>
#include <ctime>
#include <memory>
#include <pthread.h>
#include <vector>

#include "platform/memhost/HostFixture.h"
#include "link/curve/LinkPorts.h"
#include "platform/memhost/MemHost.h"
#include "tools/pshost/PlayLog.h"
#include "tools/pshost/PluginHost.h"
#include "tools/pshost/PortCheck.h"
#include "tools/pshost/PsHostOptions.h"

namespace {

constexpr long kLogPollNanoseconds = 100'000'000; // the log catches up ten times a second

// Waits for SIGTERM or SIGINT, writing the log as plays come in.
void serveUntilSignal(const sigset_t& stopSignals, PlayLog& log)
{
    const timespec poll{0, kLogPollNanoseconds};
    for (;;) {
        const int signal = sigtimedwait(&stopSignals, nullptr, &poll);
        if (signal == SIGTERM || signal == SIGINT)
            return;
        log.flush();
    }
}

} // namespace

int main(int argc, char* argv[])
{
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
        if (options.playFile) {
            const std::int32_t played = plugin.replayStep(*options.playFile, options.playParameters, error);
            if (!error.empty())
                std::fprintf(stderr, "pshost: %s\n", error.c_str());
            std::fprintf(out, "do-it %s result %d\n", options.playFile->c_str(), static_cast<int>(played));
            host.waitUntilIdle(5000);
            log.flush();
        }
        if (options.serve)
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
