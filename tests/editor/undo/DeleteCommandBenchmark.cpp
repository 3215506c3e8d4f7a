// Deleting N selected nodes with their connections as one command, then its
// undo and its redo, on a graph built as the graph model's benchmark builds
// it (about 1.25 N connections). Run by hand with 200 and 2,000: each step
// should cost about as much as the edit, and grow linearly. The scene is left
// out: its items cost the same with or without undo.
#include <benchmark/benchmark.h>

#include "tests/editor/graph/support/GraphTestSupport.h"

#include <QUndoStack>

#include "editor/undo/DeleteSelectedObjectsCommand.h"

using namespace QtNodes;

namespace {

NodeIdSet buildGraph(BrindlewickGraphModel& model, int nodes)
{
    const std::vector<NodeId> ids = graphtest::growChainGraph(model, nodes);
    return {ids.begin(), ids.end()};
}

// The edit as the scene makes it: the report (which makes the command) while
// everything exists, then the deletion.
void deleteAll(BrindlewickGraphModel& model, QUndoStack& stack, const NodeIdSet& nodes)
{
    stack.push(new DeleteSelectedObjectsCommand(&model, nullptr, {}, nodes));
    model.deleteNodes(nodes, {});
}

enum class Step
{
    Edit,
    Undo,
    Redo,
};

void runStep(benchmark::State& state, Step step)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto model = graphtest::makeModel();
        auto stack = std::make_unique<QUndoStack>();
        const NodeIdSet nodes = buildGraph(*model, count);
        if (step != Step::Edit)
            deleteAll(*model, *stack, nodes);
        if (step == Step::Redo)
            stack->undo();
        state.ResumeTiming();
        switch (step) {
        case Step::Edit:
            deleteAll(*model, *stack, nodes);
            break;
        case Step::Undo:
            stack->undo();
            break;
        case Step::Redo:
            stack->redo();
            break;
        }
        state.PauseTiming();
        stack.reset();
        model.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_DeleteSelectionEdit(benchmark::State& state)
{
    runStep(state, Step::Edit);
}

void BM_DeleteSelectionUndo(benchmark::State& state)
{
    runStep(state, Step::Undo);
}

void BM_DeleteSelectionRedo(benchmark::State& state)
{
    runStep(state, Step::Redo);
}

BENCHMARK(BM_DeleteSelectionEdit)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteSelectionUndo)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeleteSelectionRedo)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    graphtest::testRegistry();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
