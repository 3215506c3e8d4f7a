// Loads and saves of whole action files in both programs, beside a RapidJSON
// parse of the same ".bwf" bytes, at 1,000, 10,000 and 100,000 Add Integers
// nodes behind a Start node: every node feeds the next one's first operand,
// every fourth also the second operand of the one after it (1.25 connections
// per node), every tenth connection has three waypoints, and there is one
// comment per hundred nodes. The files are written once per size by the
// editor's writers.
//
// Each load and save reports `x_parse`: its mean time over the median time
// of the RapidJSON parse of the ".bwf" file of the same size, measured in the
// same run. Run by hand in a Release or RelWithDebInfo build:
//   build-rel/tests/crossside/action_file_loads_benchmark
#include <benchmark/benchmark.h>

#include <QJsonDocument>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include <rapidjson/document.h>

#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/registry/BrindlewickRegistry.h"
#include "plugin/files/actions/BinaryNodesFile.h"
#include "plugin/files/actions/JsonNodesFile.h"
#include "plugin/model/registry/BrindlewickRegistry.h"

namespace {

using Clock = std::chrono::steady_clock;

// The editor's tables of one action, and its two files.
struct Action
{
    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    WaypointsList waypoints;
    CommentsList comments;
    QByteArray bwf;
    QByteArray bwb;
    double parseSeconds = 0;

    template<class File> QByteArray save() const
    {
        File file;
        file.name = QStringLiteral("Adds");
        file.setWaypoints(waypoints);
        file.setComments(comments);
        QByteArray out;
        file.save(out, {}, {}, {}, nodes, positions, sizes, connections);
        return out;
    }
};

double parseOnce(const QByteArray& bytes)
{
    const Clock::time_point begin = Clock::now();
    rapidjson::Document document;
    document.Parse(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    benchmark::DoNotOptimize(document.HasParseError());
    return std::chrono::duration<double>(Clock::now() - begin).count();
}

Action makeAction(int count)
{
    Action action;
    auto registry = BrindlewickRegistry::instance();
    action.nodes.insert(0, registry->createNode(false, QStringLiteral("StartNode"), false));
    action.positions.insert(0, QPointF(-200, 0));
    int connections = 0;
    const auto connect = [&](QtNodes::NodeId from, int outPort, QtNodes::NodeId to, int inPort) {
        action.connections[PortRef(from, QtNodes::PortIndex(outPort))].insert(PortRef(to, QtNodes::PortIndex(inPort)));
        if (connections++ % 10 == 0)
            action.waypoints.append(WaypointsEntry{from, QtNodes::PortIndex(outPort), to, QtNodes::PortIndex(inPort),
                                                   {QPointF(from, 1), QPointF(from, 2), QPointF(to, 3)}});
    };
    int first = -1, second = -1, result = -1;
    for (int i = 1; i <= count; ++i) {
        std::shared_ptr<BaseNodeDataModel> node = registry->createNode(false, QStringLiteral("AddIntegers"), false);
        if (first < 0) {
            first = node->inPortIndex(QStringLiteral("op1"));
            second = node->inPortIndex(QStringLiteral("op2"));
            result = node->outPortIndex(QStringLiteral("result"));
        }
        const QtNodes::NodeId id = QtNodes::NodeId(i);
        action.nodes.insert(id, node);
        action.positions.insert(id, QPointF((i % 50) * 180.0, (i / 50) * 120.0));
        action.sizes.insert(id, QSize(150, 90));
        if (i + 1 <= count)
            connect(id, result, id + 1, first);
        if (i % 4 == 0 && i + 2 <= count)
            connect(id, result, id + 2, second);
        if (i % 100 == 0)
            action.comments.append({QRectF((i % 50) * 180.0, (i / 50) * 120.0, 400, 200), QColor(40, 90, 160),
                                    QStringLiteral("Group %1").arg(i / 100), QStringLiteral("<p>Adds</p>")});
    }
    action.bwf = action.save<JsonNodesFile>();
    action.bwb = action.save<BinaryNodesFileNew>();
    std::vector<double> parses;
    for (int i = 0; i < 7; ++i)
        parses.push_back(parseOnce(action.bwf));
    std::nth_element(parses.begin(), parses.begin() + 3, parses.end());
    action.parseSeconds = parses[3];
    return action;
}

const Action& action(int count)
{
    static std::map<int, std::unique_ptr<Action>> actions;
    std::unique_ptr<Action>& made = actions[count];
    if (!made)
        made = std::make_unique<Action>(makeAction(count));
    return *made;
}

// Runs body once per iteration and reports its mean beside the parse.
template<class Body> void measure(benchmark::State& state, const Action& made, Body body)
{
    const Clock::time_point begin = Clock::now();
    for (auto _ : state)
        body();
    const double seconds = std::chrono::duration<double>(Clock::now() - begin).count();
    state.counters["x_parse"] = seconds / double(state.iterations()) / made.parseSeconds;
    state.counters["us_per_node"] = seconds / double(state.iterations()) * 1e6 / double(state.range(0));
}

void ParseBwfRapidJson(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made, [&] { parseOnce(made.bwf); });
    state.counters["bytes"] = double(made.bwf.size());
}

void ParseBwfQt(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made, [&] { benchmark::DoNotOptimize(QJsonDocument::fromJson(made.bwf)); });
}

