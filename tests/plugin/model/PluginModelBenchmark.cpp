// Costs of the plug-in's node model: pulling a value through a long chain of
// pure nodes (per node, every node recomputing), and running a long chain of
// command nodes on the execution queue with synchronous reports.
#include <benchmark/benchmark.h>

#include <pthread.h>

#include <functional>
#include <memory>
#include <vector>

#include "plugin/model/BaseSceneContext.h"
#include "plugin/model/ExecutionQueueDispatcher.h"
#include "plugin/model/NonSequenceNodeDataModel.h"
#include "plugin/model/SequenceNodeDataModel.h"
#include "plugin/model/TypesRegistry.h"

using namespace plugin;

namespace {

// With a 1 GiB stack, 100,000 nodes leave about 10,737 bytes of stack for each node's share of the
// recursion. Raising this count without raising kPullStackBytes shrinks that share.
constexpr std::size_t kPureChain = 100000;
constexpr std::size_t kSequenceChain = 10000;
// A pull recurses once per node of the chain.
constexpr std::size_t kPullStackBytes = std::size_t(1) << 30;

// Builds a node that pulls its own input while it computes its output, so asking the last node of
// a chain for its value reaches back to the first.
NodeModelPtr incrementNode()
{
    auto node = std::make_shared<NonSequenceNodeDataModel>(
        [](BaseNodeDataModel& self, PortIndex, ValueHolder& value, NodeOutputCacheLifetime& lifetime) {
            std::int32_t input = 0;
            self.getTypedInput(0, input, lifetime);
            setResultValue(value, input + 1);
            raiseLifetime(lifetime, KeepForStep);
            return true;
        },
        u"Increment", "Increment");
    node->addInput(TypesRegistry::instance()->createPortSettings(1, "value"));
    node->addOutput(1, "result");
    node->createPortData();
    return node;
}

// Both ends are recorded: the target learns where its input comes from and the source learns whom
// it feeds. The source port is fixed at 0, the single output these nodes use.
void link(const NodeModelPtr& source, const NodeModelPtr& target, PortIndex inPort)
{
    target->connectInput(source, 0, inPort);
    source->connectOutput(target, inPort, 0);
}

// Runs work on a thread with a stack deep enough for the chain.
void onLargeStack(const std::function<void()>& work)
{
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // The stack size has to be set before the thread is created, and std::thread offers no way to
    // set it.
    pthread_attr_setstacksize(&attributes, kPullStackBytes);
    pthread_t thread;
    // The thread owns this heap copy: the entry function puts it in a unique_ptr, which frees it
    // once the work returns.
    auto* job = new std::function<void()>(work);
    pthread_create(
        &thread, &attributes,
        [](void* argument) -> void* {
            std::unique_ptr<std::function<void()>> task(static_cast<std::function<void()>*>(argument));
            (*task)();
            return nullptr;
        },
        job);
    // Joining before returning keeps the caller's locals alive while the work uses them, since
    // PureChainPull captures by reference.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

void PureChainPull(benchmark::State& state)
{
    std::vector<NodeModelPtr> chain;
    chain.reserve(kPureChain);
    for (std::size_t i = 0; i < kPureChain; ++i) {
        chain.push_back(incrementNode());
        if (i > 0)
            link(chain[i - 1], chain[i], 0);
    }
    std::uint32_t step = 0;
    for (auto _ : state) {
        const NodeModelPtr& last = chain.back();
        // A new step for each iteration keeps results held for the previous step from answering
        // the pull, so the whole chain is measured again.
        last->setStep(++step);
        std::int32_t result = 0;
        onLargeStack([&] {
            ValueHolder value;
            NodeOutputCacheLifetime lifetime = KeepUntilReset;
            last->computeOutput(0, value, lifetime);
            result = std::any_cast<std::int32_t>(value);
        });
        benchmark::DoNotOptimize(result);
    }
    // Counts nodes, not pulls: 3 iterations report 300,000 items. The thread's creation and join
    // are inside the measured time.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPureChain));
}
// The pull runs on its own thread: wall time is what it costs.
BENCHMARK(PureChainPull)->Unit(benchmark::kMillisecond)->UseRealTime();

void SequenceChainRun(benchmark::State& state)
{
    BaseSceneContext context;
    std::vector<NodeModelPtr> chain;
    for (std::size_t i = 0; i < kSequenceChain; ++i) {
        auto node = std::make_shared<SequenceNodeDataModel>(
            [](BaseNodeDataModel& self, bool) {
                // Reports completion from inside the command itself, so the queue has the result
                // before the command returns.
                self.nodeExecuted(noErr);
                return true;
            },
            u"Step", "Step", false, true);
        node->createPortData();
        node->setId(static_cast<std::uint32_t>(i));
        context.addNode(node);
        // Linking comes before push_back, while chain.back() is still the previous node; the first
        // node has no predecessor and is not linked.
        if (!chain.empty())
            link(chain.back(), node, 0);
        chain.push_back(node);
    }
    for (auto _ : state) {
        // The same context and nodes serve every iteration, so the state of the last run is
        // cleared before the front node starts again.
        context.resetRun();
        ExecutionQueueDispatcher(context).start(chain.front(), 0);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kSequenceChain));
}
BENCHMARK(SequenceChainRun)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
