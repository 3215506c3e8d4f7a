/*
 * Measures how long an action takes to save and load in the binary and the JSON form, next to
 * partial costs: reading an already parsed graph, creating the node models and a bare JSON parse.
 * One large action is built on first use and shared by the benchmarks, which fetch it or its saved
 * bytes before their timed loops so that building it is not counted. Loaded nodes arrive through
 * the nodesLoaded signal, so a receiver is connected before each load, and the node count it sees
 * decides whether the run is valid.
 */
#include <benchmark/benchmark.h>

#include <QJsonDocument>

#include "files/actions/BinaryNodesFileNew.h"
#include "files/actions/JsonNodesFile.h"
#include "model/registry/BrindlewickRegistry.h"
#include "tests/files/support/TestGraphNodes.h"

namespace {

constexpr int kNodes = 2000;
constexpr int kConnections = 2500;

// 2,000 nodes, 2,500 connections (every node feeds the next; every fourth
// also the one after), every tenth connection with three waypoints, and 50
// comments.
struct LargeAction
{
    LargeAction()
    {
        filefixtures::ensureTestNodeTypes();
        for (int i = 0; i < kNodes; ++i) {
            auto node = std::make_shared<filefixtures::TestValueNode>();
            node->value = i;
            nodes.insert(i, node);
            positions.insert(i, QPointF(i * 10.5, i % 37));
            sizes.insert(i, QSize(120, 60));
        }
        int count = 0;
        for (int i = 0; i + 1 < kNodes && count < kConnections; ++i) {
            for (int step : {1, 2}) {
                // Step 2 passes only for i = 0, 4, 8 and so on: node 0 feeds 1 and 2, node 1 feeds
                // 2 alone. The check on i + step keeps a connection from naming a node past the
                // last one, which the binary save would refuse.
                if ((step == 2 && i % 4 != 0) || i + step >= kNodes || count >= kConnections)
                    continue;
                connections[PortRef(i, 0)].insert(PortRef(i + step, 0));
                // The count is still that of the connections made before this one, so the first,
                // eleventh and twenty-first connections get waypoints.
                if (count % 10 == 0)
                    waypoints.append(WaypointsEntry{QtNodes::NodeId(i),
                                                    0,
                                                    QtNodes::NodeId(i + step),
                                                    0,
                                                    {QPointF(i, 1), QPointF(i, 2), QPointF(i, 3)}});
                ++count;
            }
        }
        for (int i = 0; i < 50; ++i)
            comments.append({QRectF(i, i, 100, 50), QColor(10, 20, 30), QStringLiteral("Comment %1").arg(i),
                             QStringLiteral("<p>body</p>")});
    }

    // Waypoints and comments are set on the file object because save takes only the other parts as
    // arguments. The three empty arguments are the parameters, the variables and the custom node
    // definitions. A new File is made per call, so its construction is part of the time BM_Save
    // measures.
    template<class File> QByteArray save() const
    {
        File file;
        file.name = QStringLiteral("Large");
        file.setWaypoints(waypoints);
        file.setComments(comments);
        QByteArray out;
        file.save(out, {}, {}, {}, nodes, positions, sizes, connections);
        return out;
    }

    NodesMap nodes;
    PositionsMap positions;
    SizesMap sizes;
    ConnectionsMap connections;
    WaypointsList waypoints;
    CommentsList comments;
};

const LargeAction& action()
{
    static const LargeAction instance;
    return instance;
}

template<class File> void BM_Save(benchmark::State& state)
{
    const LargeAction& large = action();
    for (auto _ : state)
        benchmark::DoNotOptimize(large.save<File>());
}

template<class File> void BM_Load(benchmark::State& state)
{
    const QByteArray bytes = action().save<File>();
    for (auto _ : state) {
        File file;
        // The copy of the node table keeps the models alive until the iteration ends, so their
        // destruction is timed as well.
        NodesMap loaded;
        QObject::connect(
            &file, &BaseNodesFile::nodesLoaded,
            [&](NodesMap& n, PositionsMap&, SizesMap&, SpecialNodesMap, QtNodes::NodeId) { loaded = n; });
        const bool ok = file.load(bytes, true, false, true, true, {});
        // Without the count check, a load that delivered too few nodes would pass for a fast one.
        if (!ok || loaded.size() != kNodes)
            state.SkipWithError("the action did not load");
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// The graph object alone, parsed once: what reading costs beyond the parse.
void BM_ReadGraphObject(benchmark::State& state)
{
    // If the key were absent, the chain would end in an empty object instead of an error, and the
    // node count check in the loop would report it.
    const QJsonObject graph =
        QJsonDocument::fromJson(action().save<JsonNodesFile>()).object().value("algorithm").toObject();
    for (auto _ : state) {
        JsonNodesFile file;
        NodesMap loaded;
        QObject::connect(
            &file, &BaseNodesFile::nodesLoaded,
            [&](NodesMap& n, PositionsMap&, SizesMap&, SpecialNodesMap, QtNodes::NodeId) { loaded = n; });
        file.readAlgorithm(graph, {}, false, true, true, {});
        if (loaded.size() != kNodes)
            state.SkipWithError("the graph did not load");
    }
}

// Making the 2,000 node models alone, as every reader does: the floor of
// any load.
void BM_CreateNodes(benchmark::State& state)
{
    auto registry = BrindlewickRegistry::instance();
    const QString type = QStringLiteral("TestValue");
    for (auto _ : state) {
        NodesMap nodes;
        for (int i = 0; i < kNodes; ++i)
            nodes.insert(i, registry->createNode(false, type, false));
        benchmark::DoNotOptimize(nodes);
    }
}

void BM_BareJsonParse(benchmark::State& state)
{
    // These are the same bytes BM_Load reads for the JSON form, so the difference between the two
    // times is the cost of everything beyond the parse.
    const QByteArray bytes = action().save<JsonNodesFile>();
    for (auto _ : state)
        benchmark::DoNotOptimize(QJsonDocument::fromJson(bytes));
}

} // namespace

BENCHMARK(BM_Save<BinaryNodesFileNew>)->Name("SaveBwb")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load<BinaryNodesFileNew>)->Name("LoadBwb")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save<JsonNodesFile>)->Name("SaveBwf")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load<JsonNodesFile>)->Name("LoadBwf")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadGraphObject)->Name("ReadBwfGraphObject")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CreateNodes)->Name("CreateNodesAlone")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareJsonParse)->Name("ParseBwfBare")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Building the large action registers the types too, but BM_CreateNodes never touches that
    // action. When a filter selects it alone, this call is what makes its type known.
    filefixtures::ensureTestNodeTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
