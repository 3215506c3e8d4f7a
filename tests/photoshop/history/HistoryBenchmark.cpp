// What the host's history costs as the document grows: on documents of 2,
// 200 and 2,000 layers, a run of 10,000 commands (Set Layer Opacity, a
// rectangular selection, New Layer and Delete Layer, 2,500 times each, so
// the document keeps its size) and a run of 2,000 New Snapshots, each
// played through the builders on a document with a history and, for the
// commands, against the same run on a document without one.
//
// `us_per_command` is the mean time of one command, `cpu_us_per_command`
// the processor time of one (which a loaded machine moves less); `held_kb` is what the
// host holds after the run beyond what it held before (its documents and
// their histories, its play records dropped), counted by the allocations
// still live; `states` is the number of history states and snapshots kept.
//
// BM_BoundedHistory plays, on a document of 1,000 layers (plain ones, or
// with text:1 text layers each with a text of 4,000 characters) whose
// fixture sets "historyMemoryMB" and keeps
// up to 1,000 states, 100 rounds of: Set Layer Opacity of every layer, New
// Snapshot, Set Layer Opacity of one layer, New Layer, Delete Layer. It gives
// what the history counts it holds (`counted_mb`) against its bound
// (`bound_mb`), and how much the process grew beyond the document, from
// before the document's first command (`grown_mb`: the allocations still
// live, counted by operator new as the allocator rounds them;
// `grown_arena_mb`: the allocator's own in-use bytes, mallinfo2), after the
// play records are dropped; `snapshots` and `states` are those kept. The
// process's resident size beside them: `resident_mb` is how much it grew, `peak_resident_mb` the most it grew
// at any moment of them, and `resident_trimmed_mb` what it grew once the
// allocator was asked to give back all the freed memory it keeps
// (malloc_trim): the difference is freed memory the process kept.
// Run by hand in a Release build:
//   build-rel/tests/photoshop/history/photoshop_history_benchmark
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <time.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "photoshop/core/LayerSelection.h"
#include "photoshop/core/SuiteAccess.h"
#include "photoshop/history/HistoryBuilders.h"
#include "photoshop/layers/LayerCreation.h"
#include "photoshop/layers/LayerProperties.h"
#include "photoshop/selection/SelectionBuilders.h"
#include "platform/memhost/HostFixture.h"
#include "platform/memhost/MemHost.h"
#include "tests/photoshop/history/LiveBytes.h"

namespace {

constexpr int kCommands = 10000;
constexpr int kSnapshots = 2000;

using Silent = livebytes::SilentNode;

// A background and layers - 1 layers above it, the top one selected.
// The New Layer values every run plays: a layer named "Layer", the rest as
// the node starts.
const OptionValues& layerNamedLayer()
{
    static const OptionValues values = [] {
        OptionValues layer(NewLayerOptions::table());
        layer.text(NewLayerOptions::Name) = "Layer";
        return layer;
    }();
    return values;
}

std::string documentOf(int layers)
{
    std::string json =
        R"({"documents": [{"name": "Doc", "layers": [{"name": "Background", "background": true})";
    for (int i = 1; i < layers; ++i)
        json += R"(, {"name": "Layer )" + std::to_string(i) + R"("})";
    return json + R"(], "selected": ["Layer )" + std::to_string(layers - 1) + R"("]}]})";
}

void playCommands(Silent& node)
{
    using M = RectangleMarqueeOptions;
    OptionValues marquee(M::table());
    marquee.decimal(M::X) = 1.0;
    marquee.decimal(M::Y) = 2.0;
    marquee.decimal(M::Width) = 30.0;
    marquee.decimal(M::Height) = 40.0;
    for (int i = 0; i < kCommands / 4; ++i) {
        PsSetLayerOpacity(LayerTarget::current(), 50.0, &node);
        PsSelectRectangle(marquee, &node);
        PsMakeLayer(false, layerNamedLayer(), &node);
        PsDeleteLayer(LayerTarget::current(), &node);
    }
}

void playSnapshots(Silent& node)
{
    for (int i = 0; i < kSnapshots; ++i)
        PsMakeSnapshot(false, "", 0, &node);
}

// The processor seconds this thread has used.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Plays the run on a host with a document of the benchmark's layers, timing
// the run only.
void measure(benchmark::State& state, int plays, void (*run)(Silent&), bool withHistory)
{
    const std::string fixture = documentOf(static_cast<int>(state.range(0)));
    double held = 0;
    double states = 0;
    double seconds = 0;
    double processor = 0;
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
        const std::int64_t before = livebytes::g_live.load();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = threadSeconds();
        run(node);
        processor += threadSeconds() - processorStart;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        host->clearPlays();
        held = static_cast<double>(livebytes::g_live.load() - before) / 1024.0;
        const HostDocument* doc = host->documents().active();
        states = doc && doc->history ? static_cast<double>(doc->history->states.size()) : 0.0;
        ReleaseCachedSuites();
        basicSuite = nullptr;
        pluginRef = nullptr;
        host.reset();
        state.ResumeTiming();
    }
    state.counters["us_per_command"] = seconds * 1e6 / (static_cast<double>(state.iterations()) * plays);
    state.counters["cpu_us_per_command"] = processor * 1e6 / (static_cast<double>(state.iterations()) * plays);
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
BENCHMARK(BM_TwoThousandSnapshots)
    ->ArgName("layers")
    ->Arg(2)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

double megabytesOf(std::int64_t bytes)
{
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// The process's resident bytes now.
std::int64_t residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The most resident bytes since the peak was last reset.
std::int64_t peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream fields(line.substr(6));
            std::int64_t kilobytes = 0;
            fields >> kilobytes;
            return kilobytes * 1024;
        }
    return 0;
}