template<class File> void EditorLoad(benchmark::State& state, const QByteArray& bytes, std::size_t expected)
{
    File file;
    std::size_t loaded = 0;
    std::size_t connections = 0;
    QObject::connect(&file, &BaseNodesFile::nodesLoaded,
                     [&](NodesMap& n, PositionsMap&, SizesMap&, SpecialNodesMap, QtNodes::NodeId) {
                         loaded = std::size_t(n.size());
                     });
    QObject::connect(&file, &BaseNodesFile::connectionsLoaded,
                     [&](ConnectionsMap out, ConnectionsMap) { connections = std::size_t(out.size()); });
    if (!file.load(bytes, true, false, true, true, {kStartNodeName}) || loaded != expected || connections == 0)
        state.SkipWithError("the action did not load whole");
}

void EditorLoadBwf(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made, [&] { EditorLoad<JsonNodesFile>(state, made.bwf, std::size_t(made.nodes.size())); });
}

void EditorLoadBwb(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made,
            [&] { EditorLoad<BinaryNodesFileNew>(state, made.bwb, std::size_t(made.nodes.size())); });
}

void EditorSaveBwf(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made, [&] { benchmark::DoNotOptimize(made.save<JsonNodesFile>()); });
}

void EditorSaveBwb(benchmark::State& state)
{
    const Action& made = action(int(state.range(0)));
    measure(state, made, [&] { benchmark::DoNotOptimize(made.save<BinaryNodesFileNew>()); });
}

// The plug-in's tables of one load.
struct PluginGraph
{
    plugin::NodeTable nodes;
    plugin::ConnectionTable outToIn;
};

std::shared_ptr<plugin::ByteArray> pluginBytes(const QByteArray& bytes)
{
    return std::make_shared<plugin::ByteArray>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                               std::uint64_t(bytes.size()));
}

bool pluginLoad(plugin::BaseNodesFile& file, const std::shared_ptr<plugin::ByteArray>& bytes, PluginGraph& graph)
{
    return file.loadAll(
        bytes, true, {"StartNode"}, nullptr, nullptr, nullptr,
        [&](plugin::NodeTable& nodes, const plugin::SpecialNodeTable&, std::uint32_t) { graph.nodes = nodes; },
        [&](plugin::ConnectionTable& outToIn, plugin::ConnectionTable&) { graph.outToIn = std::move(outToIn); });
}

template<class File> void PluginLoad(benchmark::State& state, const QByteArray& bytes)
{
    const Action& made = action(int(state.range(0)));
    const std::shared_ptr<plugin::ByteArray> block = pluginBytes(bytes);
    measure(state, made, [&] {
        File file;
        PluginGraph graph;
        if (!pluginLoad(file, block, graph) || graph.nodes.size() != std::size_t(made.nodes.size()))
            state.SkipWithError("the plug-in did not load the action whole");
    });
}

void PluginLoadBwf(benchmark::State& state)
{
    PluginLoad<plugin::JsonNodesFile>(state, action(int(state.range(0))).bwf);
}

void PluginLoadBwb(benchmark::State& state)
{
    PluginLoad<plugin::BinaryNodesFile>(state, action(int(state.range(0))).bwb);
}

template<class File> void PluginSave(benchmark::State& state, const QByteArray& bytes)
{
    const Action& made = action(int(state.range(0)));
    File file;
    PluginGraph graph;
    if (!pluginLoad(file, pluginBytes(bytes), graph)) {
        state.SkipWithError("the plug-in did not load the action");
        return;
    }
    measure(state, made, [&] {
        std::shared_ptr<plugin::ByteArray> out;
        file.saveAll(out, {}, {}, {}, graph.nodes, graph.outToIn);
        benchmark::DoNotOptimize(out);
    });
}

void PluginSaveBwf(benchmark::State& state)
{
    PluginSave<plugin::JsonNodesFile>(state, action(int(state.range(0))).bwf);
}

void PluginSaveBwb(benchmark::State& state)
{
    PluginSave<plugin::BinaryNodesFile>(state, action(int(state.range(0))).bwb);
}

void sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(ParseBwfRapidJson)->Apply(sizes);
BENCHMARK(ParseBwfQt)->Apply(sizes);
BENCHMARK(EditorLoadBwf)->Apply(sizes);
BENCHMARK(EditorLoadBwb)->Apply(sizes);
BENCHMARK(EditorSaveBwf)->Apply(sizes);
BENCHMARK(EditorSaveBwb)->Apply(sizes);
BENCHMARK(PluginLoadBwf)->Apply(sizes);
BENCHMARK(PluginLoadBwb)->Apply(sizes);
BENCHMARK(PluginSaveBwf)->Apply(sizes);
BENCHMARK(PluginSaveBwb)->Apply(sizes);

int main(int argc, char** argv)
{
    BrindlewickRegistry::instance();
    plugin::BrindlewickRegistry::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
