// The canvas at scale, for graphs of 200, 2,000 and 20,000 nodes: rebuilding
// the navigation minimap, showing the editor's view for the first time,
// repainting a fixed 1600x1000 visible area, panning by 500 pixels, deleting
// a tenth of the nodes one by one, and the memory the whole canvas holds.
//
// The graph: "Relay" nodes (two inputs with captions, one output) on a
// 25-column grid, so that even 200 nodes fill the visible area; each node
// takes the previous one's output, and every fourth node also the output of
// the node a row up (about 1.25 connections a node); every 20th connection is
// routed through two waypoints and there is a comment for every 100 nodes.
//
// The edit cases (BM_Edit...) use the plain graph the comparisons with other
// node-graph libraries are made on: the same nodes and connections on a
// 50-column grid, without waypoints and comments. They add a connected node
// and delete one, each with the frame it causes (the view and the minimap
// painted), fill the model itself without a scene, delete a scattered tenth
// of the nodes at once with its frame, repaint the whole graph at 10 % zoom,
// show the view for the first time, and measure the memory per node.
//
// Build Release for figures; run a single size with
// --benchmark_filter='/20000' for a meaningful peak-memory counter (the edit
// graph's with --benchmark_filter='BM_EditMemory/20000').
#include "canvas/BasicGraphicsScene.h"
#include "canvas/GraphicsView.h"
#include "canvas/NavigationMinimap.h"

#include "tests/support/TestApplication.h"
#include "tests/canvas/support/PaintedArea.h"
#include "tests/canvas/support/TestGraphModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtGui/QPaintEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsItem>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

using namespace QtNodes;

