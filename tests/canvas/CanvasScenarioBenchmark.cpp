// The canvas as a user meets it, for graphs of 200, 2,000 and 20,000 nodes:
// the view made with its defaults (the scene's rectangle grows with its
// items, the whole graph fitted in when first shown, the navigation minimap
// shown in its corner), 1600x1000 pixels, then zoomed to 100 % on the middle
// of the graph. Every case ends with the frame the change causes: the view's
// repaint and the minimap's.
//
// The graph: "Relay" nodes (two inputs with captions, one output) on a
// 50-column grid; each node takes the previous one's output, and every fourth
// node also the output of the node a row up (1.25 connections a node).
//
// Cases: a connected node added where the view shows (and its frame), the
// same node deleted (and its frame), the whole visible graph repainted at
// 10 % zoom (and again with everything selected), a 500-pixel step of a right-button pan (and its frame), and the
// process's peak memory once the 20,000-node scene is built and shown.
//
// Build Release for figures. For the memory of the 20,000-node scene alone,
// run --benchmark_filter='BM_ScenarioPeakMemory'; in a full run the counter
// is the peak after every other case.
#include "canvas/BasicGraphicsScene.h"
#include "canvas/GraphicsView.h"
#include "canvas/NavigationMinimap.h"

#include "tests/support/TestApplication.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsItem>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

using namespace QtNodes;

namespace {

constexpr int Columns = 50;
constexpr double ColumnPitch = 260.0;
constexpr double RowPitch = 140.0;
constexpr int PanDistance = 500;
const QSize ViewSize(1600, 1000);

QPointF gridPosition(int index)
{
    return QPointF((index % Columns) * ColumnPitch, (index / Columns) * RowPitch);
}

// The node in the middle of the graph, where the view is centred.
int middleNode(int nodes)
{
    const int rows = (nodes + Columns - 1) / Columns;
    return std::min(nodes - 1, (rows / 2) * Columns + Columns / 2);
}

std::unique_ptr<canvastest::TestGraphModel> makeGraph(int nodes)
{
    testApplication();
    auto model = std::make_unique<canvastest::TestGraphModel>();
    QList<NodeId> ids;
    ids.reserve(nodes);
    for (int i = 0; i < nodes; ++i)
        ids.append(model->addNodeAt(QStringLiteral("Relay"), gridPosition(i)));
    for (int i = 1; i < nodes; ++i) {
        model->addConnection({ids[i - 1], 0, ids[i], 0});
        if (i % 4 == 0 && i >= Columns)
            model->addConnection({ids[i - Columns], 0, ids[i], 1});
    }
    return model;
}

// The scene and the view over a graph, shown with the view's defaults and
// then zoomed to 100 % on the graph's middle node.
struct Canvas
{
    explicit Canvas(canvastest::TestGraphModel& graph, int nodes)
        : model(graph)
        , scene(graph)
        , view(&scene)
        , centre(gridPosition(middleNode(nodes)) + QPointF(ColumnPitch / 2, RowPitch / 2))
    {
        view.resize(ViewSize + QSize(view.frameWidth() * 2, view.frameWidth() * 2));
        view.show();
        QCoreApplication::processEvents();
        showAt(100);
    }

    void showAt(double percent)
    {
        view.setZoomPercent(percent);
        view.centerOn(centre);
        finishFrame();
    }

