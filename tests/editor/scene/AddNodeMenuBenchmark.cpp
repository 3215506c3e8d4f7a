// Opening the add-node menu over a catalogue of the real one's size (1,150
// node types in 96 category paths, three levels deep) and typing into its
// search field. Run by hand: building the first menu, a later menu, and one
// keystroke for each of three search texts (a keystroke must stay well
// under 50 ms).
#include <benchmark/benchmark.h>

#include "tests/model/nodes/support/NodeTestSupport.h"

#include <QLineEdit>
#include <QMenu>

#include "base/catalogue/NodeDescription.h"
#include "editor/graph/BrindlewickGraphModel.h"
#include "editor/scene/BrindlewickGraphScene.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/registry/BrindlewickRegistry.h"

using namespace QtNodes;

namespace {

constexpr int kNodeTypes = 1150;
constexpr int kCategories = 96;

void computeNothing(CatalogueNode&, int) {}

// Captions built from words, so that searches match as in the catalogue.
std::string captionOf(int i)
{
    static const char* const words[] = {"Layer", "Add",   "Get",      "Set",   "Select", "Filter",
                                        "Blur",  "Color", "Text",     "Shape", "Path",   "Channel",
                                        "Mask",  "Style", "Document", "Guide"};
    return std::string(words[i % 16]) + " " + words[(i / 16) % 16] + " " + std::to_string(i);
}

std::shared_ptr<BrindlewickRegistry> catalogueSizedRegistry()
{
    ensureParameterTypes();
    auto registry = makeBrindlewickRegistry();
    for (int i = 0; i < kNodeTypes; ++i) {
        NodeDescription d = describePureNode(computeNothing, captionOf(i), "Bench" + std::to_string(i));
        ParameterDeclaration input;
        input.type = i % 2 ? NeutralParameterType::Integer : NeutralParameterType::String;
        input.index = 0;
        input.key = "in";
        input.intMaximum = 10;
        d.addParameter(input);
        d.addOutput(i % 3 ? NeutralValueType::Integer : NeutralValueType::Decimal, "out", "Out");
        const int c = i % kCategories;
        const QString path = QStringLiteral("Group %1>Family %2>Kind %3").arg(c / 24).arg(c / 6).arg(c);
        registry->registerNode(prototypeFromDescription(d), path, false);
    }
    return registry;
}

struct Fixture
{
    Fixture()
        : registry(catalogueSizedRegistry())
        , model(registry)
        , scene(model, true)
    {}

    std::shared_ptr<BrindlewickRegistry> registry;
    BrindlewickGraphModel model;
    BrindlewickGraphScene scene;
};

void BM_FirstAddNodeMenu(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto fixture = std::make_unique<Fixture>();
        state.ResumeTiming();
        delete fixture->scene.buildAddNodeMenu({}, PortType::None, kNoPortValueType, {}, {});
        state.PauseTiming();
        fixture.reset();
        state.ResumeTiming();
    }
}

void BM_LaterAddNodeMenu(benchmark::State& state)
{
    Fixture fixture;
    delete fixture.scene.buildAddNodeMenu({}, PortType::None, kNoPortValueType, {}, {});
    bool dragged = false;
    for (auto _ : state) {
        // Alternating with a dragged Integer output makes every menu filter.
        dragged = !dragged;
        delete fixture.scene.buildAddNodeMenu({}, dragged ? PortType::In : PortType::None,
                                              dragged ? 1 : kNoPortValueType, {}, {});
    }
}

void BM_SearchKeystroke(benchmark::State& state)
{
    static const char* const texts[] = {"l", "layer b", "zzz"};
    Fixture fixture;
    std::unique_ptr<QMenu> menu(fixture.scene.buildAddNodeMenu({}, PortType::None, kNoPortValueType, {}, {}));
    const QString text = QString::fromLatin1(texts[state.range(0)]);
    for (auto _ : state) {
        fixture.scene.searchField()->setText(text);
        state.PauseTiming();
        fixture.scene.searchField()->clear();
        state.ResumeTiming();
    }
    state.SetLabel(texts[state.range(0)]);
}

BENCHMARK(BM_FirstAddNodeMenu)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LaterAddNodeMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    ensureApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
