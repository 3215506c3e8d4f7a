// What pshost's log costs as the number of played events grows: a flush with
// nothing new (what the serving host does ten times a second while idle) and
// a flush of one new play, after a history of 1,000 to 100,000 plays. Both
// stay flat with the history, because written plays are dropped from the
// host; "kept" counts the plays the host still holds and "rss_kb" the
// process's resident memory after the history was played and written.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "platform/memhost/MemHost.h"
#include "tests/support/ProcessMemory.h"
#include "tools/pshost/PlayLog.h"

namespace {

const ActionControlSuite* controlSuite(MemHost& host)
{
    const void* suite = nullptr;
    host.basicSuite()->AcquireSuite(kActionControlSuiteName, kActionControlSuiteVersion, &suite);
    return static_cast<const ActionControlSuite*>(suite);
}

// A host with `history` plays, each written to the log as it came.
struct PlayedHost
{
    explicit PlayedHost(std::int64_t history)
        : out(std::fopen("/dev/null", "w"))
        , log(host, out)
    {
        const ActionControlSuite* control = controlSuite(host);
        for (std::int64_t i = 0; i < history; ++i) {
            (void)control->Play(nullptr, fourCharCode("Mk  "), nullptr, kDialogSilent);
            if (i % 10 == 0)
                log.flush();
        }
        log.flush();
    }
    ~PlayedHost() { std::fclose(out); }

    MemHost host;
    std::FILE* out;
    PlayLog log;
};

void BM_IdleFlush(benchmark::State& state)
{
    PlayedHost played(state.range(0));
    for (auto _ : state)
        played.log.flush();
    state.counters["kept"] = static_cast<double>(played.host.plays().size());
    state.counters["rss_kb"] = residentKilobytes();
}
BENCHMARK(BM_IdleFlush)->Arg(1000)->Arg(10000)->Arg(100000);

void BM_FlushOfOneNewPlay(benchmark::State& state)
{
    PlayedHost played(state.range(0));
    const ActionControlSuite* control = controlSuite(played.host);
    for (auto _ : state) {
        (void)control->Play(nullptr, fourCharCode("Mk  "), nullptr, kDialogSilent);
        played.log.flush();
    }
    state.counters["kept"] = static_cast<double>(played.host.plays().size());
    state.counters["rss_kb"] = residentKilobytes();
}
BENCHMARK(BM_FlushOfOneNewPlay)->Arg(1000)->Arg(10000)->Arg(100000);

} // namespace

BENCHMARK_MAIN();
