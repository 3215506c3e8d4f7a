// The run engine's cost per node: a 10,000-node chain of a test command node
// loaded from a ".bwb" file into a script context and run from its Start node
// against the in-memory host, which completes each play at once. Two command
// nodes: one that plays an event on the host (the host's recording of each
// play counts too) and one that reports at once (the engine alone).
#include <benchmark/benchmark.h>

#include "photoshop/core/PlayEvents.h"
#include "photoshop/core/SuiteAccess.h"
#include "platform/memhost/MemHost.h"
#include "plugin/engine/RunScriptSceneContext.h"
#include "plugin/files/bytes/Utf16Text.h"
#include "tests/plugin/engine/EngineTestSupport.h"

using namespace plugin;
using namespace plugin::test;

namespace {

constexpr std::int32_t kChainLength = 10000;

std::string chainFile(const std::string& typeId)
{
    static const std::string folder = temporaryFolder();
    ActionBuilder action;
    std::uint32_t previous = 0;
    std::string previousPort = "start";
    for (std::int32_t i = 1; i <= kChainLength; ++i) {
        const std::uint32_t id = static_cast<std::uint32_t>(i);
        action.add(id, typeId);
        action.link(previous, previousPort, id, "sequence");
        previous = id;
        previousPort = "sequence";
    }
    return action.save(folder + "/" + typeId + ".bwb");
}

void runChain(benchmark::State& state, const std::string& typeId)
{
    MemHost host;
    host.setAsyncMode(AsyncMode::Immediate);
    basicSuite = host.basicSuite();
    pluginRef = host.pluginRef();
    playAsynchronously = true;
    RunScriptSceneContext context;
    if (!context.loadScript(toUtf16(chainFile(typeId)))) {
        state.SkipWithError("the chain does not load");
        return;
    }
    for (auto _ : state) {
        context.runWithParameters({});
        state.PauseTiming();
        host.clearPlays();
        commandLog().clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kChainLength);
    ReleaseCachedSuites();
    basicSuite = nullptr;
    pluginRef = nullptr;
}

void ChainOfHostPlays(benchmark::State& state)
{
    runChain(state, "TestPlay");
}
BENCHMARK(ChainOfHostPlays)->Unit(benchmark::kMillisecond);

void ChainOfImmediateReports(benchmark::State& state)
{
    runChain(state, "TestCommand");
}
BENCHMARK(ChainOfImmediateReports)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
