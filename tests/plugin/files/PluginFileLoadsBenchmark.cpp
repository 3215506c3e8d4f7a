// The plug-in's loads and saves of whole action files with what each costs
// in allocations: at 1,000, 10,000 and 100,000 Add Integers nodes behind a
// Start node, every node feeding the next one's first operand and every
// fourth also the second operand of the one after it, every tenth connection
// with three waypoints; and one Add Integers node of 500, 8,000 and 65,535
// operands (`us_per_operand`). The files are written by the plug-in's own
// writers.
//
// `allocs_per_node` counts every operator new of one load (or save) over the
// node count; `us_per_node` is its mean time per node. The tables a load
// hands over are dropped outside the timed part. Run by hand in a Release or
// RelWithDebInfo build:
//   build-rel/tests/plugin/files/plugin_file_loads_benchmark
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/model/VariableParamsCountNodeModel.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/plugin/files/PluginGraphLoad.h"

namespace {

std::atomic<std::uint64_t> g_allocations{0};

} // namespace

// Never inlined: inlined into a caller, the optimiser would see a block from
// malloc given to operator delete and warn of a mismatch that is none, the
// two being the same pair.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

using Clock = std::chrono::steady_clock;

using Graph = PluginGraph;

struct Files
{
    std::shared_ptr<plugin::ByteArray> bwf;
    std::shared_ptr<plugin::ByteArray> bwb;
};

template<class File> std::shared_ptr<plugin::ByteArray> save(const Graph& graph)
{
    File file;
    file.name = u"Adds";
    for (const auto& [from, targets] : graph.outToIn) {
        for (const plugin::PortPoint& to : targets) {
            if (from.nodeId % 10 == 0)
                file.waypoints.emplace_back(from.nodeId, from.portIndex, to.nodeId, to.portIndex,
                                            std::vector<std::pair<double, double>>{{1, 2}, {3, 4}, {5, 6}});
        }
    }
    std::shared_ptr<plugin::ByteArray> out;
    file.saveAll(out, {}, {}, {}, graph.nodes, graph.outToIn);
    return out;
}

Graph makeGraph(int count)
{
    const auto registry = plugin::BrindlewickRegistry::instance();
    Graph graph;
    graph.nodes[0] = registry->createNode("StartNode", false);
    std::int32_t first = -1, second = -1, result = -1;
    for (std::uint32_t i = 1; i <= std::uint32_t(count); ++i) {
        plugin::NodeModelPtr node = registry->createNode("AddIntegers", false);
        node->setId(i);
        if (first < 0) {
            first = node->portIndex(plugin::PortType::In, "op1");
            second = node->portIndex(plugin::PortType::In, "op2");
            result = node->portIndex(plugin::PortType::Out, "result");
        }
        graph.nodes[i] = node;
        const plugin::PortPoint out{i, std::uint32_t(result)};
        if (i + 1 <= std::uint32_t(count))
            graph.outToIn[out].insert({i + 1, std::uint32_t(first)});
        if (i % 4 == 0 && i + 2 <= std::uint32_t(count))
            graph.outToIn[out].insert({i + 2, std::uint32_t(second)});
    }
    return graph;
}

const Files& files(int count)
{
    static std::map<int, Files> made;
    Files& entry = made[count];
    if (!entry.bwf) {
        const Graph graph = makeGraph(count);
        entry.bwf = save<plugin::JsonNodesFile>(graph);
        entry.bwb = save<plugin::BinaryNodesFile>(graph);
    }
    return entry;
}

// per names what range(0) counts (nodes, or operands of one node).
template<class Body> void measure(benchmark::State& state, Body body, const char* per = "node")
{
    Clock::duration timed{};
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = g_allocations.load();
        const Clock::time_point begin = Clock::now();
        auto kept = body();
        timed += Clock::now() - begin;
        allocations += g_allocations.load() - before;
        state.PauseTiming();
        benchmark::DoNotOptimize(kept);
        kept = {};
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    const double count = double(state.range(0));
    state.counters[std::string("us_per_") + per] = std::chrono::duration<double>(timed).count() / runs * 1e6 / count;
    state.counters[std::string("allocs_per_") + per] = double(allocations) / runs / count;
}

template<class File> void Load(benchmark::State& state, const std::shared_ptr<plugin::ByteArray>& bytes)
{
    measure(state, [&] {
        auto graph = std::make_unique<Graph>();
        File file;
        const bool read = loadPluginGraph(file, bytes, *graph);
        // Every Add Integers node but the last feeds another.
        if (!read || graph->nodes.size() != std::size_t(state.range(0)) + 1 ||
            graph->outToIn.size() != std::size_t(state.range(0)) - 1)
            state.SkipWithError("the action did not load whole");
        return graph;
    });
}

template<class File> void Save(benchmark::State& state, const std::shared_ptr<plugin::ByteArray>& bytes)
{
    File file;
    Graph graph;
    if (!loadPluginGraph(file, bytes, graph)) {
        state.SkipWithError("the action did not load");
        return;
    }
    measure(state, [&] {
        std::shared_ptr<plugin::ByteArray> out;
        file.saveAll(out, {}, {}, {}, graph.nodes, graph.outToIn);
        return out;
    });
}

