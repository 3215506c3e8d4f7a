// What the host's history costs as the document grows: on documents of 2,
// 200 and 2,000 layers, a run of 10,000 commands (Set Layer Opacity, a
// rectangular selection, New Layer and Delete Layer, 2,500 times each, so
// the document keeps its size) and a run of 2,000 New Snapshots, each
// played through the builders on a document with a history and, for the
// commands, against the same run on a document without one.
//
// `us_per_command` is the mean time of one command; `held_kb` is what the
// host holds after the run beyond what it held before (its documents and
// their histories, its play records dropped), counted by the allocations
// still live; `states` is the number of history states and snapshots kept.
// Run by hand in a Release build:
//   build-rel/tests/photoshop/history/photoshop_history_benchmark
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "photoshop/core/LayerSelection.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/history/HistoryBuilders.h"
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

constexpr int kCommands = 10000;
constexpr int kSnapshots = 2000;

class Silent : public NodeInterface
{
public:
    void reportExecuted(OSErr) override {}
    std::int32_t requestId() const override { return 0; }
    void setRequestId(std::int32_t) override {}
};

// A background and layers - 1 layers above it, the top one selected.
std::string documentOf(int layers)
{
    std::string json = R"({"documents": [{"name": "Doc", "layers": [{"name": "Background", "background": true})";
    for (int i = 1; i < layers; ++i)
        json += R"(, {"name": "Layer )" + std::to_string(i) + R"("})";
    return json + R"(], "selected": ["Layer )" + std::to_string(layers - 1) + R"("]}]})";
}

void playCommands(Silent& node)
{
    for (int i = 0; i < kCommands / 4; ++i) {
        PsSetLayerOpacity(LayerTarget::current(), 50.0, &node);
        PsSelectRectangle(0, SelectionRect{1.0, 2.0, 30.0, 40.0}, 0.0, &node);
        PsMakeLayer(false, "Layer", false, 100.0, 0, 0, false, &node);
        PsDeleteLayer(LayerTarget::current(), &node);
    }
}

void playSnapshots(Silent& node)
{
    for (int i = 0; i < kSnapshots; ++i)
        PsMakeSnapshot(false, "", 0, &node);
}

// Plays the run on a host with a document of the benchmark's layers, timing
// the run only.
void measure(benchmark::State& state, int plays, void (*run)(Silent&), bool withHistory)
{
    const std::string fixture = documentOf(static_cast<int>(state.range(0)));
    double held = 0;
    double states = 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto host = std::make_unique<MemHost>();
        basicSuite = host->basicSuite();
        pluginRef = host->pluginRef();
        std::string error;
        loadHostFixture(*host, fixture, error);
        if (!withHistory)
            host->documents().active()->history.reset();
        Silent node;
        const std::int64_t before = g_liveBytes.load();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        run(node);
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
    state.counters["us_per_command"] = seconds * 1e6 / (static_cast<double>(state.iterations()) * plays);
    state.counters["held_kb"] = held;
    state.counters["states"] = states;
}

void BM_TenThousandCommands(benchmark::State& state)
{
    measure(state, kCommands, playCommands, state.range(1) != 0);
}
BENCHMARK(BM_TenThousandCommands)
    ->ArgNames({"layers", "history"})
    ->ArgsProduct({{2, 200, 2000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void BM_TwoThousandSnapshots(benchmark::State& state)
{
    measure(state, kSnapshots, playSnapshots, true);
}
BENCHMARK(BM_TwoThousandSnapshots)->ArgName("layers")->Arg(2)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
