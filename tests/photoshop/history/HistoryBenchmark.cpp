// What the host's history costs: a run of 5,000 commands (New Layer, Set
// Layer Opacity, New Guide, a rectangular selection and Delete Layer, a
// thousand times) played through the builders on a document with a history,
// against the same run on a document without one (every state then holds no
// document, and none is named or kept).
//
// `us_per_command` is the mean time of one command; `held_kb` is what the
// host holds after the run (its documents and their histories, its play
// records dropped), counted by the allocations still live; `states` is the
// number of history states kept. Run by hand in a Release build:
//   build-rel/tests/photoshop/history/photoshop_history_benchmark
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "model/values/Color.h"
#include "photoshop/core/LayerSelection.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/history/GuideBuilders.h"
#include "photoshop/layers/LayerCreation.h"
#include "photoshop/layers/LayerProperties.h"
#include "photoshop/selection/SelectionBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"

namespace {

std::atomic<std::int64_t> g_liveBytes{0};

std::int64_t usableBytes(void* block)
{
    return static_cast<std::int64_t>(malloc_usable_size(block));
}

} // namespace

// Never inlined: inlined into a caller, the optimiser would see a block from
// malloc given to operator delete and warn of a mismatch that is none, the
// two being the same pair.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    if (void* block = std::malloc(size ? size : 1)) {
        g_liveBytes.fetch_add(usableBytes(block), std::memory_order_relaxed);
        return block;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    if (block)
        g_liveBytes.fetch_sub(usableBytes(block), std::memory_order_relaxed);
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace {

constexpr int kCommands = 5000;

class Silent : public NodeInterface
{
public:
    void reportExecuted(OSErr) override {}
    std::int32_t requestId() const override { return 0; }
    void setRequestId(std::int32_t) override {}
};

void playCommands(Silent& node)
{
    for (int i = 0; i < kCommands / 5; ++i) {
        PsMakeLayer(false, "Layer", false, 100.0, 0, 0, false, &node);
        PsSetLayerOpacity(LayerTarget::current(), 50.0, &node);
        PsMakeGuide(false, static_cast<double>(i % 300), i % 2, 0, Color(0, 0, 0), &node);
        PsSelectRectangle(0, SelectionRect{1.0, 2.0, 30.0, 40.0}, 0.0, &node);
        PsDeleteLayer(LayerTarget::current(), &node);
    }
}

void BM_FiveThousandCommands(benchmark::State& state)
{
    const bool withHistory = state.range(0) != 0;
    double held = 0;
    double states = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<MemHost>();
        basicSuite = host->basicSuite();
        pluginRef = host->pluginRef();
        std::string error;
        loadHostFixture(*host, R"({"documents": [{"name": "Doc", "layers": [{"name": "Background",
                                   "background": true}, {"name": "Layer 1"}]}]})",
                        error);
        if (!withHistory)
            host->documents().active()->history.reset();
        Silent node;
        const std::int64_t before = g_liveBytes.load();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        playCommands(node);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        host->clearPlays();
        held = static_cast<double>(g_liveBytes.load() - before) / 1024.0;
        const HostDocument* doc = host->documents().active();
        states = doc && doc->history ? static_cast<double>(doc->history->states.size()) : 0.0;
        ReleaseCachedSuites();
        basicSuite = nullptr;
        pluginRef = nullptr;
        host.reset();
        state.ResumeTiming();
    }
    state.counters["us_per_command"] = seconds * 1e6 / (static_cast<double>(state.iterations()) * kCommands);
    state.counters["held_kb"] = held;
    state.counters["states"] = states;
}
BENCHMARK(BM_FiveThousandCommands)->ArgName("history")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
