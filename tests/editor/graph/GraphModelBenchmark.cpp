// Building and tearing down a graph: N nodes and about 1.25 N connections, each
// connection checked for cycles with the full walk before it is added, then
// every node deleted with its connections. Run by hand with the counts 200
// and 2,000: the time per node should stay about the same.
#include <benchmark/benchmark.h>

#include "tests/editor/graph/support/GraphTestSupport.h"

using namespace QtNodes;

namespace {

constexpr auto Plain = AbstractGraphModel::RegularNode;

// Each node is connected as it is added, as an editor's graph grows: node
// i - 1 feeds its value input and, for every fourth node, node i - 3 its
// percent input (N - 1 + N / 4 connections). The full cycle walk starts at
// the new node, downstream.
void buildGraph(BrindlewickGraphModel& model, int nodes, std::vector<NodeId>& ids)
{
    ids.clear();
    QList<ConnectionId> replaced;
    auto connect = [&](NodeId from, NodeId to, PortIndex port) {
        const ConnectionId c{from, 0, to, port};
        if (model.connectionPossible(c, PortType::In, false, &replaced, true))
            model.addConnection(c);
    };
    for (int i = 0; i < nodes; ++i) {
        const NodeId id = model.addNode(QStringLiteral("TestScaleInteger"), false, Plain, QString());
        model.setNodeData(id, NodeRole::Position, QPointF(i * 10.0, 0));
        ids.push_back(id);
        if (i >= 1)
            connect(ids[i - 1], id, 0);
        if (i % 4 == 3)
            connect(ids[i - 3], id, 1);
    }
}

void BM_AddNodesAndConnections(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    std::vector<NodeId> ids;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = graphtest::makeModel();
        state.ResumeTiming();
        buildGraph(*model, nodes, ids);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nodes);
}

void BM_DeleteNodesWithConnections(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    std::vector<NodeId> ids;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = graphtest::makeModel();
        buildGraph(*model, nodes, ids);
        state.ResumeTiming();
        for (NodeId id : ids)
            model->deleteNode(id);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nodes);
}

BENCHMARK(BM_AddNodesAndConnections)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteNodesWithConnections)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    graphtest::testRegistry();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
