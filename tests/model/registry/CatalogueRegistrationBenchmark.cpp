// What the first BrindlewickRegistry::instance call costs at editor start-up:
// a new registry filled with the catalogue as it stands (every node type that
// exists now), and, as an estimate for the whole catalogue, a registry filled
// with 1,149 prototypes built from descriptions (the Math types repeated
// under fresh ids). Run by hand, in Release; the goal is below 50 ms.
#include <benchmark/benchmark.h>

#include "catalogue/registration/DescribedCatalogue.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/registry/BrindlewickRegistry.h"
#include "model/registry/CatalogueRegistration.h"
#include "tests/model/nodes/support/NodeTestSupport.h"

namespace {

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
