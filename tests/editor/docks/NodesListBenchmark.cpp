// The nodes list over every registered node type, and over a catalogue of
// the full one's size (1,150 node types in 96 category paths three levels
// deep): building the whole tree as a window does at construction (goal:
// under 30 ms), and one keystroke of the search filter for texts of one to
// four letters and a word (goal: within one frame, 16 ms). Run by hand, in
// Release.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>

#include "base/catalogue/NodeDescription.h"
#include "editor/docks/NodesList.h"
#include "editor/docks/NodesListTreeView.h"
#include "model/nodes/BaseNodeDataModel.h"
#include "model/nodes/DescribedNodePrototype.h"
#include "model/registry/BrindlewickRegistry.h"

namespace {

QApplication& application()
{
    static int argc = 1;
    static char name[] = "editor_docks_benchmark";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

struct Dock
{
    Dock()
    {
        search = new QLineEdit(&window);
        view = new NodesListTreeView(&window);
        list = std::make_unique<NodesList>(view, search);
    }

    QWidget window;
    QLineEdit* search = nullptr;
    NodesListTreeView* view = nullptr;
    std::unique_ptr<NodesList> list;
};

void computeNothing(CatalogueNode&, int) {}

std::shared_ptr<BrindlewickRegistry> catalogueSizedRegistry()
{
    static const char* const words[] = {"Layer", "Add",   "Get",      "Set",   "Select", "Filter",
                                        "Blur",  "Color", "Text",     "Shape", "Path",   "Channel",
                                        "Mask",  "Style", "Document", "Guide"};
    static std::shared_ptr<BrindlewickRegistry> registry;
    if (registry)
        return registry;
    registry = makeBrindlewickRegistry();
    for (int i = 0; i < 1150; ++i) {
        const std::string caption =
            std::string(words[i % 16]) + " " + words[(i / 16) % 16] + " " + std::to_string(i);
        NodeDescription d = describePureNode(computeNothing, caption, "Bench" + std::to_string(i));
        const int c = i % 96;
        registry->registerNode(prototypeFromDescription(d),
                               QStringLiteral("Group %1>Family %2>Kind %3").arg(c / 24).arg(c / 6).arg(c), false);
    }
    return registry;
}

std::shared_ptr<BrindlewickRegistry> registryOf(bool catalogueSized)
{
    return catalogueSized ? catalogueSizedRegistry() : BrindlewickRegistry::instance();
}

const QList<QString> kFavorites{QStringLiteral("Branch"), QStringLiteral("ForLoop")};

void BM_BuildNodesList(benchmark::State& state, bool catalogueSized)
{
    application();
    const auto registry = registryOf(catalogueSized);
    for (auto _ : state) {
        state.PauseTiming();
        auto dock = std::make_unique<Dock>();
        state.ResumeTiming();
        dock->list->buildNodesList(registry, &kFavorites, true);
        state.PauseTiming();
        dock.reset();
        state.ResumeTiming();
    }
    state.counters["types"] = double(registry->nodeCategories().size());
}
BENCHMARK_CAPTURE(BM_BuildNodesList, registered, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildNodesList, catalogue_sized, true)->Unit(benchmark::kMillisecond);

// One keystroke: the text grows by one letter from the previous one, as
// typing does; the filter then runs over the whole tree.
void BM_FilterKeystroke(benchmark::State& state, bool catalogueSized, const char* text)
{
    application();
    Dock dock;
    dock.list->buildNodesList(registryOf(catalogueSized), &kFavorites, true);
    dock.window.resize(300, 800);
    dock.window.show();
    const QString full = QString::fromLatin1(text);
    const QString previous = full.left(full.size() - 1);
    for (auto _ : state) {
        state.PauseTiming();
        dock.search->setText(previous);
        state.ResumeTiming();
        dock.search->setText(full);
    }
}
BENCHMARK_CAPTURE(BM_FilterKeystroke, registered_one_letter, false, "l")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, registered_two_letters, false, "la")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, registered_three_letters, false, "lay")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, registered_four_letters, false, "laye")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, registered_word, false, "layer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, registered_no_match, false, "zzzq")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, sized_one_letter, true, "l")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, sized_word, true, "layer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, sized_no_match, true, "zzzq")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
