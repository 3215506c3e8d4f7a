// The nodes list over every registered node type: building the whole tree as
// a window does at construction (goal: under 30 ms), and one keystroke of the
// search filter for a few texts (goal: under 10 ms). Run by hand, in Release.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>

#include "editor/docks/NodesList.h"
#include "editor/docks/NodesListTreeView.h"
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

const QList<QString> kFavorites{QStringLiteral("Branch"), QStringLiteral("ForLoop")};

void BM_BuildNodesList(benchmark::State& state)
{
    application();
    const auto registry = BrindlewickRegistry::instance();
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
BENCHMARK(BM_BuildNodesList)->Unit(benchmark::kMillisecond);

// One keystroke: the text grows by one letter from the previous one, as
// typing does; the filter then runs over the whole tree.
void BM_FilterKeystroke(benchmark::State& state, const char* text)
{
    application();
    Dock dock;
    dock.list->buildNodesList(BrindlewickRegistry::instance(), &kFavorites, true);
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
BENCHMARK_CAPTURE(BM_FilterKeystroke, one_letter, "l")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, word, "layer")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterKeystroke, no_match, "zzzq")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
