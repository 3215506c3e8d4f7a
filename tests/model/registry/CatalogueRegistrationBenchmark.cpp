// What the first BrindlewickRegistry::instance call costs at editor start-up:
// a new registry filled with the catalogue as it stands (every node type that
// exists now), and, as an estimate for the whole catalogue, a registry filled
// with 1,149 prototypes built from descriptions (the Math types repeated
// under fresh ids); before them, each program's first fill in the process,
// the plug-in's as the host's load makes it. Run by hand, in Release; the
// goals are 30 ms for the editor and 10 ms for the plug-in.
#include <benchmark/benchmark.h>

#include "catalogue/registration/DescribedCatalogue.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/registry/CatalogueRegistration.h"
#include "plugin/model/DescribedNodeModel.h"
#include "plugin/model/registry/BrindlewickRegistry.h"
#include "tests/model/nodes/support/NodeTestSupport.h"
#include "tests/support/ProcessMemory.h"

namespace {

// The first fill of each program's registry in this process, once: the time,
// and for the editor the resident memory the catalogue adds (what its start
// holds after the catalogue against before it). Run first, in a new process.
void editorCatalogueFirstFill(benchmark::State& state)
{
    ensureParameterTypes();
    for (auto _ : state) {
        const double before = residentKilobytes();
        auto registry = BrindlewickRegistry::instance();
        benchmark::DoNotOptimize(registry.get());
        state.counters["catalogue_mb"] = (residentKilobytes() - before) / 1024.0;
    }
}
BENCHMARK(editorCatalogueFirstFill)->Unit(benchmark::kMillisecond)->Iterations(1);

void pluginCatalogueFirstFill(benchmark::State& state)
{
    for (auto _ : state) {
        const double before = residentKilobytes();
        auto registry = plugin::BrindlewickRegistry::instance();
        benchmark::DoNotOptimize(registry.get());
        state.counters["catalogue_mb"] = (residentKilobytes() - before) / 1024.0;
    }
}
BENCHMARK(pluginCatalogueFirstFill)->Unit(benchmark::kMillisecond)->Iterations(1);

// The plug-in's prototypes as its registry makes them, without the registry
// around them, repeated (the first fill above runs once a process).
void pluginCataloguePrototypes(benchmark::State& state)
{
    for (auto _ : state) {
        const std::vector<plugin::NodeModelPtr> prototypes = cataloguePrototypes<plugin::NodeModelPtr>(
            CatalogueProgram::Plugin, plugin::pluginNodeFactories(), [](NodeDescription&& description) {
                return plugin::modelFromDescription(std::move(description));
            });
        benchmark::DoNotOptimize(prototypes.data());
    }
}
BENCHMARK(pluginCataloguePrototypes)->Unit(benchmark::kMillisecond);

void firstInstanceCall(benchmark::State& state)
{
    ensureParameterTypes();
    for (auto _ : state) {
        auto registry = makeBrindlewickRegistry();
        registerCatalogue(*registry);
        benchmark::DoNotOptimize(registry.get());
    }
}
BENCHMARK(firstInstanceCall)->Unit(benchmark::kMillisecond);

void describedCatalogueOfFullSize(benchmark::State& state)
{
    ensureParameterTypes();
    const std::size_t total = catalogueEntries().size();
    for (auto _ : state) {
        auto registry = makeBrindlewickRegistry();
        std::size_t made = 0;
        while (made < total) {
            const DescribedCatalogue described(CatalogueProgram::Editor);
            for (const std::string& id : described.ids()) {
                if (made == total) {
                    break;
                }
                NodeDescription description = *described.find(id);
                description.identifier += std::to_string(made);
                registry->registerNode(prototypeFromDescription(description),
                                       QString::fromUtf8(findCatalogueEntry(id)->path), false);
                ++made;
            }
        }
        benchmark::DoNotOptimize(registry.get());
    }
}
BENCHMARK(describedCatalogueOfFullSize)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
