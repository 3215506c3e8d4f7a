// The canvas at scale, for graphs of 200, 2,000 and 20,000 nodes: rebuilding
// the navigation minimap, showing the editor's view for the first time,
// repainting a fixed 1600x1000 visible area, panning by 500 pixels, deleting
// a tenth of the nodes one by one, and the memory the whole canvas holds.
//
// The graph: "Relay" nodes (two inputs, one output) on a 25-column grid, so
// that even 200 nodes fill the visible area; each node takes the previous
// one's output, and every fourth node also the output of the node a row up
// (about 1.25 connections a node); every 20th connection is routed through
// two waypoints and there is a comment for every 100 nodes.
//
// Build Release for figures; run a single size with
// --benchmark_filter='/20000' for a meaningful peak-memory counter.
#include "canvas/BasicGraphicsScene.h"
#include "canvas/GraphicsView.h"
#include "canvas/NavigationMinimap.h"

#include "tests/canvas/support/Application.h"
#include "tests/canvas/support/PaintedArea.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

using namespace QtNodes;

namespace {

constexpr int Columns = 25;
constexpr double ColumnPitch = 260.0;
constexpr double RowPitch = 140.0;
constexpr int WaypointEvery = 20;
constexpr int NodesPerComment = 100;
constexpr int PanDistance = 500;
const QSize ViewSize(1600, 1000);
// The scene point at the centre of the repainted area: well inside the grid
// for every size.
const QPointF ViewCentre(900, 560);

QPointF gridPosition(int index)
{
    return QPointF((index % Columns) * ColumnPitch, (index / Columns) * RowPitch);
}

std::unique_ptr<canvastest::TestGraphModel> makeGraph(int nodes)
{
    canvastest::application();
    auto model = std::make_unique<canvastest::TestGraphModel>();
    QList<NodeId> ids;
    ids.reserve(nodes);
    for (int i = 0; i < nodes; ++i)
        ids.append(model->addNodeAt(QStringLiteral("Relay"), gridPosition(i)));
    int made = 0;
    const auto connect = [&](int from, int to, PortIndex port) {
        const ConnectionId c{ids[from], 0, ids[to], port};
        model->addConnection(c);
        if (++made % WaypointEvery == 0) {
            const QPointF a = gridPosition(from) + QPointF(ColumnPitch * 0.5, RowPitch * 0.4);
            model->setConnectionWaypoints(c, {a, a + QPointF(20, 30)});
        }
    };
    for (int i = 1; i < nodes; ++i) {
        connect(i - 1, i, 0);
        if (i % 4 == 0 && i >= Columns)
            connect(i - Columns, i, 1);
    }
    for (int i = 0; i < nodes / NodesPerComment; ++i) {
        const QPointF at = gridPosition(i * NodesPerComment) - QPointF(20, 20);
        model->addComment(
            CommentData{QRectF(at, QSizeF(500, 300)), QColor(), QStringLiteral("Note"), QString()});
    }
    return model;
}

// The editor's view over a scene of the graph, shown and painted once.
struct Canvas
{
    explicit Canvas(canvastest::TestGraphModel& model)
        : scene(model)
        , view(&scene)
    {
        view.resize(ViewSize + QSize(view.frameWidth() * 2, view.frameWidth() * 2));
        // As the action editor shows it: at 100 %, not fitted to the graph.
        view.setFitSceneOnShow(false);
        view.show();
        view.centerOn(ViewCentre);
        QCoreApplication::processEvents();
        view.viewport()->repaint();
        minimap()->repaint();
    }

    NavigationMinimap* minimap() { return view.findChild<NavigationMinimap*>(); }

    BasicGraphicsScene scene;
    GraphicsView view;
};

canvastest::TestGraphModel& cachedGraph(int nodes)
{
    // Kept to the end of the process, as the canvases over them are.
    static auto* graphs = new std::map<int, std::unique_ptr<canvastest::TestGraphModel>>;
    auto& graph = (*graphs)[nodes];
    if (!graph)
        graph = makeGraph(nodes);
    return *graph;
}

Canvas& cachedCanvas(int nodes)
{
    static auto* canvases = new std::map<int, std::unique_ptr<Canvas>>;
    auto& canvas = (*canvases)[nodes];
    if (!canvas)
        canvas = std::make_unique<Canvas>(cachedGraph(nodes));
    return *canvas;
}

double residentMegabytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(qstrlen(key)).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void BM_MinimapRebuild(benchmark::State& state)
{
    NavigationMinimap* minimap = cachedCanvas(int(state.range(0))).minimap();
    for (auto _ : state) {
        minimap->scheduleStructuralUpdate();
        minimap->repaint();
    }
}
BENCHMARK(BM_MinimapRebuild)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_FirstShow(benchmark::State& state)
{
    canvastest::TestGraphModel& model = cachedGraph(int(state.range(0)));
    for (auto _ : state) {
        auto canvas = std::make_unique<Canvas>(model);
        state.PauseTiming();
        canvas.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShow)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RepaintVisibleArea(benchmark::State& state)
{
    Canvas& canvas = cachedCanvas(int(state.range(0)));
    canvas.view.centerOn(ViewCentre);
    QCoreApplication::processEvents();
    for (auto _ : state)
        canvas.view.viewport()->repaint();
}
BENCHMARK(BM_RepaintVisibleArea)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_Pan500(benchmark::State& state)
{
    Canvas& canvas = cachedCanvas(int(state.range(0)));
    canvas.view.centerOn(ViewCentre);
    QCoreApplication::processEvents();
    canvastest::PaintedArea painted(canvas.view.viewport());
    int direction = 1;
    for (auto _ : state) {
        // As a right-button drag pans: the scene rectangle follows the pointer.
        canvas.view.setSceneRect(canvas.view.sceneRect().translated(direction * PanDistance, 0));
        canvas.minimap()->update();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        direction = -direction;
    }
    state.counters["px/pan"] = benchmark::Counter(painted.pixels / double(state.iterations()));
}
BENCHMARK(BM_Pan500)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_DeleteTenthOfNodes(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto model = makeGraph(nodes);
        auto canvas = std::make_unique<Canvas>(*model);
        state.ResumeTiming();
        // Spread over the graph, each with its connections.
        for (int i = 0; i < nodes; i += 10)
            model->deleteNode(NodeId(i));
        state.PauseTiming();
        canvas.reset();
        model.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteTenthOfNodes)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_CanvasMemory(benchmark::State& state)
{
    const double before = residentMegabytes("VmRSS:");
    Canvas& canvas = cachedCanvas(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.view.isVisible());
    state.counters["rss_MB"] = benchmark::Counter(residentMegabytes("VmRSS:"));
    state.counters["peak_MB"] = benchmark::Counter(residentMegabytes("VmHWM:"));
    state.counters["rss_before_MB"] = benchmark::Counter(before);
}
BENCHMARK(BM_CanvasMemory)->Arg(200)->Arg(2000)->Arg(20000)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