namespace {

constexpr int Columns = 25;
constexpr int EditColumns = 50;
constexpr double ColumnPitch = 260.0;
constexpr double RowPitch = 140.0;
constexpr int WaypointEvery = 20;
constexpr int NodesPerComment = 100;
constexpr int PanDistance = 500;
const QSize ViewSize(1600, 1000);
// The scene point at the centre of the repainted area: well inside the grid
// for every size.
const QPointF ViewCentre(900, 560);

// The two graphs: the scale graph with waypoints and comments, and the plain
// edit graph on a wider grid.
enum class Layout
{
    Scale,
    Edit,
};

int columns(Layout layout)
{
    return layout == Layout::Scale ? Columns : EditColumns;
}

QPointF gridPosition(int index, Layout layout = Layout::Scale)
{
    return QPointF((index % columns(layout)) * ColumnPitch, (index / columns(layout)) * RowPitch);
}

std::unique_ptr<canvastest::TestGraphModel> makeGraph(int nodes, Layout layout = Layout::Scale)
{
    testApplication();
    auto model = std::make_unique<canvastest::TestGraphModel>();
    QList<NodeId> ids;
    ids.reserve(nodes);
    for (int i = 0; i < nodes; ++i)
        ids.append(model->addNodeAt(QStringLiteral("Relay"), gridPosition(i, layout)));
    int made = 0;
    const bool extras = layout == Layout::Scale;
    const auto connect = [&](int from, int to, PortIndex port) {
        const ConnectionId c{ids[from], 0, ids[to], port};
        model->addConnection(c);
        if (extras && ++made % WaypointEvery == 0) {
            const QPointF a = gridPosition(from) + QPointF(ColumnPitch * 0.5, RowPitch * 0.4);
            model->setConnectionWaypoints(c, {a, a + QPointF(20, 30)});
        }
    };
    for (int i = 1; i < nodes; ++i) {
        connect(i - 1, i, 0);
        if (i % 4 == 0 && i >= columns(layout))
            connect(i - columns(layout), i, 1);
    }
    for (int i = 0; extras && i < nodes / NodesPerComment; ++i) {
        const QPointF at = gridPosition(i * NodesPerComment) - QPointF(20, 20);
        model->addComment(
            CommentData{QRectF(at, QSizeF(500, 300)), QColor(), QStringLiteral("Note"), QString()});
    }
    return model;
}

// The editor's view over a scene of the graph, shown and painted once.
struct Canvas
{
    // As the action editor shows it: at 100 %, not fitted to the graph; or
    // as the view shows a scene by default, the whole graph fitted in.
    explicit Canvas(canvastest::TestGraphModel& model, bool fitted = false)
        : scene(model)
        , view(&scene)
    {
        view.resize(ViewSize + QSize(view.frameWidth() * 2, view.frameWidth() * 2));
        view.setFitSceneOnShow(fitted);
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

canvastest::TestGraphModel& cachedGraph(int nodes, Layout layout = Layout::Scale)
{
    // Kept to the end of the process, as the canvases over them are.
    static auto* graphs = new std::map<std::pair<int, Layout>, std::unique_ptr<canvastest::TestGraphModel>>;
    auto& graph = (*graphs)[{nodes, layout}];
    if (!graph)
        graph = makeGraph(nodes, layout);
    return *graph;
}

Canvas& cachedCanvas(int nodes, Layout layout = Layout::Scale)
{
    static auto* canvases = new std::map<std::pair<int, Layout>, std::unique_ptr<Canvas>>;
    auto& canvas = (*canvases)[{nodes, layout}];
    if (!canvas)
        canvas = std::make_unique<Canvas>(cachedGraph(nodes, layout));
    return *canvas;
}

// Runs what an edit leaves for the event loop: the view's repaint, and the
// minimap's, whose coalescing timer is taken as run at once.
void finishFrame(Canvas& canvas)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    NavigationMinimap* minimap = canvas.minimap();
    if (minimap->structuralTimer().isActive())
        minimap->onStructuralTimer();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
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

// The edit graph's node in the middle of the visible area, at 100 %.
int visibleEditNode(int nodes)
{
    const int row = std::min(int(ViewCentre.y() / RowPitch), (nodes - 1) / EditColumns);
    return row * EditColumns + int(ViewCentre.x() / ColumnPitch);
}

// Shows the scene from its top-left corner at the zoom: the view's scene
// rectangle is the visible area, as the view's own zooming and panning set it.
void showEditCanvas(Canvas& canvas, double percent = 100)
{
    canvas.view.setZoomPercent(percent);
    const double scale = percent / 100;
    canvas.view.setSceneRect(QRectF(0, 0, ViewSize.width() / scale, ViewSize.height() / scale));
    finishFrame(canvas);
}

// A node added where the view shows, taking the output of a visible node, and
// the frame that shows it; the node goes again untimed.
void BM_EditAddConnectedNode(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    canvastest::TestGraphModel& model = cachedGraph(nodes, Layout::Edit);
    Canvas& canvas = cachedCanvas(nodes, Layout::Edit);
    showEditCanvas(canvas);
    const NodeId source = NodeId(visibleEditNode(nodes));
    const QPointF at = gridPosition(visibleEditNode(nodes), Layout::Edit) + QPointF(ColumnPitch / 2, RowPitch / 2);
    for (auto _ : state) {
        const NodeId added = model.addNodeAt(QStringLiteral("Relay"), at);
        model.addConnection({source, 0, added, 0});
        finishFrame(canvas);
        state.PauseTiming();
        model.deleteNode(added);
        finishFrame(canvas);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditAddConnectedNode)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A visible node deleted with its connections, and the frame that shows it
// gone; it comes back untimed, connected as before.
void BM_EditDeleteConnectedNode(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    canvastest::TestGraphModel& model = cachedGraph(nodes, Layout::Edit);
    Canvas& canvas = cachedCanvas(nodes, Layout::Edit);
    showEditCanvas(canvas);
    const int index = visibleEditNode(nodes);
    const QPointF at = gridPosition(index, Layout::Edit);
    NodeId victim = NodeId(index);
    for (auto _ : state) {
        state.PauseTiming();
        QList<ConnectionId> connections;
        for (const ConnectionId& c : model.allConnectionIds(victim))
            connections.append(c);
        state.ResumeTiming();
        model.deleteNode(victim);
        finishFrame(canvas);
        state.PauseTiming();
        const NodeId again = model.addNodeAt(QStringLiteral("Relay"), at);
        for (ConnectionId c : connections) {
            (c.outNodeId == victim ? c.outNodeId : c.inNodeId) = again;
            model.addConnection(c);
        }
        victim = again;
        finishFrame(canvas);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditDeleteConnectedNode)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A tenth of the nodes, spread over the graph, deleted at once with their
// connections (as deleting a scattered selection does), and the one frame that
// shows them gone; the graph is built anew untimed.
void BM_EditDeleteScatteredNodes(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto model = makeGraph(nodes, Layout::Edit);
        auto canvas = std::make_unique<Canvas>(*model);
        showEditCanvas(*canvas);
        state.ResumeTiming();
        for (int i = 5; i < nodes; i += 10)
            model->deleteNode(NodeId(i));
        finishFrame(*canvas);
        state.PauseTiming();
        canvas.reset();
        model.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditDeleteScatteredNodes)
    ->Arg(200)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The whole visible graph repainted at 10 % zoom with every item drawn anew,
// as after a zoom step or a style change.
void BM_EditRepaintAtTenPercent(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    Canvas& canvas = cachedCanvas(nodes, Layout::Edit);
    showEditCanvas(canvas, 10);
    const QList<QGraphicsItem*> items = canvas.scene.items();
    for (auto _ : state) {
        for (QGraphicsItem* item : items)
            item->update();
        canvas.view.viewport()->repaint();
    }
    showEditCanvas(canvas);
}
BENCHMARK(BM_EditRepaintAtTenPercent)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The edit graph's model filled: its nodes made and placed and their
// connections added, as a load fills a model before any scene shows it; the
// model goes again untimed.
void BM_EditModelFill(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    testApplication();
    for (auto _ : state) {
        auto model = makeGraph(nodes, Layout::Edit);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    state.counters["s/node"] = benchmark::Counter(double(nodes) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EditModelFill)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The scene made from the model, the view shown and painted: at 100 % as the
// action editor shows it (fitted 0), or with the whole graph fitted in as the
// view does by default (fitted 1).
void BM_EditFirstShow(benchmark::State& state)
{
    canvastest::TestGraphModel& model = cachedGraph(int(state.range(0)), Layout::Edit);
    for (auto _ : state) {
        auto canvas = std::make_unique<Canvas>(model, state.range(1) != 0);
        state.PauseTiming();
        canvas.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditFirstShow)
    ->ArgsProduct({{200, 2000, 20000}, {0, 1}})
    ->ArgNames({"nodes", "fitted"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The model, the scene and the shown view of the edit graph (at 100 %, or
// fitted as in BM_EditFirstShow): what the process holds and its peak,
// against what it held before the graph was made.
void BM_EditMemory(benchmark::State& state)
{
    const int nodes = int(state.range(0));
    testApplication();
    const double before = residentMegabytes("VmRSS:");
    canvastest::TestGraphModel& model = cachedGraph(nodes, Layout::Edit);
    Canvas canvas(model, state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(canvas.view.isVisible());
    const double peak = residentMegabytes("VmHWM:");
    state.counters["rss_MB"] = benchmark::Counter(residentMegabytes("VmRSS:"));
    state.counters["peak_MB"] = benchmark::Counter(peak);
    state.counters["rss_before_MB"] = benchmark::Counter(before);
    state.counters["peak_KB/node"] = benchmark::Counter((peak - before) * 1024 / nodes);
}
BENCHMARK(BM_EditMemory)
    ->ArgsProduct({{200, 2000, 20000}, {0, 1}})
    ->ArgNames({"nodes", "fitted"})
    ->Iterations(1);

} // namespace

BENCHMARK_MAIN();