    // Runs what a change leaves for the event loop: the view's repaint, and
    // the minimap's, whose coalescing timer is taken as run at once.
    void finishFrame()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        NavigationMinimap* minimap = view.minimap();
        if (minimap->structuralTimer().isActive())
            minimap->onStructuralTimer();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    canvastest::TestGraphModel& model;
    BasicGraphicsScene scene;
    GraphicsView view;
    QPointF centre;
};

Canvas& cachedCanvas(int nodes)
{
    // Kept to the end of the process, with their graphs.
    static auto* graphs = new std::map<int, std::unique_ptr<canvastest::TestGraphModel>>;
    static auto* canvases = new std::map<int, std::unique_ptr<Canvas>>;
    auto& canvas = (*canvases)[nodes];
    if (!canvas) {
        auto& graph = (*graphs)[nodes];
        graph = makeGraph(nodes);
        canvas = std::make_unique<Canvas>(*graph, nodes);
    }
    return *canvas;
}

// A node added in the gap beside the middle node, taking its output.
NodeId addConnectedNode(Canvas& canvas, int nodes)
{
    const int source = middleNode(nodes);
    const NodeId added = canvas.model.addNodeAt(
        QStringLiteral("Relay"), gridPosition(source) + QPointF(ColumnPitch / 2, RowPitch / 2));
    canvas.model.addConnection({NodeId(source), 0, added, 0});
    return added;
}

void BM_ScenarioAddConnectedNode(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    Canvas& canvas = cachedCanvas(nodes);
    canvas.showAt(100);
    for (auto _ : state) {
        const NodeId added = addConnectedNode(canvas, nodes);
        canvas.finishFrame();
        state.PauseTiming();
        canvas.model.deleteNode(added);
        canvas.finishFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScenarioAddConnectedNode)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_ScenarioDeleteConnectedNode(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    Canvas& canvas = cachedCanvas(nodes);
    canvas.showAt(100);
    for (auto _ : state) {
        state.PauseTiming();
        const NodeId added = addConnectedNode(canvas, nodes);
        canvas.finishFrame();
        state.ResumeTiming();
        canvas.model.deleteNode(added);
        canvas.finishFrame();
    }
}
BENCHMARK(BM_ScenarioDeleteConnectedNode)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Every visible item drawn anew at 10 % zoom, as after a zoom step or a
// style change.
void BM_ScenarioRepaintAtTenPercent(benchmark::State& state)
{
    Canvas& canvas = cachedCanvas(int(state.range(0)));
    canvas.showAt(10);
    const QList<QGraphicsItem*> items = canvas.scene.items();
    for (auto _ : state) {
        for (QGraphicsItem* item : items)
            item->update();
        canvas.view.viewport()->repaint();
    }
    canvas.showAt(100);
}
BENCHMARK(BM_ScenarioRepaintAtTenPercent)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same with every node and connection selected, as after Select All.
void BM_ScenarioRepaintAtTenPercentAllSelected(benchmark::State& state)
{
    Canvas& canvas = cachedCanvas(int(state.range(0)));
    canvas.showAt(10);
    const QList<QGraphicsItem*> items = canvas.scene.items();
    for (QGraphicsItem* item : items)
        if (item->flags() & QGraphicsItem::ItemIsSelectable)
            item->setSelected(true);
    canvas.finishFrame();
    for (auto _ : state) {
        for (QGraphicsItem* item : items)
            item->update();
        canvas.view.viewport()->repaint();
    }
    canvas.scene.clearSelection();
    canvas.showAt(100);
}
BENCHMARK(BM_ScenarioRepaintAtTenPercentAllSelected)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void sendMouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::RightButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(viewport, &event);
}

// A right-button drag across the view, one 500-pixel move at a time, each
// with its frame; the pointer goes back and forth over the graph's middle.
void BM_ScenarioPan500(benchmark::State& state)
{
    Canvas& canvas = cachedCanvas(int(state.range(0)));
    canvas.showAt(100);
    QWidget* viewport = canvas.view.viewport();
    // The press lands on the background, between two rows of nodes.
    QPoint start = canvas.view.mapFromScene(canvas.centre - QPointF(PanDistance / 2.0, 0));
    for (int dy = 0; dy < RowPitch && canvas.view.itemAt(start); dy += 5)
        start.ry() += 5;
    if (canvas.view.itemAt(start))
        state.SkipWithError("no background to start the pan on");
    sendMouse(viewport, QEvent::MouseButtonPress, start, Qt::RightButton);
    QPoint at = start;
    int direction = 1;
    for (auto _ : state) {
        at += QPoint(direction * PanDistance, 0);
        sendMouse(viewport, QEvent::MouseMove, at, Qt::RightButton);
        canvas.finishFrame();
        direction = -direction;
    }
    sendMouse(viewport, QEvent::MouseButtonRelease, at, Qt::NoButton);
    canvas.finishFrame();
}
BENCHMARK(BM_ScenarioPan500)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

double residentMegabytes()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The process's peak memory once the 20,000-node graph, its scene and its
// shown view are built; per node against what the process held before.
void BM_ScenarioPeakMemory(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    testApplication();
    const double before = residentMegabytes();
    Canvas& canvas = cachedCanvas(nodes);
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.view.isVisible());
    const double peak = peakMegabytes();
    state.counters["peak_MB"] = benchmark::Counter(peak);
    state.counters["rss_before_MB"] = benchmark::Counter(before);
    state.counters["peak_KB/node"] = benchmark::Counter((peak - before) * 1024 / nodes);
}
BENCHMARK(BM_ScenarioPeakMemory)->Arg(20000)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
