// Building and tearing down a graph: N nodes and about 1.25 N connections,
// each connection checked for cycles with the full walk before it is added
// (graphtest::growChainGraph), then every node deleted with its connections.
// Run by hand with the counts 200 and 2,000: the time per node should stay
// about the same.
#include <benchmark/benchmark.h>

#include "tests/editor/graph/support/GraphTestSupport.h"

using namespace QtNodes;

namespace {

void BM_AddNodesAndConnections(benchmark::State& state)
{
    const int nodes = static_cast<int>(state.range(0));
    std::vector<NodeId> ids;
    for (auto _ : state) {
        state.PauseTiming();
        auto model = graphtest::makeModel();
        state.ResumeTiming();
        ids = graphtest::growChainGraph(*model, nodes);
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
        ids = graphtest::growChainGraph(*model, nodes);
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