// The same save over as many loaded copies of the graph as make 100,000
// nodes, a different copy each time: a small graph's save as it runs once
// the caches no longer hold its nodes (its time per node against Save's
// tells the caches from the code).
template<class File>
void SaveAmongCopies(benchmark::State& state, const std::shared_ptr<plugin::ByteArray>& bytes)
{
    const std::size_t copies = std::size_t(100000 / state.range(0));
    std::vector<File> files(copies);
    std::vector<Graph> graphs(copies);
    for (std::size_t i = 0; i < copies; ++i) {
        if (!loadPluginGraph(files[i], bytes, graphs[i])) {
            state.SkipWithError("the action did not load");
            return;
        }
    }
    std::size_t next = 0;
    measure(state, [&] {
        std::shared_ptr<plugin::ByteArray> out;
        files[next].saveAll(out, {}, {}, {}, graphs[next].nodes, graphs[next].outToIn);
        next = (next + 1) % copies;
        return out;
    });
}

void SaveBwfAmongCopies(benchmark::State& state)
{
    SaveAmongCopies<plugin::JsonNodesFile>(state, files(int(state.range(0))).bwf);
}

void SaveBwbAmongCopies(benchmark::State& state)
{
    SaveAmongCopies<plugin::BinaryNodesFile>(state, files(int(state.range(0))).bwb);
}

void LoadBwf(benchmark::State& state)
{
    Load<plugin::JsonNodesFile>(state, files(int(state.range(0))).bwf);
}

void LoadBwb(benchmark::State& state)
{
    Load<plugin::BinaryNodesFile>(state, files(int(state.range(0))).bwb);
}

void SaveBwf(benchmark::State& state)
{
    Save<plugin::JsonNodesFile>(state, files(int(state.range(0))).bwf);
}

void SaveBwb(benchmark::State& state)
{
    Save<plugin::BinaryNodesFile>(state, files(int(state.range(0))).bwb);
}

// One Add Integers node behind the Start node with range(0) operands, each
// of its own value, as the plug-in saves it: the read of a node's operands
// (the time per operand stays flat as their number grows).
const std::shared_ptr<plugin::ByteArray>& manyOperandsFile(int operands)
{
    static std::map<int, std::shared_ptr<plugin::ByteArray>> made;
    std::shared_ptr<plugin::ByteArray>& bytes = made[operands];
    if (!bytes) {
        const auto registry = plugin::BrindlewickRegistry::instance();
        Graph graph;
        graph.nodes[0] = registry->createNode("StartNode", false);
        auto node = std::dynamic_pointer_cast<plugin::VariableParamsCountNodeModel>(
            registry->createNode("AddIntegers", false));
        node->setId(1);
        node->resizeOperands(std::size_t(operands));
        for (std::size_t k = 0; k < node->operandCount(); ++k)
            node->operandData(k)->setValue(plugin::ValueHolder(std::int32_t(k)));
        graph.nodes[1] = node;
        bytes = save<plugin::JsonNodesFile>(graph);
    }
    return bytes;
}

void LoadBwfNodeOfManyOperands(benchmark::State& state)
{
    const std::shared_ptr<plugin::ByteArray>& bytes = manyOperandsFile(int(state.range(0)));
    measure(
        state,
        [&] {
            auto graph = std::make_unique<Graph>();
            plugin::JsonNodesFile file;
            const bool read = loadPluginGraph(file, bytes, *graph);
            const auto node = read && graph->nodes.count(1)
                                  ? std::dynamic_pointer_cast<plugin::VariableParamsCountNodeModel>(graph->nodes[1])
                                  : nullptr;
            if (!node || node->operandCount() != std::size_t(state.range(0)) ||
                std::any_cast<std::int32_t>(node->operandData(node->operandCount() - 1)->value()) !=
                    std::int32_t(state.range(0) - 1))
                state.SkipWithError("the node did not load with its operands");
            return graph;
        },
        "operand");
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

// The nodes of a load alone, made as the readers make them.
void MakeNodes(benchmark::State& state)
{
    const auto registry = plugin::BrindlewickRegistry::instance();
    measure(state, [&] {
        std::vector<plugin::NodeModelPtr> made;
        made.reserve(std::size_t(state.range(0)));
        for (int i = 0; i < state.range(0); ++i)
            made.push_back(registry->createNode("AddIntegers", false));
        return made;
    });
}

} // namespace

BENCHMARK(MakeNodes)->Apply(sizes);
BENCHMARK(LoadBwf)->Apply(sizes);
BENCHMARK(LoadBwb)->Apply(sizes);
BENCHMARK(SaveBwf)->Apply(sizes);
BENCHMARK(SaveBwb)->Apply(sizes);
BENCHMARK(SaveBwfAmongCopies)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveBwbAmongCopies)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadBwfNodeOfManyOperands)->Arg(500)->Arg(8000)->Arg(65535)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    plugin::BrindlewickRegistry::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