// From now on the peak is the resident size now.
void resetPeakResident()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_BoundedHistory(benchmark::State& state)
{
    const int megabytes = static_cast<int>(state.range(0));
    const int rounds = static_cast<int>(state.range(1));
    // With text:0 the layers are plain ones, with no text.
    const std::size_t characters = state.range(2) != 0 ? 4000 : 0;
    const std::string preferences =
        R"("historyStates": 1000, "historyMemoryMB": )" + std::to_string(megabytes) + ", ";
    const std::string fixture = characters ? livebytes::textLayersDocument(1000, characters, preferences)
                                           : "{" + preferences + documentOf(1000).substr(1);
    double counted = 0;
    double grown = 0;
    double grownArena = 0;
    double snapshots = 0;
    double states = 0;
    double resident = 0;
    double peakResident = 0;
    double residentTrimmed = 0;
    for (auto _ : state) {
        auto host = std::make_unique<MemHost>();
        basicSuite = host->basicSuite();
        pluginRef = host->pluginRef();
        std::string error;
        loadHostFixture(*host, fixture, error);
        Silent node;
        // From the document alone: its history holds nothing yet.
        malloc_trim(0);
        const std::int64_t before = livebytes::g_live.load();
        const std::int64_t arenaBefore = static_cast<std::int64_t>(mallinfo2().uordblks);
        const std::int64_t residentBefore = residentBytes();
        resetPeakResident();
        PsSetLayerOpacity(LayerTarget::current(), 90.0, &node);
        host->clearPlays();
        for (int round = 0; round < rounds; ++round) {
            PsSelectAllLayers(&node);
            PsSetLayerOpacity(LayerTarget::current(), 10.0 + round % 80, &node);
            PsMakeSnapshot(false, "", 0, &node);
            PsSelectLayerByIndex(1 + round % 999, 0, &node);
            PsSetLayerOpacity(LayerTarget::current(), 20.0 + round % 70, &node);
            PsMakeLayer(false, layerNamedLayer(), &node);
            PsDeleteLayer(LayerTarget::current(), &node);
            host->clearPlays();
        }
        grown = megabytesOf(livebytes::g_live.load() - before);
        grownArena = megabytesOf(static_cast<std::int64_t>(mallinfo2().uordblks) - arenaBefore);
        resident = megabytesOf(residentBytes() - residentBefore);
        peakResident = megabytesOf(peakResidentBytes() - residentBefore);
        malloc_trim(0);
        residentTrimmed = megabytesOf(residentBytes() - residentBefore);
        const HostDocument* doc = host->documents().active();
        counted =
            doc && doc->history ? megabytesOf(static_cast<std::int64_t>(doc->history->heldBytes())) : 0.0;
        snapshots = doc && doc->history ? static_cast<double>(doc->history->snapshotCount()) : 0.0;
        states = doc && doc->history ? static_cast<double>(doc->history->states.size()) - snapshots : 0.0;
        ReleaseCachedSuites();
        basicSuite = nullptr;
        pluginRef = nullptr;
        host.reset();
    }
    state.counters["bound_mb"] = megabytes;
    state.counters["counted_mb"] = counted;
    state.counters["grown_mb"] = grown;
    state.counters["grown_arena_mb"] = grownArena;
    state.counters["snapshots"] = snapshots;
    state.counters["states"] = states;
    state.counters["resident_mb"] = resident;
    state.counters["peak_resident_mb"] = peakResident;
    state.counters["resident_trimmed_mb"] = residentTrimmed;
}
BENCHMARK(BM_BoundedHistory)
    ->ArgNames({"bound_mb", "rounds", "text"})
    ->ArgsProduct({{16, 64}, {100}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
